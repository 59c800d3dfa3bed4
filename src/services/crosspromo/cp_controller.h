#pragma once
// CPController: what the cross-promotion's notifications do. Widget taps open the confirmation window
// (or, with direct show, the game's store page at once); the window's answers and the widget's refresh
// move on to the next game. Moving on is queued and run one action per frame, never inside the
// notification that asked for it. Unknown notifications are logged as "Unhandled event: " + name.

#include <deque>
#include <functional>
#include <string>

#include "services/crosspromo/cp_game.h"
#include "services/crosspromo/cp_kit.h"

namespace CrossPromotion {

class CPApplication;

class CPController : public ControllerOf<CPApplication> {
public:
    // Actions waiting for a frame; one runs per frame.
    std::deque<std::function<void()>> queue;

    void OnNotification(const std::string& event, eng::Object* target, const NotificationData& data) override;
    // Opens `game`'s store page (the current game when null) through the platform's link opener; a game
    // without a usable package identifier opens nothing (logged).
    void OpenUrl(GamePtr game = nullptr);
    // Queues the model's PrepareNextAdvertisement for a coming frame.
    void PrepareNextAdvertisement();

    void Update() override;

private:
    GamePtr CurrentGame() const;
};

}  // namespace CrossPromotion
