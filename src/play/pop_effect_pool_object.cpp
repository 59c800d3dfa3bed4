/*
 * Replays the particles on each showing and deactivates the object once its time is up.
 */
#include "play/pop_effect_pool_object.h"

#include <vector>

#include "engine/core/engine.h"
#include "engine/render/particle_burst.h"

void BubbleExplosionPoolObject::OnEnable() {
    shownAt_ = engine().clock().Time();
    std::vector<eng::ParticleBurst*> bursts;
    object().GetAllInChildren(bursts);
    for (eng::ParticleBurst* burst : bursts) {
        burst->Clear();
        burst->Play();
    }
}

void BubbleExplosionPoolObject::Update() {
    // The tolerance lets a frame that lands a rounding error short of `sec` still hide the effect.
    if (engine().clock().Time() - shownAt_ >= sec - 1e-6) Hide();
}

void BubbleExplosionPoolObject::Hide() {
    object().SetActive(false);
}
