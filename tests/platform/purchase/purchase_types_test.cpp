// The sheet answers a script may give and the failure reasons' names.

#include <gtest/gtest.h>

#include "engine/base/log.h"
#include "platform/config/platform_config.h"
#include "platform/purchase/purchase_types.h"

namespace plat {
namespace {

// ParsePurchaseSheetAnswer returns an optional, so a word outside the three gives an empty result
// and not a default answer.
TEST(PurchaseTypes, SheetAnswersParseOnlyTheirExactWords) {
    EXPECT_EQ(ParsePurchaseSheetAnswer("confirm"), PurchaseSheetAnswer::Confirm);
    EXPECT_EQ(ParsePurchaseSheetAnswer("cancel"), PurchaseSheetAnswer::Cancel);
    EXPECT_EQ(ParsePurchaseSheetAnswer("fail"), PurchaseSheetAnswer::Fail);
    // Near misses: nothing at all, a capital letter, a word with the right sense and a trailing
    // blank. The parser must neither fold case nor trim.
    for (std::string_view bad : {"", "Confirm", "yes", "confirm "}) {
        EXPECT_FALSE(ParsePurchaseSheetAnswer(bad).has_value()) << bad;
    }
}

// CreditingListener writes these names into its failure records, for example gems_500:Cancelled,
// so a renamed reason also changes those strings.
TEST(PurchaseTypes, EveryFailureReasonHasItsName) {
    EXPECT_EQ(ToString(PurchaseFailureReason::Cancelled), "Cancelled");
    EXPECT_EQ(ToString(PurchaseFailureReason::Unavailable), "Unavailable");
    EXPECT_EQ(ToString(PurchaseFailureReason::Pending), "Pending");
    EXPECT_EQ(ToString(PurchaseFailureReason::Duplicate), "Duplicate");
    EXPECT_EQ(ToString(PurchaseFailureReason::Unknown), "Unknown");
}

}  // namespace
}  // namespace plat

namespace plat {
namespace {

// One config goes through all the steps, so their order matters: "cancel" must be stored before
// "maybe" can show that a bad value keeps it, and null needs a stored value to clear.
TEST(PurchaseTypes, ConfigPurchaseResultTakesTheThreeAnswersAndRefusesOthers) {
    eng::LogCapture log;
    PlatformConfig c;
    EXPECT_FALSE(c.purchaseResult.has_value()) << "by default the player answers";
    ASSERT_TRUE(ApplyConfigJson(c, R"({"purchaseResult": "cancel"})", "test"));
    EXPECT_EQ(c.purchaseResult, PurchaseSheetAnswer::Cancel);
    // A bad value still returns true. The caller learns of it only from the log line checked
    // below, which names the source passed as the third argument.
    ASSERT_TRUE(ApplyConfigJson(c, R"({"purchaseResult": "maybe"})", "test"));
    EXPECT_EQ(c.purchaseResult, PurchaseSheetAnswer::Cancel) << "a bad value leaves the setting as it was";
    EXPECT_TRUE(log.Contains("Config: bad value for purchaseResult in test"));
    ASSERT_TRUE(ApplyConfigJson(c, R"({"purchaseResult": null})", "test"));
    EXPECT_FALSE(c.purchaseResult.has_value());
}

}  // namespace
}  // namespace plat
