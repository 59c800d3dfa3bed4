#pragma once
// CPApplication: the cross-promotion module of a run, on the object "CrossPromotion" kept across scene
// loads, with its model, view and controller on the child objects "Model", "View" and "Controller".
// The model downloads the catalogue when it starts (with the first frame after Ensure).

#include "services/crosspromo/cp_controller.h"
#include "services/crosspromo/cp_kit.h"
#include "services/crosspromo/cp_model.h"
#include "services/crosspromo/cp_view.h"

namespace eng {
class Engine;
}

namespace CrossPromotion {

class CPApplication : public BaseApplication {
public:
    static constexpr const char* kObjectName = "CrossPromotion";

    // The run's module (nullptr before Ensure).
    static CPApplication* Live();
    // Makes the module once, addresses from the platform configuration (a second call returns the first).
    static CPApplication& Ensure(eng::Engine& engine);

    CPModel* Model() const { return dynamic_cast<CPModel*>(model.Get()); }
    CPView* View() const { return dynamic_cast<CPView*>(view.Get()); }
    CPController* Controller() const { return dynamic_cast<CPController*>(controller.Get()); }
};

// Marks a scene's widget whose taps go straight to the store; it has no behaviour of its own.
class CPDirectShow : public eng::Component {};

}  // namespace CrossPromotion
