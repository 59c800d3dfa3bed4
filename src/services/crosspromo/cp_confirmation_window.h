#pragma once
// CPConfirmationWindow: asks before leaving for another game's store page. It shows the game's name,
// icon and (when not empty) description with "OK" and "Cancel"; OK posts
// "crosspromition.advertise.window_confirmed", Cancel "crosspromition.advertise.window_canceled", and
// both hide it. Each time it opens it posts "crosspromition.advertise.window_showed". The component sits
// on a holder that stays active; `window` is the shown part, hidden when created.

#include "engine/core/handle.h"
#include "services/crosspromo/cp_game.h"
#include "services/crosspromo/cp_kit.h"

namespace eng {
class Button;
class Object;
class RawImage;
class Text;
}  // namespace eng

namespace CrossPromotion {

class CPApplication;

class CPConfirmationWindow : public ViewOf<CPApplication> {
public:
    eng::Ref<eng::Object> window;
    eng::Ref<eng::Text> title;
    eng::Ref<eng::RawImage> icon;
    eng::Ref<eng::Object> advertisingLabel;
    eng::Ref<eng::Text> description;
    eng::Ref<eng::Button> okButton;
    eng::Ref<eng::Text> okButtonLabel;
    eng::Ref<eng::Button> cancelButton;
    eng::Ref<eng::Text> cancelButtonLabel;

    // Hides the window and registers with the view.
    void Start() override;
    void OnEnable() override;

    // Sets the window up for `game` (the current game when null) and opens it.
    void Show(GamePtr game = nullptr);
    void Setup(GamePtr game = nullptr);
    void Hide();
    bool Showing() const;
    // What the two buttons do: post "window_confirmed" or "window_canceled" and hide the window. The
    // back key cancels (the scene's builder hands it over from the window's menu controller).
    void Confirm();
    void Cancel();

private:
    GamePtr CurrentGame() const;
    bool started_ = false;
};

}  // namespace CrossPromotion
