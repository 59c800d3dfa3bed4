// Boost: using, buying and showing one boost of the boost buttons.

#include "play/boost.h"

#include "board/ball.h"
#include "board/square.h"
#include "engine/core/engine.h"
#include "play/boost_variables.h"
#include "play/game_event.h"
#include "play/mainscript.h"
#include "progress/init_script.h"
#include "progress/menus/boost_shop.h"
#include "progress/menus/menu_manager.h"
#include "sound/sound_base.h"

namespace {
// The bubble held by the launch slot of the session, or nullptr.
Ball* LaunchBubble(const mainscript& session) {
    // The bubble is looked up through the slot's Square on each call, so the result follows
    // whatever the slot holds now; a missing slot object or Square gives nullptr.
    const eng::Object* slot = session.boxCatapult.Get();
    const Square* launch = slot ? slot->Get<Square>() : nullptr;
    return launch ? launch->Busy() : nullptr;
}

// Hands out the address of the static counter so that UseBoostIfOwned can test and lower it in
// place. A value outside the three kinds gives nullptr, which counts there as no stock.
int* StockOf(BoostType kind) {
    switch (kind) {
        case BoostType::ExtraSwitchBallsBoost:
            return &InitScript::ExtraSwitchBallsBoost;
        case BoostType::ColorBallBoost:
            return &InitScript::ColorBallBoost;
        case BoostType::AimBoost:
            return &InitScript::AimBoost;
    }
    return nullptr;
}
}  // namespace

void Boost::OnClickBoost() {
    SetBoost(boostType);
}

void Boost::SetBoost(BoostType kind) {
    // Without a session these conditions are skipped, and a press goes straight on to the stock or
    // the popup.
    if (const mainscript* session = mainscript::Instance.Get()) {
        const GameState state = GameEvent::Status();
        if (state != GameState::Playing && state != GameState::PlayMenu) return;
        // The tick doubles as the "already active" mark: refusing here keeps a second press from
        // taking another boost from the stock.
        if (check && check->ActiveSelf()) return;
        const Ball* launching = session->lauchingBall.Get();
        if (launching && launching->PowerUp() != Powerups::NONE) return;
    }
    sounds::Play(&SoundBase::click);
    if (UseBoostIfOwned(kind)) return;
    MenuManager* menus = MenuManager::Instance.Get();
    eng::Object* popup = menus ? menus->MenuBoostShop.Get() : nullptr;
    BoostShop* shop = popup ? popup->Get<BoostShop>() : nullptr;
    if (!shop) return;
    // The popup calls back later, when this button may be gone; the reference lets the callback
    // return before any gems are spent.
    const eng::Ref<Boost> self(this);
    shop->SetBoost(kind, [self, kind](int price) {
        Boost* button = self.Get();
        if (!button) return;
        // Payment comes first, then the effect. SpendBoost is called directly, not through
        // UseBoostIfOwned, so the stock count stays untouched.
        button->BuyBoost(kind, 1, price);
        if (MenuManager* m = MenuManager::Instance.Get()) m->ShowPurchased(kind);
        button->SpendBoost(kind);
    });
}

bool Boost::UseBoostIfOwned(BoostType kind) {
    int* stock = StockOf(kind);
    // A stock of 1 passes and drops to 0; the next press fails here and SetBoost goes on to the
    // popup.
    if (!stock || *stock < 1) return false;
    *stock -= 1;
    SpendBoost(kind);
    return true;
}

void Boost::SpendBoost(BoostType kind) {
    if (InitScript* inventory = InitScript::Instance.Get()) inventory->BoostActivated = true;
    mainscript* session = mainscript::Instance.Get();
    switch (kind) {
        case BoostType::AimBoost:
            BoostVariables::AimBoost = true;
            if (session)
                if (const eng::Object* slot = session->boxCatapult.Get())
                    if (const Square* launch = slot->Get<Square>())
                        if (eng::Object* effect = launch->aim_boost_effect.Get()) effect->SetActive(true);
            break;
        case BoostType::ExtraSwitchBallsBoost:
            BoostVariables::ExtraSwitchBallsBoost = true;
            break;
        // This kind sets no flag in BoostVariables; its effect lives on the bubble itself.
        case BoostType::ColorBallBoost:
            if (session)
                if (Ball* ball = LaunchBubble(*session)) ball->SetBoost(BoostType::ColorBallBoost);
            break;
    }
    ShowCheck(true);
    // Zero means not registered. The test keeps the button to one registration, which the single
    // Remove in DisableCheck then undoes.
    if (kind == BoostType::ColorBallBoost && threwListener_ == 0)
        threwListener_ = Ball::OnThrew.Add(this, &Boost::DisableCheck);
}

void Boost::BuyBoost(BoostType, int, int price) {
    InitScript::SpendGems(price);
}

void Boost::CheckBoost() {
    // Starts from a hidden tick and no listener, then rebuilds the tick from the two level flags.
    DisableCheck();
    if ((boostType == BoostType::ExtraSwitchBallsBoost && BoostVariables::ExtraSwitchBallsBoost) ||
        (boostType == BoostType::AimBoost && BoostVariables::AimBoost))
        ShowCheck(true);
}

void Boost::DisableCheck() {
    ShowCheck(false);
    if (threwListener_ != 0) {
        Ball::OnThrew.Remove(threwListener_);
        threwListener_ = 0;
    }
}

void Boost::OnEnable() {
    CheckBoost();
}

void Boost::OnDisable() {
    // The tick is left as it is, since OnEnable works it out again.
    if (threwListener_ != 0) {
        Ball::OnThrew.Remove(threwListener_);
        threwListener_ = 0;
    }
}

void Boost::ShowCheck(bool on) {
    if (eng::Object* tick = check.Get()) tick->SetActive(on);
}
