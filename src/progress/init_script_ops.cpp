// The write-through operations of the inventory: memory first, then the store, saved at once (the boost
// stock the other way round: the store first, then the in-memory copies follow).

#include <limits>
#include <string>

#include "engine/base/log.h"
#include "engine/store/store.h"
#include "progress/init_script.h"
#include "progress/inventory_keys.h"
#include "progress/inventory_links.h"
#include "progress/inventory_store.h"
#include "progress/stored_range.h"
#include "sound/sound_base.h"

using namespace inventory_keys;

namespace {

// The in-memory stock of a kind BoostKey knows.
int& StockOf(BoostType kind) {
    // A value outside the enum also ends at AimBoost, so callers have to rule out unknown kinds
    // first, as AddBoost does by testing for an empty key.
    switch (kind) {
        case BoostType::ExtraSwitchBallsBoost:
            return InitScript::ExtraSwitchBallsBoost;
        case BoostType::ColorBallBoost:
            return InitScript::ColorBallBoost;
        case BoostType::AimBoost:
            break;
    }
    return InitScript::AimBoost;
}

}  // namespace

void InitScript::AddGems(int count) {
    // Saturating arithmetic stops at the limits of int instead of overflowing: with 2147483647
    // gems, adding 10 leaves the balance where it is.
    Gems = stored_range::SaturatingAdd(Gems, count);
    inventory_store::SaveInt(kGems, Gems);
}

void InitScript::SpendGems(int count) {
    sounds::Play(&SoundBase::coins);
    // The difference is kept even when it is negative: 20 gems less 30 gives -10.
    Gems = stored_range::SaturatingSub(Gems, count);
    inventory_store::SaveInt(kGems, Gems);
}

void InitScript::SetGems(int count) {
    Gems = count;
    inventory_store::SaveInt(kGems, Gems);
}

void InitScript::AddLife(int count) {
    Lifes = stored_range::SaturatingAdd(Lifes, count);
    // The cap applies to the sum: 4 lives plus 3 make 7, which becomes 5 under a cap of 5. The
    // saturating addition above matters here, since a sum that wrapped to a negative number would
    // pass this test.
    if (Lifes > CapOfLife) Lifes = CapOfLife;
    inventory_store::SaveInt(kLifes, Lifes);
}

void InitScript::SpendLife(int count) {
    // Returns before the save, so VIP play leaves the stored count alone.
    if (InventoryLinks::IsVip() || Lifes < 1) return;
    Lifes = stored_range::SaturatingSub(Lifes, count);
    inventory_store::SaveInt(kLifes, Lifes);
}

void InitScript::RestoreLifes() {
    Lifes = CapOfLife;
    inventory_store::SaveInt(kLifes, Lifes);
}

int InitScript::GetLife() {
    // Writes only when the count is really lowered; LifesCounter calls this every frame, and
    // saving each time would be costly.
    if (Lifes > CapOfLife) {
        Lifes = CapOfLife;
        inventory_store::SaveInt(kLifes, Lifes);
    }
    return Lifes;
}

void InitScript::AddBoost(BoostType kind, int count) {
    const std::string key(BoostKey(kind));
    if (key.empty()) {
        eng::Log::Error("Inventory: boost kind {} does not exist; the boost stock is unchanged",
                        static_cast<int>(kind));
        return;
    }
    eng::Store* store = inventory_store::Current(key.c_str());
    if (!store) {
        // With no store to reload from, the in-memory count takes the addition directly.
        StockOf(kind) = stored_range::SaturatingAdd(StockOf(kind), count);
        return;
    }
    // The sum starts from the stored count, and the reload then replaces all three in-memory
    // stocks. With 2 stored, 3 in memory and a count of 1, both end at 3, so a change made only in
    // memory is lost.
    store->SetInt(key, stored_range::SaturatingAdd(store->GetInt(key), count));
    store->Save();
    ReloadBoosts();
}

void InitScript::AddDailyRewardBoost(BoostType kind, int count) {
    AddBoost(kind, count);
}

void InitScript::ReloadBoosts() {
    // The argument is just wording for the error message here, not a stored key.
    eng::Store* store = inventory_store::Current("boost stock");
    if (!store) return;
    for (BoostType kind :
         {BoostType::ExtraSwitchBallsBoost, BoostType::ColorBallBoost, BoostType::AimBoost}) {
        const std::string key(BoostKey(kind));
        StockOf(kind) =
            stored_range::Clamp(key.c_str(), store->GetInt(key), 0, std::numeric_limits<int>::max());
    }
}

void InitScript::PurchaseSucceded() {
    AddGems(waitedPurchaseGems);
    // Cleared after crediting, so a second call adds 0 instead of the same gems again.
    waitedPurchaseGems = 0;
}
