#pragma once
// The full-screen advert the local ad network plays: a "house ad" for the game's own features drawn over
// everything, with a countdown and a close button. For "video" the close button appears after
// kVideoSkipSeconds (closing before the end is a skip); for "rewardedVideo" only when the countdown has
// run out. The game's audio is paused while the advert is up. Real time drives the countdown, so a
// paused game does not stop it.

#include <functional>
#include <string>

#include "engine/core/component.h"
#include "engine/core/handle.h"
#include "platform/config/platform_config.h"

namespace eng {
class Object;
class Text;
class Button;
}  // namespace eng

namespace plat {

class AdOverlay : public eng::Component {
public:
    static constexpr float kVideoSeconds = 15.0f;
    static constexpr float kRewardedSeconds = 20.0f;
    static constexpr float kVideoSkipSeconds = 5.0f;

    // Starts the advert of `placement`; `ended` is called once with the result when the player closes it
    // (or Failed if the overlay is destroyed first). False when an advert is already up.
    bool Play(const std::string& placement, std::function<void(AdResult)> ended);
    bool Playing() const { return playing_; }
    // Whole seconds left on the countdown (0 once it has run out).
    int SecondsLeft() const;
    // Whether the close button is showing.
    bool CloseVisible() const;
    // Closes the advert as the close button does (nothing while the button is hidden).
    void Close();

    void Awake() override;
    void Update() override;
    void OnDestroy() override;

private:
    void End(AdResult result);
    void SetAudioPaused(bool paused);

    eng::Ref<eng::Object> root_;
    eng::Ref<eng::Object> close_;
    eng::Ref<eng::Text> countdown_;
    eng::Ref<eng::Text> headline_;
    std::function<void(AdResult)> ended_;
    bool playing_ = false;
    bool rewarded_ = false;
    bool pausedAudio_ = false;
    float elapsed_ = 0;
    float duration_ = 0;
    float closeAfter_ = 0;
};

// Makes the overlay's canvas (above every other canvas, kept across scene loads), hidden.
AdOverlay* CreateAdOverlay(eng::Engine& engine);

}  // namespace plat
