// The local store's purchase flow: the ledger states, what a cancel or failure leaves, duplicates and
// purchases under way, and delivery of a payment the listener was not there for.

#include <gtest/gtest.h>

#include "engine/base/log.h"
#include "purchase_test_support.h"

namespace plat {
namespace {

using test::CreditingListener;
using test::HeldSheet;

// Takes purchases through LocalPurchaseService with a payment sheet that the test answers by hand,
// then compares the ledger, the balances and what the listener heard. Purchase returns while the
// sheet is still open; Answer carries the purchase on to delivered, cancelled or failed. The
// ledger and the credited goods share one in-memory store, so both sides of a purchase can be
// checked together. SetUp connects the sheet and the listener before it initialises the service.
class LocalPurchase : public ::testing::Test {
protected:
    void SetUp() override {
        service.SetSheet(sheet.Sheet());
        service.SetListener(&listener);
        service.Initialize();
    }
    // Turns each ledger entry into product and state, such as "gems_500 paid", in ledger order, so
    // a test can compare the whole ledger at once.
    std::vector<std::string> States() {
        std::vector<std::string> out;
        for (const LedgerEntry& e : service.Ledger().Entries())
            out.push_back(e.productId + " " + std::string(ToString(e.state)));
        return out;
    }

    eng::LogCapture log;
    // Declared before the service and the listener, which are both constructed with a reference to
    // it.
    std::unique_ptr<eng::Store> store = eng::Store::OpenInMemory();
    LocalPurchaseService service{*store, test::TwoProducts()};
    HeldSheet sheet;
    CreditingListener listener{*store};
};

TEST_F(LocalPurchase, ConfirmedPurchaseIsPaidThenDeliveredOnce) {
    std::vector<std::string> atPayment;
    // The hook runs after payment is recorded and before delivery. It is the one chance to see
    // "paid", since Answer returns with the entry already delivered.
    service.SetAfterPaid([&](int) { atPayment = States(); });
    ASSERT_TRUE(service.Purchase("gems_500"));
    EXPECT_TRUE(service.PurchaseInProgress());
    EXPECT_TRUE(States().empty()) << "nothing is recorded before the player answers";
    sheet.Answer(PurchaseSheetAnswer::Confirm);
    EXPECT_EQ(atPayment, std::vector<std::string>{"gems_500 paid"});
    EXPECT_EQ(States(), std::vector<std::string>{"gems_500 delivered"});
    EXPECT_EQ(store->GetInt("gems"), 500);
    EXPECT_EQ(store->GetInt("colorBallBoost"), 3);
    // Delivery has saved its own changes, so credit and ledger do not depend on a later save.
    EXPECT_FALSE(store->HasUnsavedChanges());
    EXPECT_FALSE(service.PurchaseInProgress());
}

TEST_F(LocalPurchase, CancelAndFailureChargeNothingAndSayWhy) {
    const std::pair<PurchaseSheetAnswer, std::string> table[] = {
        {PurchaseSheetAnswer::Cancel, "gems_500:Cancelled"},
        {PurchaseSheetAnswer::Fail, "gems_500:Unknown"},
    };
    for (const auto& [answer, heard] : table) {
        // Cleared so that each row compares against its own message alone.
        listener.failed.clear();
        ASSERT_TRUE(service.Purchase("gems_500"));
        sheet.Answer(answer);
        EXPECT_EQ(listener.failed, std::vector<std::string>{heard});
        EXPECT_FALSE(service.PurchaseInProgress());
    }
    EXPECT_EQ(States(), (std::vector<std::string>{"gems_500 cancelled", "gems_500 failed"}));
    EXPECT_TRUE(listener.completed.empty());
    EXPECT_EQ(store->GetInt("gems"), 0);
}

TEST_F(LocalPurchase, ASecondPurchaseWhileOneIsAskedIsPendingAndTheFirstGoesOn) {
    ASSERT_TRUE(service.Purchase("gems_500"));
    EXPECT_FALSE(service.Purchase("promo"));
    EXPECT_EQ(listener.failed, std::vector<std::string>{"promo:Pending"});
    // The refused purchase did not bring up a second sheet, so the answer below can belong only to
    // the first.
    EXPECT_EQ(sheet.shown, 1);
    sheet.Answer(PurchaseSheetAnswer::Confirm);
    EXPECT_EQ(listener.completed, std::vector<std::string>{"gems_500"});
}

TEST_F(LocalPurchase, OneTimeProductCannotBeBoughtTwice) {
    ASSERT_TRUE(service.Purchase("promo"));
    sheet.Answer(PurchaseSheetAnswer::Confirm);
    EXPECT_FALSE(service.Purchase("promo"));
    EXPECT_EQ(listener.failed, std::vector<std::string>{"promo:Duplicate"});
    // 1500 is what a single promo delivers; a second credit would have made it 3000.
    EXPECT_EQ(store->GetInt("gems"), 1500);
}

TEST_F(LocalPurchase, UnknownProductOrNoStoreIsUnavailable) {
    EXPECT_FALSE(service.Purchase("gems_999"));
    // A second service on the same store, left without Initialize. It reports to the same
    // listener, so both refusals end up in one list.
    LocalPurchaseService closed(*store, test::TwoProducts());
    closed.SetListener(&listener);
    EXPECT_FALSE(closed.Purchase("gems_500")) << "not initialised";
    EXPECT_EQ(listener.failed, (std::vector<std::string>{"gems_999:Unavailable", "gems_500:Unavailable"}));
}

TEST_F(LocalPurchase, PaymentMadeWithoutListenerIsDeliveredWhenOneComes) {
    service.SetListener(nullptr);
    ASSERT_TRUE(service.Purchase("gems_500"));
    sheet.Answer(PurchaseSheetAnswer::Confirm);
    EXPECT_EQ(States(), std::vector<std::string>{"gems_500 paid"});
    // Setting a listener is enough to deliver what was paid for meanwhile; the explicit call below
    // finds nothing left and the balance stays at 500.
    service.SetListener(&listener);
    EXPECT_EQ(States(), std::vector<std::string>{"gems_500 delivered"});
    service.DeliverUndelivered();
    EXPECT_EQ(store->GetInt("gems"), 500) << "delivered once, not again";
}

TEST_F(LocalPurchase, AnUnreadableLedgerEntryIsLoggedAndKept) {
    // The first entry has an unknown state and the second a product id in capitals. Both are
    // skipped when reading but stay in the store.
    store->SetString("PurchaseLedger.3", "gems_500 given-away");
    store->SetString("PurchaseLedger.4", "GEMS paid");
    EXPECT_TRUE(service.Ledger().Entries().empty());
    EXPECT_TRUE(log.Contains("entry PurchaseLedger.3 cannot be read"));
    ASSERT_TRUE(service.Purchase("gems_500"));
    sheet.Answer(PurchaseSheetAnswer::Confirm);
    EXPECT_EQ(store->GetString("PurchaseLedger.3"), "gems_500 given-away");
    // The numbers 3 and 4 are taken although their entries cannot be read, so the new purchase
    // gets 5. It is at index 0 because the unreadable ones are not listed.
    EXPECT_EQ(service.Ledger().Entries().at(0).number, 5) << "a new entry never takes an old number";
}

}  // namespace
}  // namespace plat
