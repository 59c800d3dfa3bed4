/*
 * Translates game states and launches into animator parameters. Both listeners are added on enable
 * and removed on disable, and each does nothing when there is no animator.
 */
#include "play/char_anim.h"

#include "board/ball.h"
#include "engine/anim/animator.h"
#include "engine/core/object.h"
#include "play/game_event.h"

void CharAnim::Awake() {
    // An animator assigned beforehand is kept.
    if (!anim) anim = object().Get<eng::Animator>();
}

void CharAnim::OnEnable() {
    GameEvent::OnStatus.Add(this, &CharAnim::OnStatus);
    Ball::OnThrew.Add(this, &CharAnim::OnThrew);
}

void CharAnim::OnDisable() {
    GameEvent::OnStatus.Remove(this, &CharAnim::OnStatus);
    Ball::OnThrew.Remove(this, &CharAnim::OnThrew);
}

void CharAnim::OnStatus(GameState state) {
    eng::Animator* a = anim.Get();
    if (!a) return;
    switch (state) {
        case GameState::Playing:
            // The flag is written only when it is clear, so returning to Playing does not set it
            // again.
            if (!a->GetBool(kIdle)) a->SetBool(kIdle, true);
            break;
        case GameState::OutOfMoves:
            a->SetBool(kIdle, false);
            break;
        case GameState::WinBanner:
            a->SetTrigger(kWin);
            break;
        // Other states leave the animator as it was.
        default:
            break;
    }
}

void CharAnim::OnThrew() {
    if (eng::Animator* a = anim.Get()) a->SetTrigger(kThrow);
}
