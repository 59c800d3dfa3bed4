/*
 * Hands out hidden pop effects and makes another when none is hidden, so hiding an effect is all
 * it takes to give it back. Awake publishes the pool through the static handle, Start fills it,
 * and GetPooledObject works through that handle. A caller must show its effect before asking for
 * the next one, or it gets the same one again.
 */
#include "board/pop_effect_pool.h"

#include "board/pop_effect_pool_color.h"
#include "engine/base/log.h"
#include "engine/core/engine.h"

eng::Ref<BubbleExplosionObjectPool> BubbleExplosionObjectPool::instance;

void BubbleExplosionObjectPool::Awake() {
    instance = this;
}

void BubbleExplosionObjectPool::Start() {
    if (amountToPool < 0) {
        eng::Log::Error("The pop effect pool was given a negative size ({}); it starts empty", amountToPool);
        return;
    }
    // Stops at the first failure, so a missing template is logged once and not for each effect.
    for (int i = 0; i < amountToPool; ++i)
        if (!AddNewObject()) return;
}

void BubbleExplosionObjectPool::OnDestroy() {
    // A newer pool may have taken over the handle, which must then stay.
    if (instance.Get() == this) instance = nullptr;
}

eng::Object* BubbleExplosionObjectPool::GetPooledObject() {
    BubbleExplosionObjectPool* pool = instance.Get();
    if (!pool) return nullptr;
    if (eng::Object* hidden = pool->FirstHidden()) return hidden;
    eng::Object* made = pool->AddNewObject();
    // Made hidden like every pooled effect; the caller shows it.
    return made;
}

void BubbleExplosionObjectPool::SetColor(eng::Object* visual, ItemColor color) {
    if (!visual) return;
    if (BubbleExplosionColor* colors = visual->GetInChildren<BubbleExplosionColor>(true))
        colors->SetColor(color);
}

eng::Object* BubbleExplosionObjectPool::AddNewObject() {
    eng::Engine& e = engine();
    if (!e.HasTemplate(objectToPool)) {
        eng::Log::Error("Pop effect template \"{}\" is not registered; register it with the game scene",
                        objectToPool);
        return nullptr;
    }
    eng::Object* effect = e.Instantiate(objectToPool, object().Position(), 0, &object());
    if (!effect) return nullptr;
    effect->SetActive(false);
    pooledObjects.emplace_back(effect);
    return effect;
}

eng::Object* BubbleExplosionObjectPool::FirstHidden() const {
    for (const eng::Ref<eng::Object>& entry : pooledObjects) {
        // Null or dying entries are skipped but keep their place in the list.
        eng::Object* effect = entry.Get();
        if (effect && !effect->ActiveSelf() && !effect->Destroying()) return effect;
    }
    return nullptr;
}
