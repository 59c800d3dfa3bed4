/*
 * Lays out a full-screen advert once and replays it on demand. Awake builds the widgets and leaves
 * them hidden, Play resets the state of one run and shows them, and Update advances the time and
 * reveals the close button. Close and OnDestroy both go through End, which hides the advert,
 * resumes the audio and hands the result to the callback stored by Play. The playing_ flag gates
 * this cycle, so calls that arrive between runs do nothing.
 */
#include "platform/ads/ad_overlay.h"

#include <algorithm>
#include <cmath>

#include "engine/audio/audio_system.h"
#include "engine/core/engine.h"
#include "engine/ui/button.h"
#include "engine/ui/canvas.h"
#include "engine/ui/image.h"
#include "engine/ui/text.h"

namespace plat {
namespace {

constexpr int kOverlaySortingOrder = 1000;
constexpr eng::Color kInk = eng::Color::Hex(0x5a2a82);

eng::Text* AddText(eng::Object* parent, const char* name, const std::string& text, float size, eng::Vec2 at,
                   eng::Vec2 box, eng::Color colour = eng::Color::White()) {
    eng::Object* o = eng::CreateWidget(parent, name, eng::RectLayout::Fixed(box, {0.5f, 0}), at);
    auto* t = o->Add<eng::Text>(text, size, colour);
    t->shrinkToFit = true;
    return t;
}

eng::Object* AddArt(eng::Object* parent, const char* art, eng::Vec2 at, float size) {
    eng::Object* o = eng::CreateWidget(parent, art, eng::RectLayout::Fixed({size, size}, {0.5f, 0}), at);
    o->Add<eng::Image>(art)->preserveAspect = true;
    return o;
}

}  // namespace

AdOverlay* CreateAdOverlay(eng::Engine& engine) {
    eng::Canvas* canvas = eng::CreateCanvas(engine, "AdOverlay", kOverlaySortingOrder);
    engine.KeepAcrossLoads(&canvas->object());
    return canvas->object().Add<AdOverlay>();
}

// Builds the whole widget tree up front, so Play only has to change texts and visibility. Play
// refuses to start until this has set root_.
void AdOverlay::Awake() {
    eng::Object* root = eng::CreateWidget(&object(), "Advert", eng::RectLayout::Stretch());
    // The backdrop takes every touch, so nothing under the advert can be pressed.
    root->Add<eng::Image>("ad_house_background");

    eng::Object* card =
        eng::CreateWidget(root, "Card", eng::RectLayout::Fixed({640, 900}, {0.5f, 0}, {0.5f, 0}), {0, 190});
    card->Add<eng::Image>("panel")->Sliced(0.25f, 60);
    AddText(card, "Title", "Pomelia", 96, {0, 110}, {560, 120}, kInk)->Outline(eng::Color::White(), 6);
    headline_ =
        AddText(card, "Headline", "Free the pets!", 48, {0, 200}, {560, 70}, eng::Color::Hex(0xd8327f));
    const char* balls[] = {"ball_red", "ball_yellow", "ball_green", "ball_blue", "ball_violet"};
    // The five pictures sit 110 apart and centred: x runs -220, -110, 0, 110, 220.
    for (int i = 0; i < 5; ++i) AddArt(card, balls[i], {-220.0f + 110.0f * i, 300}, 96);
    AddArt(card, "cub_green", {0, 440}, 180);
    AddText(card, "Line1", "Pop bubbles and match three", 36, {0, 560}, {560, 50}, kInk);
    const char* powers[] = {"power_fire", "power_grow", "power_water", "power_triple"};
    // Four pictures, 120 apart, have no middle one: x runs -180, -60, 60, 180.
    for (int i = 0; i < 4; ++i) AddArt(card, powers[i], {-180.0f + 120.0f * i, 640}, 96);
    AddText(card, "Line2", "Blast, grow, wash and triple-shot!", 34, {0, 760}, {560, 50}, kInk);
    AddArt(card, "star", {-120, 840}, 70);
    AddArt(card, "star", {0, 830}, 84);
    AddArt(card, "star", {120, 840}, 70);

    eng::Object* badge =
        eng::CreateWidget(root, "Badge", eng::RectLayout::Fixed({260, 70}, {0, 0}, {0, 0}), {24, 40});
    badge->Add<eng::Image>("ui_pill", eng::Color::Hex(0x000000, 0.45f));
    eng::Object* count = eng::CreateWidget(badge, "Countdown", eng::RectLayout::Stretch(6));
    countdown_ = count->Add<eng::Text>("", 40, eng::Color::White());
    countdown_->shrinkToFit = true;

    eng::Object* close =
        eng::CreateWidget(root, "Close", eng::RectLayout::Fixed({96, 96}, {1, 0}, {1, 0}), {-24, 28});
    close->Add<eng::Image>("ad_close");
    close->Add<eng::Button>()->AddListener([this] { Close(); });
    root_ = root;
    close_ = close;
    close->SetActive(false);
    root->SetActive(false);
}

// Every placement other than "video" is treated as rewarded. When it returns false, `ended` is
// dropped without being called and the running advert is untouched.
bool AdOverlay::Play(const std::string& placement, std::function<void(AdResult)> ended) {
    if (playing_ || !root_) return false;
    rewarded_ = placement != "video";
    duration_ = rewarded_ ? kRewardedSeconds : kVideoSeconds;
    // A rewarded advert can be closed only at its full 20 seconds, a video from second 5 of 15.
    closeAfter_ = rewarded_ ? duration_ : kVideoSkipSeconds;
    elapsed_ = 0;
    ended_ = std::move(ended);
    playing_ = true;
    headline_->text = rewarded_ ? "Watch to the end for a reward" : "Free the pets!";
    // End hides only the root, so the button still carries its active flag from the previous run
    // and has to be hidden again here.
    close_->SetActive(false);
    root_->SetActive(true);
    // Needs playing_ and duration_ set above, because SecondsLeft gives 0 while nothing plays.
    // Without this line the text of the previous run would stay until the next Update.
    countdown_->text = std::to_string(SecondsLeft());
    SetAudioPaused(true);
    return true;
}

int AdOverlay::SecondsLeft() const {
    if (!playing_) return 0;
    // Rounding up keeps the last second on screen until it is over: 14.8 seconds left shows 15,
    // and 0.1 shows 1. The clamp keeps a late frame from going below 0.
    return static_cast<int>(std::ceil(std::max(0.0f, duration_ - elapsed_)));
}

bool AdOverlay::CloseVisible() const {
    return playing_ && close_ && close_->ActiveSelf();
}

void AdOverlay::Close() {
    if (!CloseVisible()) return;
    // With a video, closing at 6 seconds gives Skipped and at 15 or later Finished. A rewarded
    // advert shows its button only once duration_ is reached, so closing it gives Finished.
    End(elapsed_ >= duration_ ? AdResult::Finished : AdResult::Skipped);
}

void AdOverlay::Update() {
    if (!playing_) return;
    elapsed_ += engine().clock().UnscaledDeltaTime();
    int left = SecondsLeft();
    countdown_->text = left > 0 ? std::to_string(left) : (rewarded_ ? "Reward earned" : "");
    if (elapsed_ >= closeAfter_ && !close_->ActiveSelf()) close_->SetActive(true);
}

void AdOverlay::End(AdResult result) {
    playing_ = false;
    if (root_) root_->SetActive(false);
    SetAudioPaused(false);
    // The callback is moved out and the state cleared before the call, so the callback may start
    // another advert with Play without its new ended_ being wiped afterwards.
    auto ended = std::move(ended_);
    ended_ = nullptr;
    if (ended) ended(result);
}

void AdOverlay::OnDestroy() {
    if (playing_) End(AdResult::Failed);
}

// pausedAudio_ records that the pause was set here. Resuming acts only when it is set, so audio
// that was already paused when the advert began stays paused after it.
void AdOverlay::SetAudioPaused(bool paused) {
    auto* audio = engine().Get<eng::AudioSystem>();
    if (!audio) return;
    if (paused) {
        pausedAudio_ = !audio->Paused();  // leave a pause the game made itself alone
        if (pausedAudio_) audio->SetPaused(true);
    } else if (pausedAudio_) {
        audio->SetPaused(false);
        pausedAudio_ = false;
    }
}

}  // namespace plat
