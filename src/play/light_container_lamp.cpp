// LightContainerLamp: the lightning from a lamp to the launch slot.

#include "play/light_container_lamp.h"

#include <cmath>

#include "board/square.h"
#include "engine/core/engine.h"
#include "engine/render/camera.h"
#include "engine/render/particle_burst.h"
#include "engine/render/renderer.h"
#include "engine/ui/rect_transform.h"

// Looks up only what is still unset, so repeated calls are cheap and references set beforehand are
// kept.
void LightContainerLamp::Find() {
    if (!ps) {
        std::vector<eng::ParticleBurst*> bursts;
        for (size_t i = 0; i < object().ChildCount(); ++i) object().Child(i)->GetAllInChildren(bursts, true);
        if (!bursts.empty()) ps = bursts.front();
    }
    if (!catapult) catapult = engine().Find(Square::kLaunchSlot);
}

void LightContainerLamp::Start() {
    Find();
}

void LightContainerLamp::OnEnable() {
    Find();
    // Aimed before the effect plays, so it does not start at the old place or angle.
    Aim();
    if (eng::ParticleBurst* p = ps.Get()) p->Play();
    // Set even without an effect; the next Update then hides the object.
    played_ = true;
}

void LightContainerLamp::Update() {
    Aim();
    const eng::ParticleBurst* p = ps.Get();
    if (played_ && (!p || !p->IsPlaying())) {
        played_ = false;
        object().SetActive(false);
    }
}

void LightContainerLamp::Aim() {
    const eng::RectTransform* from = source.Get();
    const eng::Renderer* renderer = engine().Get<eng::Renderer>();
    const eng::Camera* camera = eng::Camera::Main(engine());
    // Without a lamp widget the position stays as it is, but the turn below still happens.
    if (from && renderer && camera) {
        const eng::Rect r = from->ScreenRect();
        if (r.w > 0 && r.h > 0)
            object().SetPosition(
                camera->ScreenToWorld({r.x + r.w / 2, r.y + r.h / 2}, renderer->ScreenSize()));
    }
    if (const eng::Object* target = catapult.Get()) {
        const eng::Vec2 d = target->Position() - object().Position();
        // atan2 measures from the x axis, so 90 degrees come off to point the up axis: a target
        // straight above gives 90 - 90 = 0. At zero distance there is no direction and the old
        // rotation stays.
        if (d.x != 0 || d.y != 0) object().SetRotation(std::atan2(d.y, d.x) * 57.2957795f - 90.0f);
    }
}
