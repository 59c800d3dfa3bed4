#pragma once
// ShopInitializer: watches, once a frame from its start, whether the purchase service's listener is in
// place (the game's purchase delivery); isInitialized turns true when it is and the watch ends.

#include "engine/core/component.h"
#include "engine/core/routine.h"

class ShopInitializer : public eng::Component {
public:
    bool isInitialized = false;

    void Start() override;

private:
    eng::Routine Watch();
};
