#include "play/pots.h"

#include <map>

#include "board/ball.h"
#include "engine/core/engine.h"
#include "engine/physics/rigidbody.h"
#include "play/session_sounds.h"

namespace {
// The sound limit rule: a clip that started this recently is not started again.
constexpr double kSoundLimit = 0.01;

// `player` is the pot that asks; a clip started by a pot that no longer exists (an earlier scene) does
// not hold back the next one.
void PlayLimited(Pot& player, const std::string& clip) {
    struct Started {
        eng::Ref<Pot> by;
        double at = 0;
    };
    static std::map<std::string, Started> playing;
    const double now = player.engine().clock().Time();
    if (auto it = playing.find(clip);
        it != playing.end() && it->second.by && now - it->second.at < kSoundLimit)
        return;
    playing[clip] = Started{eng::Ref<Pot>(&player), now};
    session_sounds::Play(player.engine(), clip);
}
}  // namespace

void Pot::OnTriggerEnter(const eng::Contact& contact) {
    Catch(contact.other.Get());
}

void Pot::OnCollisionEnter(const eng::Contact& contact) {
    Catch(contact.other.Get());
}

bool Pot::Catch(eng::Object* other) {
    if (!other || other->Name().find("ball") == std::string::npos) return false;
    Ball* ball = Ball::Of(other);
    if (!ball || !ball->falling || ball->destroyStarted) return false;
    PlayLimited(*this, catchSound);
    ball->PowerUp(Powerups::NONE);
    ball->destroy(true);
    if (eng::Rigidbody* body = other->Get<eng::Rigidbody>()) {
        body->SetKinematic(true);
        body->SetVelocity({0, 0});
    }
    return true;
}
