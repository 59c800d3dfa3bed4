// A healthy store file that cannot be written (read-only file or folder, full disk, I/O error) is read
// and left in place; the session plays on and the save lands once the file can be written again.
#include <gtest/gtest.h>
#include <sys/stat.h>
#include <unistd.h>

#include <chrono>
#include <string>

#include "engine/base/log.h"
#include "engine/store/store.h"
#include "engine/store/store_fault_vfs.h"
#include "engine/store/store_test_files.h"

namespace eng {
namespace {

using test::AsideFiles;
using test::FaultVfs;
using test::ReadBytes;
using test::StoreFault;
using test::StoreFolder;
using test::WriteBytes;

// Far enough ahead that any retry is due.
std::chrono::steady_clock::time_point Later() {
    return std::chrono::steady_clock::now() + std::chrono::hours(1);
}

class StoreUnwritable : public ::testing::TestWithParam<StoreFault> {
protected:
    // A player's file after a clean exit: no -wal or -shm file is left.
    void WritePlayer() {
        auto store = Store::Open(file);
        store->SetInt("Gems", 40);
        store->SetInt("Level.001.StarsCount", 3);
        store->SetString("DateOfExit", "06/15/2026 12:00:00");
        ASSERT_TRUE(store->Save());
    }

    StoreFolder folder;
    std::string file = folder.File("prefs.db");
    FaultVfs vfs;
};

TEST_P(StoreUnwritable, TheFileIsReadAndKeptAndTheSaveLandsLater) {
    WritePlayer();
    const std::string original = ReadBytes(file);
    vfs.Play(GetParam());
    LogCapture log;
    auto store = Store::Open(file);
    EXPECT_EQ(store->GetInt("Gems"), 40);
    EXPECT_EQ(store->GetInt("Level.001.StarsCount"), 3);
    EXPECT_TRUE(store->IsPersistent());
    EXPECT_EQ(store->Path(), file);

    store->SetInt("Gems", 45);
    EXPECT_FALSE(store->Save());
    store->SetInt("Level.002.StarsCount", 1);
    EXPECT_FALSE(store->Save());
    store->SaveIfDue(Later());
    EXPECT_TRUE(store->HasUnsavedChanges());
    ASSERT_EQ(log.Lines().size(), 1u) << "one clear error, not one per attempt";
    EXPECT_TRUE(AsideFiles(folder.Path(), "prefs.db").empty());
    EXPECT_EQ(ReadBytes(file), original);

    vfs.Play(StoreFault::None);
    store->SaveIfDue(Later());
    EXPECT_FALSE(store->HasUnsavedChanges());
    EXPECT_EQ(log.Lines().size(), 1u);
    store.reset();

    auto reopened = Store::Open(file);
    EXPECT_EQ(reopened->GetInt("Gems"), 45);
    EXPECT_EQ(reopened->GetInt("Level.001.StarsCount"), 3);
    EXPECT_EQ(reopened->GetInt("Level.002.StarsCount"), 1);
    EXPECT_EQ(reopened->GetString("DateOfExit"), "06/15/2026 12:00:00");
    EXPECT_EQ(log.Lines().size(), 1u);
    EXPECT_TRUE(AsideFiles(folder.Path(), "prefs.db").empty());
}

INSTANTIATE_TEST_SUITE_P(Faults, StoreUnwritable,
                         ::testing::Values(StoreFault::ReadOnlyFile, StoreFault::ReadOnlyFolder,
                                           StoreFault::DiskFull, StoreFault::WriteError,
                                           StoreFault::ShmError),
                         [](const ::testing::TestParamInfo<StoreFault>& info) {
                             return std::string(test::StoreFaultName(info.param));
                         });

// The faults that already stop the open say so in the one line, and name the file as left alone.
TEST(StoreUnwritableOpen, TheErrorLineSaysTheFileWasLeftAndSavingIsRetried) {
    for (StoreFault fault : {StoreFault::ReadOnlyFile, StoreFault::DiskFull, StoreFault::ShmError}) {
        SCOPED_TRACE(test::StoreFaultName(fault));
        StoreFolder folder;
        const std::string file = folder.File("prefs.db");
        {
            auto store = Store::Open(file);
            store->SetInt("Gems", 40);
            ASSERT_TRUE(store->Save());
        }
        FaultVfs vfs;
        vfs.Play(fault);
        LogCapture log;
        auto store = Store::Open(file);
        ASSERT_EQ(log.Lines().size(), 1u);
        EXPECT_TRUE(log.Contains("cannot be written")) << log.Lines().front();
        EXPECT_TRUE(log.Contains("left as it is")) << log.Lines().front();
        EXPECT_TRUE(log.Contains("1 value(s) read")) << log.Lines().front();
        EXPECT_TRUE(log.Contains("retried")) << log.Lines().front();
    }
}

// Without a clean exit the latest saves sit in the -wal file, which cannot be read on a full disk:
// the store must not play on with older values it would later write over them.
TEST(StoreUnwritableOpen, APendingLogThatCannotBeReadKeepsTheSessionInMemory) {
    StoreFolder folder;
    const std::string file = folder.File("prefs.db");
    {
        auto store = Store::Open(file);
        store->SetInt("Gems", 40);
        ASSERT_TRUE(store->Save());
    }
    test::RawDb other(file);  // keeps the log from being checkpointed and removed
    ASSERT_EQ(other.Exec("PRAGMA wal_autocheckpoint=0; UPDATE kv SET value = 41 WHERE key = 'Gems'"), 0);
    FaultVfs vfs;
    vfs.Play(StoreFault::ShmError);
    {
        LogCapture log;
        auto store = Store::Open(file);
        ASSERT_EQ(log.Lines().size(), 1u);
        EXPECT_TRUE(log.Contains("neither written nor read")) << log.Lines().front();
        EXPECT_FALSE(store->IsPersistent());
        store->SetInt("Gems", 20);
        EXPECT_TRUE(store->Save());
    }
    vfs.Play(StoreFault::None);
    EXPECT_TRUE(AsideFiles(folder.Path(), "prefs.db").empty());
    EXPECT_EQ(other.Text("SELECT value FROM kv WHERE key = 'Gems'"), "41");
}

// The save that lands after the fault writes every value again, yet keeps the rows this store could not
// read and still applies the deletions made meanwhile.
TEST(StoreUnwritableOpen, TheLateSaveKeepsUnreadRowsAndAppliesDeletions) {
    StoreFolder folder;
    const std::string file = folder.File("prefs.db");
    {
        auto store = Store::Open(file);
        store->SetInt("a", 1);
        store->SetInt("b", 2);
        ASSERT_TRUE(store->Save());
    }
    {
        test::RawDb db(file);
        ASSERT_EQ(db.Exec("INSERT INTO kv VALUES ('odd', 9, x'00')"), 0);
    }
    FaultVfs vfs;
    vfs.Play(StoreFault::DiskFull);
    LogCapture log;
    auto store = Store::Open(file);
    store->DeleteKey("a");
    store->SetInt("c", 3);
    EXPECT_FALSE(store->Save());
    vfs.Play(StoreFault::None);
    EXPECT_TRUE(store->Save());
    store.reset();

    auto reopened = Store::Open(file);
    EXPECT_FALSE(reopened->HasKey("a"));
    EXPECT_EQ(reopened->GetInt("b"), 2);
    EXPECT_EQ(reopened->GetInt("c"), 3);
    test::RawDb db(file);
    EXPECT_EQ(db.Text("SELECT count(*) FROM kv WHERE key = 'odd'"), "1");
}

// The same through real file permissions, where they apply (root may write any file).
TEST(StoreUnwritableOpen, AFileWithoutWritePermissionIsReadAndKept) {
    if (geteuid() == 0) GTEST_SKIP() << "root ignores file permissions; the shim cases cover this";
    StoreFolder folder;
    const std::string file = folder.File("prefs.db");
    {
        auto store = Store::Open(file);
        store->SetInt("Gems", 40);
        ASSERT_TRUE(store->Save());
    }
    ASSERT_EQ(chmod(file.c_str(), 0444), 0);
    {
        LogCapture log;
        auto store = Store::Open(file);
        EXPECT_EQ(store->GetInt("Gems"), 40);
        store->SetInt("Gems", 41);
        EXPECT_FALSE(store->Save());
        EXPECT_EQ(log.Lines().size(), 1u);
        EXPECT_TRUE(AsideFiles(folder.Path(), "prefs.db").empty());
        ASSERT_EQ(chmod(file.c_str(), 0644), 0);
        EXPECT_TRUE(store->Save());
    }
    EXPECT_EQ(Store::Open(file)->GetInt("Gems"), 41);
}

TEST(StoreEmptyFile, AZeroByteFileStartsAFreshStoreWithALogLine) {
    StoreFolder folder;
    const std::string file = folder.File("prefs.db");
    WriteBytes(file, "");
    {
        LogCapture log;
        auto store = Store::Open(file);
        ASSERT_EQ(log.Lines().size(), 1u);
        EXPECT_TRUE(log.Contains("was an empty file")) << log.Lines().front();
        EXPECT_TRUE(store->IsPersistent());
        store->SetInt("Gems", 20);
        EXPECT_TRUE(store->Save());
    }
    LogCapture log;
    EXPECT_EQ(Store::Open(file)->GetInt("Gems"), 20);
    EXPECT_TRUE(log.Lines().empty());
}

}  // namespace
}  // namespace eng
