#pragma once
// BubbleExplosionObjectPool: the pop effects of the game scene, made in advance and reused. One per game
// scene (instance). When it starts it makes amountToPool effects from its template, hidden. A burst asks
// for the first hidden effect; only when every effect is shown is a new one made, so a long burst
// sequence makes no new objects once the pool is large enough. The pool never shrinks; effects hide
// themselves (BubbleExplosionPoolObject) and are thereby back in the pool. Main thread only.

#include <string>
#include <vector>

#include "core/item_enums.h"
#include "engine/core/component.h"
#include "engine/core/handle.h"

namespace eng {
class Object;
}

class BubbleExplosionObjectPool : public eng::Component {
public:
    // The live pool; set when a pool is created, cleared when that pool is destroyed.
    static eng::Ref<BubbleExplosionObjectPool> instance;

    // Template of one pop effect (it carries a BubbleExplosionColor and a BubbleExplosionPoolObject).
    std::string objectToPool = "bubble_explosion";
    // Effects made when the pool starts; a negative value is an error and counts as 0.
    int amountToPool = 20;
    // Every effect made so far, in order of making, each a child of the pool's object.
    std::vector<eng::Ref<eng::Object>> pooledObjects;

    void Awake() override;
    void Start() override;
    void OnDestroy() override;

    // The first hidden effect of the live pool, in order of making, or a new one when all are shown;
    // nullptr without a live pool (or when its template is missing, with an error in the log).
    static eng::Object* GetPooledObject();
    // Colours every particle effect of `visual` after `color` (nothing for nullptr or a visual without a
    // BubbleExplosionColor).
    static void SetColor(eng::Object* visual, ItemColor color);
    // Makes one more effect from the template, hidden, appended to pooledObjects; nullptr (with an error in
    // the log) when the template is not registered.
    eng::Object* AddNewObject();

private:
    eng::Object* FirstHidden() const;
};
