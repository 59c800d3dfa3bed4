// Opening a file that cannot serve as a store: it is moved aside, or the session runs in memory.
#include <gtest/gtest.h>

#include <chrono>
#include <limits>
#include <regex>
#include <string>

#include "engine/base/log.h"
#include "engine/store/store.h"
#include "engine/store/store_test_files.h"

namespace eng {
namespace {

using test::AsideFiles;
using test::GarbageBytes;
using test::RawDb;
using test::ReadBytes;
using test::StoreFolder;
using test::WriteBytes;

// Has to equal the page size of the store's files, or the overwritten range would not be exactly
// the second page.
constexpr size_t kPageSize = 4096;

// A store file with enough entries to fill several pages, then its second page overwritten.
void WriteDamagedStore(const std::string& file) {
    {
        // The inner block destroys the store before the file is read as raw bytes, so that the
        // saved entries are in the main file and no connection is open when it is overwritten.
        auto store = Store::Open(file);
        // 400 values of 100 bytes are 40000 bytes, nearly ten pages of 4096, well above the three
        // the check below asks for.
        for (int i = 0; i < 400; ++i) store->SetString("key" + std::to_string(i), std::string(100, 'v'));
        ASSERT_TRUE(store->Save());
    }
    std::string bytes = ReadBytes(file);
    ASSERT_GT(bytes.size(), 3 * kPageSize);
    // The first page, with SQLite's file header, stays intact. The file therefore still passes as
    // a database and the damage shows only when its content is read, which is why this case
    // expects "malformed" and not "not a database".
    bytes.replace(kPageSize, kPageSize, GarbageBytes(kPageSize, 7));
    WriteBytes(file, bytes);
}

struct BadFileCase {
    const char* name;
    void (*make)(const std::string& file);
    const char* reason;  // part of the logged reason
    bool sideFiles;      // -wal and -shm files lie next to it
};

// Three kinds of bad file: bytes that are no database, sound databases whose tables are not the
// store's, and a store with a damaged page.
const BadFileCase kBadFiles[] = {
    {"garbage bytes", [](const std::string& f) { WriteBytes(f, GarbageBytes(3 * kPageSize, 1)); },
     "not a database", false},
    {"a short text file", [](const std::string& f) { WriteBytes(f, "level=12\ngems=40\n"); },
     "not a database", false},
    {"garbage with -wal and -shm files",
     [](const std::string& f) {
         WriteBytes(f, GarbageBytes(kPageSize, 2));
         WriteBytes(f + "-wal", GarbageBytes(100, 3));
         WriteBytes(f + "-shm", GarbageBytes(100, 4));
     },
     "not a database", true},
    {"a kv table of another shape",
     [](const std::string& f) {
         // SQLite itself opens this file without trouble; only the columns tell that the kv table
         // is not the store's own.
         RawDb db(f);
         db.Exec("CREATE TABLE kv (id INTEGER PRIMARY KEY, name TEXT); INSERT INTO kv (name) VALUES ('x')");
     },
     "columns (id, name)", false},
    {"other tables only",
     [](const std::string& f) {
         RawDb db(f);
         db.Exec("CREATE TABLE scores (player TEXT, points INTEGER)");
     },
     "other tables (scores)", false},
    {"a damaged page", WriteDamagedStore, "malformed", false},
};

TEST(StoreRecovery, UnreadableFileIsMovedAsideAndAFreshStoreWorks) {
    const std::regex asideName(R"(prefs\.db\.corrupt-\d{8}-\d{6}(-wal|-shm)?)");
    for (const BadFileCase& c : kBadFiles) {
        SCOPED_TRACE(c.name);
        StoreFolder folder;
        const std::string file = folder.File("prefs.db");
        c.make(file);
        // Read before the store is opened, because opening moves the file away from this path.
        const std::string original = ReadBytes(file);
        const std::string originalWal = ReadBytes(file + "-wal");
        {
            LogCapture log;
            auto store = Store::Open(file);
            std::vector<std::string> aside = AsideFiles(folder.Path(), "prefs.db");
            // Three files when -wal and -shm lie beside the database, since they have to move
            // along with it.
            ASSERT_EQ(aside.size(), c.sideFiles ? 3u : 1u);
            for (const auto& name : aside) EXPECT_TRUE(std::regex_match(name, asideName)) << name;
            // The first name is taken as the database itself; the side files carry the same name
            // plus a suffix.
            const std::string asidePath = folder.File(aside.front());

            ASSERT_EQ(log.Lines().size(), 1u);
            const std::string line = log.Lines().front();
            EXPECT_NE(line.find("was unreadable"), std::string::npos) << line;
            EXPECT_NE(line.find(c.reason), std::string::npos) << line;
            EXPECT_NE(line.find("moved it to " + asidePath), std::string::npos) << line;
            EXPECT_NE(line.find("started a fresh store"), std::string::npos) << line;

            EXPECT_EQ(ReadBytes(asidePath), original);
            if (c.sideFiles) {
                // SQLite finds a -wal file by its database's name, so it must keep the same stem
                // after the move to remain usable with it.
                EXPECT_EQ(ReadBytes(asidePath + "-wal"), originalWal);
            }

            ASSERT_TRUE(store->IsPersistent());
            // The fresh store takes over the original path, so the next start finds it there.
            EXPECT_EQ(store->Path(), file);
            EXPECT_TRUE(store->Entries().empty());
            store->SetInt("level", 3);
            EXPECT_TRUE(store->Save());
        }
        LogCapture log;
        // The first store is gone by now, so the 3 can only come from disk. An empty log and an
        // unchanged number of moved files show that the replacement is accepted as a good store.
        auto reopened = Store::Open(file);
        EXPECT_EQ(reopened->GetInt("level"), 3);
        EXPECT_TRUE(log.Lines().empty());
        EXPECT_EQ(AsideFiles(folder.Path(), "prefs.db").size(), c.sideFiles ? 3u : 1u);
    }
}

TEST(StoreRecovery, SecondBadFileInTheSameSecondGetsItsOwnName) {
    StoreFolder folder;
    const std::string file = folder.File("prefs.db");
    LogCapture log;
    WriteBytes(file, "first");
    // The returned store is a temporary destroyed at the end of the statement, so the path is free
    // for the next write.
    Store::Open(file);
    WriteBytes(file, "second");
    Store::Open(file);
    std::vector<std::string> aside = AsideFiles(folder.Path(), "prefs.db");
    // The time in the name counts whole seconds, so two moves this close would normally want the
    // same name. Two files with both contents prove that the second did not replace the first.
    ASSERT_EQ(aside.size(), 2u);
    std::string contents = ReadBytes(folder.File(aside[0])) + ReadBytes(folder.File(aside[1]));
    EXPECT_TRUE(contents == "firstsecond" || contents == "secondfirst") << contents;
}

// Cases where no file can be used at all: the store runs in memory and says so.
TEST(StoreRecovery, NoUsableFileFallsBackToMemoryWithAnError) {
    StoreFolder folder;
    // A regular file stands where the first case needs a folder, so creating the folder below it
    // has to fail whatever the permissions.
    WriteBytes(folder.File("plain-file"), "not a folder");
    struct Case {
        const char* name;
        std::string path;
        const char* message;
    };
    const Case cases[] = {
        {"folder cannot be created", folder.File("plain-file/saves/prefs.db"), "cannot be created"},
        {"path is a folder", folder.Path(), "does not name a file"},
        {"empty path", "", "does not name a file"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        LogCapture log;
        auto store = Store::Open(c.path);
        ASSERT_EQ(log.Lines().size(), 1u);
        EXPECT_TRUE(log.Contains(c.message)) << log.Lines().front();
        EXPECT_TRUE(log.Contains("in memory only"));
        EXPECT_FALSE(store->IsPersistent());
        EXPECT_EQ(store->Path(), "");
        store->SetString("name", "Pomelo");
        // With no file behind it, a save still reports success and the values stay readable for
        // the session, so callers need no special path.
        EXPECT_TRUE(store->Save());
        EXPECT_EQ(store->GetString("name"), "Pomelo");
    }
    // The file in the way must be neither changed nor moved aside.
    EXPECT_EQ(ReadBytes(folder.File("plain-file")), "not a folder");
    EXPECT_TRUE(AsideFiles(folder.Path(), "plain-file").empty());
}

// A second program holding the file locked is no reason to move a good store aside, nor to stall the
// game: opening gives up at once, and a save that meets the lock lands on a later retry.
TEST(StoreRecovery, FileLockedByAnotherProgramIsLeftAlone) {
    StoreFolder folder;
    const std::string file = folder.File("prefs.db");
    RawDb other(file);
    // With a rollback journal an exclusive transaction shuts out readers as well; in WAL mode the
    // store could still read the file.
    ASSERT_EQ(other.Exec("PRAGMA journal_mode=DELETE"), 0);
    // The table has the store's own shape, so the lock is the one thing that can keep the file
    // from being used.
    ASSERT_EQ(other.Exec("CREATE TABLE kv (key TEXT PRIMARY KEY NOT NULL, type INTEGER NOT NULL, value) "
                         "WITHOUT ROWID; INSERT INTO kv VALUES ('gems', 1, 40)"),
              0);
    // The transaction is left open on purpose, holding the lock while the store tries to open the
    // file.
    ASSERT_EQ(other.Exec("BEGIN EXCLUSIVE; INSERT INTO kv VALUES ('coins', 1, 5)"), 0);
    {
        LogCapture log;
        auto store = Store::Open(file);
        EXPECT_TRUE(log.Contains("locked by another program"));
        EXPECT_FALSE(store->IsPersistent());
        EXPECT_TRUE(AsideFiles(folder.Path(), "prefs.db").empty());
    }
    ASSERT_EQ(other.Exec("COMMIT"), 0);
    LogCapture log;
    auto store = Store::Open(file);
    // Both rows are there, including the one committed after the failed attempt, so that attempt
    // did no harm to the file.
    EXPECT_EQ(store->GetInt("gems"), 40);
    EXPECT_EQ(store->GetInt("coins"), 5);
    EXPECT_TRUE(log.Lines().empty());

    // Five saves while the lock is held: each fails at once, one error line, nothing lost.
    ASSERT_EQ(other.Exec("BEGIN IMMEDIATE"), 0);
    for (int gems = 41; gems <= 45; ++gems) {
        store->SetInt("gems", gems);
        EXPECT_FALSE(store->Save());
    }
    EXPECT_EQ(log.Lines().size(), 1u);
    ASSERT_EQ(other.Exec("COMMIT"), 0);
    // Passing a time one hour ahead makes the pending retry due without any sleeping.
    store->SaveIfDue(std::chrono::steady_clock::now() + std::chrono::hours(1));
    EXPECT_FALSE(store->HasUnsavedChanges());
    // Closes the store so that the 45 below is read from the file and not from memory.
    store.reset();
    EXPECT_EQ(Store::Open(file)->GetInt("gems"), 45);
    EXPECT_EQ(log.Lines().size(), 1u);
    EXPECT_TRUE(AsideFiles(folder.Path(), "prefs.db").empty());
}

TEST(StoreRecovery, RowsOfUnknownTypeAreSkippedWithAnError) {
    StoreFolder folder;
    const std::string file = folder.File("prefs.db");
    {
        RawDb db(file);
        // Type 9 is unknown, so 'odd' is skipped. 9000000000 has a known type but exceeds the int
        // maximum of 2147483647, so it is kept and clamped; the count of skipped entries is
        // therefore 1, not 2.
        ASSERT_EQ(db.Exec("CREATE TABLE kv (key TEXT PRIMARY KEY NOT NULL, type INTEGER NOT NULL, value) "
                          "WITHOUT ROWID; INSERT INTO kv VALUES ('gems', 1, 40), ('odd', 9, x'00'),"
                          "('big', 1, 9000000000)"),
                  0);
    }
    LogCapture log;
    auto store = Store::Open(file);
    EXPECT_TRUE(log.Contains("skipped 1 entries"));
    EXPECT_EQ(store->GetInt("gems"), 40);
    EXPECT_FALSE(store->HasKey("odd"));
    EXPECT_EQ(store->GetInt("big"), std::numeric_limits<int>::max());  // clamped, not wrapped
    // A single bad row does not make the file unreadable: it stays in place and in use.
    EXPECT_TRUE(store->IsPersistent());
    EXPECT_TRUE(AsideFiles(folder.Path(), "prefs.db").empty());
}

// SQLite reads text or a blob as the integer 0 without a word: such a row is skipped and logged, not
// taken as a stored 0, and it stays in the file when the store saves.
TEST(StoreRecovery, RowsWhoseValueIsNotOfTheirTypeAreSkippedWithAnError) {
    StoreFolder folder;
    const std::string file = folder.File("prefs.db");
    {
        RawDb db(file);
        // The checks below show type 1 read as int, 2 as float and 3 as string. Four rows break
        // this: text and a blob under 1, text under 2 and a number under 3. 'music' holds the
        // integer 1 under type 2, which is a valid number and reads as 1.0.
        ASSERT_EQ(db.Exec("CREATE TABLE kv (key TEXT PRIMARY KEY NOT NULL, type INTEGER NOT NULL, value) "
                          "WITHOUT ROWID; INSERT INTO kv VALUES ('gems', 1, 'forty'), ('lives', 1, x'05'),"
                          "('volume', 2, 'loud'), ('name', 3, 7), ('level', 1, 12), ('music', 2, 1),"
                          "('title', 3, 'Pomelo')"),
                  0);
    }
    {
        LogCapture log;
        auto store = Store::Open(file);
        EXPECT_TRUE(log.Contains("skipped 4 entries")) << (log.Lines().empty() ? "" : log.Lines().front());
        EXPECT_FALSE(store->HasKey("gems"));
        EXPECT_FALSE(store->HasKey("lives"));
        EXPECT_FALSE(store->HasKey("volume"));
        EXPECT_FALSE(store->HasKey("name"));
        EXPECT_EQ(store->GetInt("level"), 12);
        EXPECT_EQ(store->GetFloat("music"), 1.0f);
        EXPECT_EQ(store->GetString("title"), "Pomelo");
        // Changes a different key, so that the save really writes while the skipped rows are left
        // alone.
        store->SetInt("level", 13);
        EXPECT_TRUE(store->Save());
    }
    // Reads the file directly, because the store would not show the rows it skipped.
    RawDb db(file);
    EXPECT_EQ(db.Text("SELECT value FROM kv WHERE key = 'gems'"), "forty");
    EXPECT_EQ(db.Text("SELECT value FROM kv WHERE key = 'level'"), "13");
}

}  // namespace
}  // namespace eng
