// The store's small components: a fixed package, the restore button's platforms, the purchase
// service watch, and the reward calls of a product button.

#include <gtest/gtest.h>

#include "progress/init_script.h"
#include "shop_fixture.h"
#include "store/package_shop.h"
#include "store/restore_button.h"
#include "store/shop_initializer.h"
#include "store/shop_reward.h"

namespace {

// Offered takes the platform as plain text, so each platform can be tested on any machine; an
// empty name counts as not supported.
TEST(RestoreButton, IsOfferedOnlyOnApplePlatforms) {
    for (const char* shown : {"macOS", "OSX", "iOS", "tvOS"})
        EXPECT_TRUE(RestoreButton::Offered(shown)) << shown;
    for (const char* hidden : {"Linux", "Windows", "Android", ""})
        EXPECT_FALSE(RestoreButton::Offered(hidden)) << hidden;
}

TEST_F(ShopTest, PackageCreditsGemsAndEveryBoostInOneCall) {
    Start();
    LoadMap();
    // The balances are read before the package is unlocked and the checks compare differences, so
    // the test does not depend on what the inventory starts with.
    const int gems = InitScript::Gems;
    eng::Object* o = engine().CreateObject("Package");
    auto* package = o->Add<PackageShop>();
    package->GemnsNumber = 250;
    package->AimBoostNumber = 1;
    package->ColorBallBoostNumber = 2;
    package->ExtraSwitchBallsBoostNumber = 3;
    const int aim = InitScript::AimBoost, colour = InitScript::ColorBallBoost,
              extra = InitScript::ExtraSwitchBallsBoost;
    package->UnlockPackage();
    EXPECT_EQ(InitScript::Gems, gems + 250);
    EXPECT_EQ(InitScript::AimBoost, aim + 1);
    EXPECT_EQ(InitScript::ColorBallBoost, colour + 2);
    EXPECT_EQ(InitScript::ExtraSwitchBallsBoost, extra + 3);
    // The counter in memory could be right while nothing was saved, so the store is read as well:
    // the credit has to reach both.
    EXPECT_EQ(engine().store().GetInt("ExtraSwitchBallsBoost"), extra + 3);
    // OnPurchaseComplete sets this key, as the reward test below shows; UnlockPackage credits the
    // goods without going through it.
    EXPECT_FALSE(engine().store().HasKey("AdsFreeFromIap")) << "a package is not a purchase";
}

TEST_F(ShopTest, InitializerTurnsTrueOnceThePurchaseListenerIsInPlace) {
    Start();
    eng::Object* o = engine().CreateObject("Initializer");
    // LoadMap changes the scene. Without this the object would go with the old one and
    // `initializer` would dangle at the last check.
    engine().KeepAcrossLoads(o);
    auto* initializer = o->Add<ShopInitializer>();
    Frames(3);
    EXPECT_FALSE(initializer->isInitialized) << "no inventory yet: the listener waits";
    LoadMap();
    Frames(2);
    EXPECT_TRUE(initializer->isInitialized);
}

TEST_F(ShopTest, RewardCallsRecordEveryLineAndCreditTheInventory) {
    Start();
    LoadMap();
    std::vector<int> vip;
    // The recorder replaces the VIP hook, so AddVip(1) ends in this vector and does not extend a
    // real VIP.
    StoreHooks::addVipPoints = [&vip](int n) { vip.push_back(n); };
    eng::Object* o = engine().CreateObject("Button");
    auto* reward = o->Add<ShopReward>();
    const int gems = InitScript::Gems, aim = InitScript::AimBoost;
    // The listener plays the part of a product button's wired calls: OnPurchaseComplete raises
    // shopBuyEvent, and each Add call then both credits its good and appends a line to
    // purchasedItems.
    reward->shopBuyEvent.AddListener([reward](int) {
        reward->AddGems(500);
        reward->AddAimBoost(2);
        reward->AddVip(1);
    });
    plat::Product product;
    product.id = "custom";
    reward->OnPurchaseComplete(product);
    // This must be an ASSERT because the next check dereferences the optional.
    ASSERT_TRUE(reward->purchasedItems.has_value());
    EXPECT_EQ(*reward->purchasedItems,
              (PurchasedItems{ShopItem(ShopItemIDs::gems, 500), ShopItem(ShopItemIDs::aimBoost, 2),
                              ShopItem(ShopItemIDs::Vip, 1)}));
    EXPECT_EQ(InitScript::Gems, gems + 500);
    EXPECT_EQ(InitScript::AimBoost, aim + 2);
    EXPECT_EQ(vip, std::vector<int>{1});
    EXPECT_EQ(engine().store().GetInt("AdsFreeFromIap"), 1);
    // The second purchase runs the same listener again. If the record were not started afresh it
    // would hold six lines.
    reward->OnPurchaseComplete(product);
    EXPECT_EQ(reward->purchasedItems->size(), 3u) << "the record holds the last purchase only";
}

}  // namespace
