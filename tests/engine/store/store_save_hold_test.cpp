// SaveHold: saves asked for under a hold reach the file together, in one commit when the last hold ends.
#include <gtest/gtest.h>

#include <string>

#include "engine/store/store.h"
#include "engine/store/store_test_files.h"

namespace eng {
namespace {

using test::RawDb;
using test::StoreFolder;

class StoreSaveHold : public ::testing::Test {
protected:
    // What the file holds for `key`, read by another connection ("" when absent).
    std::string OnDisk(const std::string& key) {
        RawDb raw(file);
        return raw.Text("SELECT value FROM kv WHERE key = '" + key + "'");
    }

    StoreFolder folder;
    std::string file = folder.File("prefs.db");
};

TEST_F(StoreSaveHold, SavesUnderNestedHoldsWaitForTheLastHoldToEnd) {
    auto store = Store::Open(file);
    store->SetInt("before", 1);
    ASSERT_TRUE(store->Save());
    {
        Store::SaveHold outer(*store);
        store->SetInt("gems", 500);
        EXPECT_TRUE(store->Save());
        {
            Store::SaveHold inner(*store);
            store->SetInt("boost", 3);
            EXPECT_TRUE(store->Save());
        }
        EXPECT_TRUE(store->SavesHeld());
        EXPECT_EQ(OnDisk("gems"), "") << "a save under a hold must not commit part of the goods";
        EXPECT_EQ(OnDisk("boost"), "");
        EXPECT_TRUE(store->HasUnsavedChanges());
    }
    EXPECT_FALSE(store->SavesHeld());
    EXPECT_FALSE(store->HasUnsavedChanges());
    EXPECT_EQ(OnDisk("gems"), "500");
    EXPECT_EQ(OnDisk("boost"), "3");
}

TEST_F(StoreSaveHold, AHoldWithoutAnySaveCommitsNothing) {
    auto store = Store::Open(file);
    {
        Store::SaveHold hold(*store);
        store->SetInt("scratch", 7);
    }
    EXPECT_TRUE(store->HasUnsavedChanges()) << "only a save asked for under the hold is made at its end";
    EXPECT_EQ(OnDisk("scratch"), "");
}

}  // namespace
}  // namespace eng
