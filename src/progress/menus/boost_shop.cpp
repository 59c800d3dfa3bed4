// BoostShop: offering one boost for gems.

#include "progress/menus/boost_shop.h"

#include <fmt/format.h>

#include "engine/base/log.h"
#include "engine/core/engine.h"
#include "engine/ui/image.h"
#include "engine/ui/text.h"
#include "progress/init_script.h"
#include "progress/menus/menu_manager.h"
#include "progress/menus/popup_motion.h"
#include "sound/sound_base.h"

namespace {
size_t IndexOf(BoostType kind) {
    return static_cast<size_t>(kind);
}
}  // namespace

void BoostShop::SetBoost(BoostType kind, std::function<void(int)> callback) {
    const size_t i = IndexOf(kind);
    // The cast to size_t would turn a negative kind into a huge index, so this one comparison
    // rejects values on both sides of the tables.
    if (i >= prices.size()) {
        eng::Log::Error("The boost popup has no offer for boost kind {}; it stays closed.",
                        static_cast<int>(kind));
        return;
    }
    sounds::Play(&SoundBase::click);
    boostType = kind;
    popup_motion::Open(object());
    if (eng::Image* picture = icon.Get()) {
        picture->art = icons[i];
        picture->preserveAspect = true;
    }
    if (eng::Text* t = title.Get()) t->text = titles[i];
    if (eng::Text* t = description.Get()) t->text = descriptions[i];
    if (eng::Text* t = price.Get()) t->text = fmt::format("{}", prices[i]);
    buySuccess = std::move(callback);
}

void BoostShop::BuyBoost() {
    sounds::Play(&SoundBase::click);
    const size_t i = IndexOf(boostType);
    // boostType is a public field that can change without SetBoost, so its index is checked again
    // before the price is read.
    if (i >= prices.size()) return;
    // Exactly enough counts: 30 gems buy a boost priced 30. The balance is only read here.
    if (InitScript::Gems >= prices[i]) {
        // Taken out first: the callback may open this popup again with a new offer.
        std::function<void(int)> pay = std::move(buySuccess);
        // A moved-from std::function has no specified content, so it is cleared explicitly; a
        // second press during the closing motion then finds no callback and pays nothing.
        buySuccess = nullptr;
        if (pay) pay(prices[i]);
        popup_motion::Close(*this);
        return;
    }
    // buySuccess is kept, so the same offer can still be bought after a visit to the gem shop.
    MenuManager::OpenGemShop();
}

void BoostShop::CloseMenu() {
    buySuccess = nullptr;
    popup_motion::Close(*this);
}
