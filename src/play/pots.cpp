/*
 * Trigger and collision contacts both lead to one catch routine, which filters the object, bursts
 * the bubble and then halts its body.
 */
#include "play/pots.h"

#include "board/ball.h"
#include "engine/core/engine.h"
#include "engine/physics/rigidbody.h"
#include "sound/sound_base.h"

void Pot::OnTriggerEnter(const eng::Contact& contact) {
    Catch(contact.other.Get());
}

void Pot::OnCollisionEnter(const eng::Contact& contact) {
    Catch(contact.other.Get());
}

bool Pot::Catch(eng::Object* other) {
    if (!other || other->Name().find("ball") == std::string::npos) return false;
    Ball* ball = Ball::Of(other);
    // The destroyStarted test keeps a bubble that is already bursting from being caught a second
    // time, for example when both kinds of contact report it.
    if (!ball || !ball->falling || ball->destroyStarted) return false;
    sounds::PlayLimit(&SoundBase::bubble_cannon);
    ball->PowerUp(Powerups::NONE);
    ball->destroy(true);
    if (eng::Rigidbody* body = other->Get<eng::Rigidbody>()) {
        body->SetKinematic(true);
        body->SetVelocity({0, 0});
    }
    return true;
}
