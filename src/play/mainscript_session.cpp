// mainscript: the session's frame checks (end of the level, stars, progress), the combo sounds, the
// camera size and the utility timer.

#include <cmath>

#include "board/level_data.h"
#include "engine/core/engine.h"
#include "engine/input/input.h"
#include "engine/render/camera.h"
#include "engine/render/view.h"
#include "play/game_event.h"
#include "play/mainscript.h"
#include "play/progress_bar_script.h"
#include "sound/sound_base.h"

namespace {
// The combo clip played for the n-th consecutive matching shot is min(n, 5) - 1; from the sixth on the
// fourth clip sounds as well.
constexpr int kComboClips = 5;
constexpr int kComboExtraClip = 3;
// Camera sizes: r below kWideRatio uses kWideSize, otherwise kTallSize, both scaled by r / kBaseRatio.
constexpr float kWideRatio = 1.35f;
constexpr float kBaseRatio = 1.78f;
constexpr float kWideSize = 9.0f;
constexpr float kTallSize = 7.5f;
}  // namespace

void mainscript::ComboCount(int value) {
    _ComboCount = value;
    if (value <= 0) return;
    const int clip = value < kComboClips ? value - 1 : kComboClips - 1;
    sounds::PlayFrom(&SoundBase::combo, static_cast<size_t>(clip));
    if (value > kComboClips) sounds::PlayFrom(&SoundBase::combo, kComboExtraClip);
}

void mainscript::CheckEndOfLevel() {
    const GameState state = GameEvent::Status();
    const bool complete = LevelData::CheckTargetComplete();
    if (complete && (state == GameState::Playing || state == GameState::BlockedGame)) {
        GameEvent::SetStatus(GameState::WinProccess);
        return;
    }
    // Running out of moves is noticed only between turns, so the last shot can still win the level.
    if (state == GameState::Playing && !block && LevelData::LimitAmount() <= 0 && !newBall && !complete)
        GameEvent::SetStatus(GameState::OutOfMoves);
}

void mainscript::UpdateProgress() {
    const int star3 = LevelData::star3;
    const float fraction = star3 > 0 ? static_cast<float>(score) / static_cast<float>(star3) : 1.0f;
    if (ProgressBarScript* bar = ProgressBarScript::Instance.Get()) bar->UpdateDisplay(fraction);
    UpdateStars();
    const int thresholds[3] = {LevelData::star1, LevelData::star2, LevelData::star3};
    for (int i = 0; i < 3; ++i)
        if (eng::Object* star = starsObject[i].Get(); star && score >= thresholds[i] && !star->ActiveSelf())
            star->SetActive(true);
}

float mainscript::GameCameraSize(float screenWidth, float screenHeight) {
    if (screenWidth <= 0 || screenHeight <= 0) return kTallSize;
    const float r = std::round(screenHeight / screenWidth * 100.0f) / 100.0f;
    return (r < kWideRatio ? kWideSize : kTallSize) * r / kBaseRatio;
}

void mainscript::SetupGameCamera() {
    eng::Camera* camera = eng::Camera::Main(engine());
    if (!camera) return;
    eng::Vec2 screen{540, 960};
    if (const eng::Input* input = engine().Get<eng::Input>())
        screen = {static_cast<float>(input->ScreenWidth()), static_cast<float>(input->ScreenHeight())};
    // A letterboxing camera shows its own shape whatever the screen: that shape is what is sized.
    if (camera->aspect > 0) {
        const eng::Rect shown = eng::LetterboxViewport(screen, camera->aspect);
        screen = {shown.w, shown.h};
    }
    camera->orthographicSize = GameCameraSize(screen.x, screen.y);
}

eng::Routine mainscript::ExtraTimer(float sec, bool dowhile, Callback callback) {
    if (dowhile) {
        if (callback) callback();
        co_await eng::Seconds(sec);
        co_return;
    }
    co_await eng::Seconds(sec);
    if (callback) callback();
}
