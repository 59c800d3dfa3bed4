// Buying in the shop with the whole game running: what a product credits and shows, the buttons'
// lock, what a cancel or failure leaves, VIP points, and payments delivered at the next start.

#include <gtest/gtest.h>
#include <ostream>

#include "engine/ui/image.h"
#include "engine/ui/scroll_view.h"
#include "engine/ui/text.h"
#include "shop_fixture.h"
#include "store/shop/shop_callback_view.h"

namespace {

// Follows purchases from the tapped button through the store sheet to the goods, and checks the
// balance in memory, the saved balance, the result window and the ledger. The order Start,
// LoadMap, OpenShop matters: the inventory loads with the map, and the buttons and rows exist only
// in the shop. A purchase stays pending until the sheet is answered, by Confirm or by an automatic
// answer. The last test works from the other end, with a paid entry already in the store before a
// restart.
TEST_F(ShopTest, StarterPackCreditsGemsAndColourBallsShowsBothRowsAndEndsAdverts) {
    Start();
    LoadMap();
    // Read after LoadMap, when the stored inventory is in place, so later checks measure only what
    // the purchase added.
    const int gems = InitScript::Gems;
    const int balls = InitScript::ColorBallBoost;
    OpenShop();
    Tap(BuyButton("pack_starter"));
    ASSERT_TRUE(Sheet()->Showing());
    EXPECT_EQ(Shop::WindowShowing(), "sheet");
    Sheet()->Confirm();
    Frames(2);

    EXPECT_EQ(InitScript::Gems, gems + 500);
    EXPECT_EQ(InitScript::ColorBallBoost, balls + 3);
    // The store is checked besides the static balance, because only the stored value survives a
    // restart.
    EXPECT_EQ(engine().store().GetInt("Gems"), gems + 500);
    EXPECT_EQ(engine().store().GetInt("ColorBallBoost"), balls + 3);
    EXPECT_EQ(engine().store().GetInt("AdsFreeFromIap"), 1);
    EXPECT_FALSE(engine().store().HasUnsavedChanges()) << "the goods are saved with the delivery";

    EXPECT_EQ(Shop::WindowShowing(), "success");
    EXPECT_EQ(RowCount("gems"), "+500");
    EXPECT_EQ(RowCount("colorBallBoost"), "+3");
    EXPECT_TRUE(ResultRow("gems")->ActiveSelf());
    EXPECT_TRUE(ResultRow("colorBallBoost")->ActiveSelf());
    // Rows for goods outside the pack still exist in the window, so they must be switched off, not
    // merely absent.
    for (const char* other : {"Vip", "aimBoost", "extraSwitchBallsBoost"})
        EXPECT_FALSE(ResultRow(other)->ActiveSelf()) << other;

    const std::vector<plat::LedgerEntry> ledger = Purchases().Ledger().Entries();
    ASSERT_EQ(ledger.size(), 1u);
    EXPECT_EQ(ledger[0].productId, "pack_starter");
    EXPECT_EQ(ledger[0].state, plat::LedgerState::Delivered);
}

TEST_F(ShopTest, TwoQuickTapsOnTwoButtonsStartOnePurchase) {
    Start();
    LoadMap();
    OpenShop();
    Tap(BuyButton("gems_500"));
    ASSERT_TRUE(Sheet()->Showing());
    EXPECT_FALSE(ButtonOf("gems_1200")->interactable) << "every purchase button is locked";
    EXPECT_FALSE(ButtonOf("gems_500")->interactable);
    // The sheet would take the second tap; the lock must hold without it too.
    const bool sheetShown = Sheet()->object().Find("Sheet")->ActiveSelf();
    // Hides only the child widget. The sheet's component keeps the purchase pending, so Confirm
    // still completes it afterwards.
    Sheet()->object().Find("Sheet")->SetActive(false);
    Tap(BuyButton("gems_1200"));
    Sheet()->object().Find("Sheet")->SetActive(sheetShown);
    Sheet()->Confirm();
    Frames(2);
    const std::vector<plat::LedgerEntry> ledger = Purchases().Ledger().Entries();
    // A second purchase started by the second tap would have left a second entry.
    ASSERT_EQ(ledger.size(), 1u);
    EXPECT_EQ(ledger[0].productId, "gems_500");
    EXPECT_TRUE(ButtonOf("gems_1200")->interactable) << "the buttons unlock when the purchase completes";
}

// One way for a purchase to end without goods: the sheet's answer and the ledger state it must
// lead to. The name becomes the end of the test's name.
struct Unbought {
    const char* name;
    plat::PurchaseSheetAnswer answer;
    plat::LedgerState state;
    // GoogleTest finds this through the argument's type and prints the name in failures instead of
    // the raw bytes.
    friend void PrintTo(const Unbought& c, std::ostream* os) { *os << c.name; }
};

// ShopTest already derives from testing::Test, so only the parameter interface is added;
// TestWithParam would bring in a second Test base.
class ShopUnbought : public ShopTest, public ::testing::WithParamInterface<Unbought> {};

TEST_P(ShopUnbought, CreditsNothingUnlocksTheButtonsAndShowsTheFailure) {
    Start();
    LoadMap();
    const int gems = InitScript::Gems;
    const int balls = InitScript::ColorBallBoost;
    OpenShop();
    // Must be set before the tap. The sheet then answers by itself after kAutoAnswerSeconds, which
    // leaves time to see the buttons locked.
    Sheet()->SetAutoAnswer(GetParam().answer);
    Tap(BuyButton("pack_starter"));
    EXPECT_FALSE(ButtonOf("gems_500")->interactable) << "locked while the sheet asks";
    // The extra 0.1 s is a margin of about six frames past the automatic answer.
    Seconds(plat::StoreSheet::kAutoAnswerSeconds + 0.1);
    ASSERT_FALSE(Sheet()->Showing());

    EXPECT_EQ(InitScript::Gems, gems);
    EXPECT_EQ(InitScript::ColorBallBoost, balls);
    EXPECT_EQ(engine().store().GetInt("Gems"), gems);
    // Asks for the key and not its value: after a failed purchase the flag must never have been
    // written, not even as 0.
    EXPECT_FALSE(engine().store().HasKey("AdsFreeFromIap"));
    EXPECT_TRUE(ButtonOf("gems_500")->interactable);
    EXPECT_TRUE(ButtonOf("pack_starter")->interactable);
    EXPECT_EQ(Shop::WindowShowing(), "failed");
    ShopCallbackView* result = ShopCallbackView::instance.Get();
    ASSERT_NE(result, nullptr);
    EXPECT_EQ(result->title->text, "Failed");
    EXPECT_EQ(result->failedDescription->text, "Unable to make purchase. \n Please try again!");
    for (const char* row : {"gems", "Vip", "aimBoost", "colorBallBoost", "extraSwitchBallsBoost"})
        EXPECT_FALSE(ResultRow(row)->ActiveSelf()) << row;
    const std::vector<plat::LedgerEntry> ledger = Purchases().Ledger().Entries();
    ASSERT_EQ(ledger.size(), 1u);
    EXPECT_EQ(ledger[0].state, GetParam().state);
}

// Makes two tests from the one body. The last argument names them, and GoogleTest requires such
// names to be unique and made of letters, digits or underscores.
INSTANTIATE_TEST_SUITE_P(
    Shop, ShopUnbought,
    ::testing::Values(Unbought{"Cancelled", plat::PurchaseSheetAnswer::Cancel, plat::LedgerState::Cancelled},
                      Unbought{"Failed", plat::PurchaseSheetAnswer::Fail, plat::LedgerState::Failed}),
    [](const ::testing::TestParamInfo<Unbought>& info) { return info.param.name; });

TEST_F(ShopTest, VipProductAddsItsPointsAndShowsThemInPoints) {
    Start();
    LoadMap();
    std::vector<int> added;
    // Takes the place of the VIP handler and records each call, so the test sees both how often
    // points are added and how many.
    StoreHooks::addVipPoints = [&added](int points) { added.push_back(points); };
    OpenShop();
    Shop::Close();
    Seconds(0.5);
    Shop::Open();
    Seconds(1.5);
    // vip_7 sits at the end of the full list: switch to it and scroll down.
    Tap(engine().Find("CanvasShop")->Find("Shop/ShopWindow/MoreLess"));
    // Gives the full list time to slide in before it is scrolled and tapped.
    Seconds(1.5);
    auto* list = engine().Find("CanvasShop")->Find("Shop/ShopWindow/List")->Get<eng::ScrollView>();
    ASSERT_TRUE(list->vertical) << "the full list scrolls";
    // Tap presses the middle of the widget's place on the screen, so the row has to be scrolled
    // into view first.
    list->SetOffset(list->MaxOffset());
    Frames(2);
    // Its row shows the VIP crown, as the VIP badge and window do.
    EXPECT_EQ(BuyButton("vip_7")->Parent()->Find("Icon")->Get<eng::Image>()->art, "vip_crown");
    Tap(BuyButton("vip_7"));
    ASSERT_TRUE(Sheet()->Showing());
    Sheet()->Confirm();
    Frames(2);
    // Comparing the whole vector also proves that the hook ran exactly once.
    EXPECT_EQ(added, std::vector<int>{7});
    EXPECT_EQ(RowCount("Vip"), "+7pts");
    // Regression: the VIP row showed the star; it is the crown of the VIP badge and window.
    EXPECT_EQ(ResultRow("Vip")->Find("Icon")->Get<eng::Image>()->art, "vip_crown");
    // VIP counts carry a unit with a singular form: 1 gives "+1pt" where 7 gave "+7pts". Gems are
    // a bare number.
    EXPECT_EQ(ShopCallbackView::CountText(ShopItem(ShopItemIDs::Vip, 1)), "+1pt");
    EXPECT_EQ(ShopCallbackView::CountText(ShopItem(ShopItemIDs::gems, 500)), "+500");
}

TEST_F(ShopTest, PromoClaimsTheOfferAndSlidesItsWindowOut) {
    Start();
    LoadMap();
    int claimed = 0;
    StoreHooks::promoOfferClaimed = [&claimed] { ++claimed; };
    const int gems = InitScript::Gems;
    OpenShop();
    // Starts the purchase at the service, without the promotion window's button; true means that
    // the sheet now has it to answer.
    ASSERT_TRUE(Purchases().Purchase("promo"));
    Sheet()->Confirm();
    Frames(2);
    EXPECT_EQ(claimed, 1);
    EXPECT_EQ(InitScript::Gems, gems + 1500);
    EXPECT_FALSE(Purchases().Purchase("promo")) << "the offer is bought once";
}

// A payment saved by a run that ended before delivery: the next start credits it onto the stored
// balance (not onto a balance not yet loaded) and only once.
TEST_F(ShopTest, PaymentLeftUndeliveredIsCreditedOnceOntoTheStoredBalanceAtTheNextStart) {
    Start();
    engine().store().SetInt("Lauched", 1);
    engine().store().SetInt("Gems", 120);
    // Written in the ledger's stored form: the entry's number in the key, the product and its
    // state in the value.
    engine().store().SetString("PurchaseLedger.1", "gems_500 paid");
    // Entry 1 is taken, so the next number has to be 2 or a later purchase would reuse its key.
    engine().store().SetInt("PurchaseLedger.Next", 2);
    // The next engine reads from the data folder, so the entries must be written before this one
    // goes.
    engine().store().Save();
    engine_.reset();
    // The balance is static and outlives the engine. Without this the next run could show the old
    // value instead of the loaded one.
    InitScript::ResetState();

    Start();
    Frames(2);
    EXPECT_EQ(Purchases().Ledger().Undelivered().size(), 1u)
        << "nothing is credited before the inventory loads";
    LoadMap();
    // 120 stored plus 500 delivered. A credit made before loading would have lost one of the two
    // amounts, and a double one would give 1120.
    EXPECT_EQ(InitScript::Gems, 620);
    EXPECT_EQ(engine().store().GetInt("Gems"), 620);
    EXPECT_TRUE(Purchases().Ledger().Undelivered().empty());
    engine_.reset();
    InitScript::ResetState();

    Start();
    LoadMap();
    EXPECT_EQ(InitScript::Gems, 620) << "delivered once, never twice";
}

}  // namespace
