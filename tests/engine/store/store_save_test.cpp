// Save(): what reaches the file, what stays pending, and a commit that fails.
#include <gtest/gtest.h>

#include <chrono>
#include <string>

#include "engine/base/log.h"
#include "engine/store/store.h"
#include "engine/store/store_test_files.h"

namespace eng {
namespace {

using test::RawDb;
using test::StoreFolder;

class StoreSave : public ::testing::Test {
protected:
    // Each call opens the same file anew. The tests let the earlier store go out of scope first,
    // so what they read back comes from the file and not from that store's memory.
    std::unique_ptr<Store> Reopen() { return Store::Open(file); }
    // A file holding a=1, b=2 and c="three".
    void WriteThreeKeys() {
        auto store = Reopen();
        store->SetInt("a", 1);
        store->SetInt("b", 2);
        store->SetString("c", "three");
        // ASSERT_TRUE leaves only this helper when it fails; the calling test runs on.
        ASSERT_TRUE(store->Save());
    }

    // Must stay above `file`: members are initialized in declaration order, and the initializer of
    // `file` calls folder.File().
    StoreFolder folder;
    std::string file = folder.File("prefs.db");
};

TEST_F(StoreSave, DeleteAndHasKeyPersistAfterSave) {
    WriteThreeKeys();
    {
        auto store = Reopen();
        store->DeleteKey("b");
        // Deleting a key that does not exist is harmless: the save below still succeeds and the
        // other keys stay.
        store->DeleteKey("never-set");
        EXPECT_FALSE(store->HasKey("b"));
        EXPECT_TRUE(store->HasKey("a"));
        ASSERT_TRUE(store->Save());
    }
    auto store = Reopen();
    EXPECT_TRUE(store->HasKey("a"));
    EXPECT_FALSE(store->HasKey("b"));
    EXPECT_EQ(store->GetString("c"), "three");
}

TEST_F(StoreSave, DeleteAllPersistsAndKeepsLaterWrites) {
    WriteThreeKeys();
    {
        auto store = Reopen();
        // A pending write made before DeleteAll() must be dropped with the saved rows, or "a"
        // would come back as 10 at the save.
        store->SetInt("a", 10);
        store->DeleteAll();
        EXPECT_FALSE(store->HasKey("a"));
        EXPECT_TRUE(store->Entries().empty());
        store->SetInt("d", 4);
        ASSERT_TRUE(store->Save());
    }
    auto store = Reopen();
    // Only the write made after DeleteAll() is left: a, b and c are gone, d=4 remains.
    ASSERT_EQ(store->Entries().size(), 1u);
    EXPECT_EQ(store->GetInt("d"), 4);
}

TEST_F(StoreSave, ADeletedKeyWrittenAgainKeepsTheNewValue) {
    WriteThreeKeys();
    {
        auto store = Reopen();
        store->DeleteKey("a");
        // Delete and write meet in one save, and the later call wins: the row goes from int 1 to
        // float 2.5, which a float holds exactly.
        store->SetFloat("a", 2.5f);
        ASSERT_TRUE(store->Save());
    }
    EXPECT_EQ(Reopen()->GetFloat("a"), 2.5f);
}

// Without Save() a close behaves like a crash: the file keeps the last saved state.
TEST_F(StoreSave, UnsavedChangesAreNotOnDiskAfterReopen) {
    WriteThreeKeys();
    struct Change {
        const char* name;
        void (*apply)(Store&);
    };
    const Change changes[] = {
        {"set", [](Store& s) { s.SetInt("a", 100); }},
        {"new key", [](Store& s) { s.SetString("z", "new"); }},
        {"type change", [](Store& s) { s.SetFloat("b", 1.0f); }},
        {"delete", [](Store& s) { s.DeleteKey("c"); }},
        {"delete all", [](Store& s) { s.DeleteAll(); }},
    };
    // No round saves, so every one starts from a=1, b=2, c="three". A change that leaked into the
    // file would fail the checks of its own round.
    for (const Change& change : changes) {
        SCOPED_TRACE(change.name);
        {
            auto store = Reopen();
            change.apply(*store);
            EXPECT_TRUE(store->HasUnsavedChanges());
        }
        auto store = Reopen();
        EXPECT_EQ(store->GetInt("a"), 1);
        EXPECT_EQ(store->GetInt("b"), 2);
        EXPECT_EQ(store->GetString("c"), "three");
        EXPECT_FALSE(store->HasKey("z"));
    }
}

TEST_F(StoreSave, WritingTheSameValueLeavesNothingToSave) {
    WriteThreeKeys();
    auto store = Reopen();
    store->SetInt("a", 1);
    store->SetString("c", "three");
    EXPECT_FALSE(store->HasUnsavedChanges());
    store->SetFloat("a", 1.0f);  // same number, other type: a change
    EXPECT_TRUE(store->HasUnsavedChanges());
}

// Another connection holds the write lock, so a commit cannot start.
TEST_F(StoreSave, FailedCommitLogsAndKeepsEveryChangeForTheNextSave) {
    WriteThreeKeys();
    auto store = Reopen();
    // Gives up on the lock after about 1 ms, so the failing save does not hold up the test.
    store->SetBusyTimeout(std::chrono::milliseconds(1));
    // Leaves a pending clear as well as two pending writes; the failed save must lose neither.
    store->DeleteAll();
    store->SetInt("a", 11);
    store->SetString("e", "five");
    {
        // Closing this connection at the end of the block rolls back its open transaction, which
        // frees the lock for the second Save().
        RawDb other(file);
        ASSERT_EQ(other.Exec("BEGIN IMMEDIATE"), 0);
        LogCapture log;
        EXPECT_FALSE(store->Save());
        EXPECT_TRUE(log.Contains("Could not save the store"));
        EXPECT_TRUE(store->HasUnsavedChanges());
        EXPECT_EQ(store->GetInt("a"), 11);
        // In write-ahead mode a reader is not blocked by another connection's write lock, so this
        // open can still read b.
        EXPECT_EQ(Reopen()->GetInt("b"), 2);  // the file is untouched
    }
    LogCapture log;
    EXPECT_TRUE(store->Save());
    EXPECT_FALSE(store->HasUnsavedChanges());
    store.reset();
    auto reopened = Reopen();
    EXPECT_EQ(reopened->GetInt("a"), 11);
    EXPECT_EQ(reopened->GetString("e"), "five");
    EXPECT_FALSE(reopened->HasKey("b"));  // the DeleteAll was kept pending too
    EXPECT_TRUE(log.Lines().empty());
}

// With nothing pending Save() must not even begin a transaction: it succeeds while the file is locked.
TEST_F(StoreSave, SaveWithNothingPendingRunsNoSql) {
    WriteThreeKeys();
    auto store = Reopen();
    store->SetBusyTimeout(std::chrono::milliseconds(1));
    // The lock is held to the end of the test, so both saves below run against it.
    RawDb other(file);
    ASSERT_EQ(other.Exec("BEGIN IMMEDIATE"), 0);
    LogCapture log;
    EXPECT_TRUE(store->Save());
    store->SetInt("a", 1);  // unchanged value
    EXPECT_TRUE(store->Save());
    EXPECT_TRUE(log.Lines().empty());
}

TEST_F(StoreSave, OpenUsesWriteAheadLogging) {
    WriteThreeKeys();
    auto store = Reopen();
    RawDb other(file);
    // Write-ahead mode is recorded in the database file itself, so a second connection reports it
    // without setting it.
    EXPECT_EQ(other.Text("PRAGMA journal_mode"), "wal");
}

}  // namespace
}  // namespace eng
