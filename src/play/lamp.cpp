// Lamp: filling, lighting up and using a power-up lamp.

#include "play/lamp.h"

#include <algorithm>
#include <iterator>

#include "board/ball.h"
#include "board/level_data.h"
#include "board/square.h"
#include "engine/anim/animator.h"
#include "engine/base/log.h"
#include "engine/core/engine.h"
#include "engine/ui/image.h"
#include "play/game_event.h"
#include "play/mainscript.h"
#include "sound/sound_base.h"

namespace {
constexpr const char* kPlayTrigger = "Play";
// While full, the lamp flashes again with a chance of 1 in 100 per frame.
constexpr int kFlashDrawTop = 100;
constexpr int kFlashDrawHit = 1;
}  // namespace

void Lamp::SetGauge(float value) {
    // Fifteen steps of 0.0666667 add up to slightly more than 1, and the clamp cuts that to
    // exactly 1. The tests `gauge_ == 1` and `gauge_ != 1` elsewhere in this class rely on it.
    gauge_ = std::clamp(value, 0.0f, 1.0f);
    if (eng::Image* image = fillRect.Get()) image->fillAmount = gauge_;
}

void Lamp::Awake() {
    if (eng::Image* image = fillRect.Get()) {
        gaugeRest_ = image->object().LocalPosition();
        gaugeRestKnown_ = true;
    }
}

void Lamp::Start() {
    SetGauge(0);
    if (eng::Object* l = light.Get()) l->SetActive(false);
    if (eng::Object* l = lightningEffect.Get()) l->SetActive(false);
    if (static_cast<int>(colorLamp) == 0) eng::Log::Error("lamp's color not defined");
}

void Lamp::OnEnable() {
    // Listens only while enabled, so a lamp that Update has hidden no longer fills. OnDisable must
    // remove the same method that is added here.
    Ball::OnBallDestroyed.Add(this, &Lamp::Fill);
}

void Lamp::OnDisable() {
    Ball::OnBallDestroyed.Remove(this, &Lamp::Fill);
}

void Lamp::Fill(ItemColor color) {
    // A full lamp stops here, so the sound and the light below belong to the one bubble that
    // completes the gauge.
    if (color != colorLamp || gauge_ >= 1) return;
    const GameState state = GameEvent::Status();
    if (state != GameState::BlockedGame && state != GameState::Playing) return;
    SetGauge(gauge_ + kFillStep);
    if (gauge_ != 1) return;
    sounds::Play(&SoundBase::powerup_fill);
    FireTrigger();
    if (eng::Object* l = light.Get()) l->SetActive(true);
}

void Lamp::Update() {
    // The table is indexed from power-up value 1: value 3 reads entry 2. A value outside the table
    // leaves the lamp visible.
    const int index = static_cast<int>(powerup) - 1;
    if (index >= 0 && index < static_cast<int>(LevelData::powerups.size()) &&
        LevelData::powerups[index] == 0) {
        object().SetActive(false);
        return;
    }
    if (gauge_ >= 1 && engine().random().Range(0, kFlashDrawTop) == kFlashDrawHit) FireTrigger();
}

void Lamp::OnClick() {
    const mainscript* session = mainscript::Instance.Get();
    const eng::Object* slot = session ? session->boxCatapult.Get() : nullptr;
    const Square* launch = slot ? slot->Get<Square>() : nullptr;
    Ball* launching = launch ? launch->Busy() : nullptr;
    // Stored before the checks below, so a tap that is turned down still replaces the bubble and
    // colour of the previous tap.
    ball = launching;
    clickedLampColor = colorLamp;
    if (!launching || gauge_ != 1 || GameEvent::Status() != GameState::Playing) return;
    if (launching->PowerUp() != Powerups::NONE || launching->colorBoost) return;
    if (eng::Object* l = light.Get()) l->SetActive(false);
    sounds::PlayRandom(&SoundBase::powerup_click);
    if (eng::Object* l = lightningEffect.Get()) l->SetActive(true);
    // Must start before or after ApplyPower without waiting for it: the gauge empties at once,
    // while the picture's position is put back 1.5 seconds later.
    StartRoutine(GaugeReturn());
    ApplyPower();
}

void Lamp::ApplyPower() {
    // A second call does nothing, because the first one leaves the gauge at 0. For the same reason
    // the gauge may be emptied only after this test.
    if (!ball || gauge_ != 1 || clickedLampColor != colorLamp) return;
    if (mainscript* session = mainscript::Instance.Get()) session->SetPower(powerup);
    SetGauge(0);
}

eng::Routine Lamp::GaugeReturn() {
    co_await eng::Seconds(kGaugeReturn);
    // Without a position recorded in Awake the picture stays where it is instead of jumping to the
    // zero default.
    if (eng::Image* image = fillRect.Get(); image && gaugeRestKnown_)
        image->object().SetLocalPosition(gaugeRest_);
}

void Lamp::FireTrigger() {
    if (eng::Animator* a = anim.Get()) a->SetTrigger(kPlayTrigger);
}
