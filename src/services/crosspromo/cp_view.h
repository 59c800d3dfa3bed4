#pragma once
// CPView: where the cross-promotion's screen parts register themselves when a scene shows them: the
// widget on the map and its confirmation window. Both are held weakly: they leave with their scene.

#include "engine/core/handle.h"
#include "services/crosspromo/cp_kit.h"

namespace CrossPromotion {

class CPApplication;
class CPConfirmationWindow;
class CPWidget;

class CPView : public ViewOf<CPApplication> {
public:
    eng::Ref<CPConfirmationWindow> confirmationWindow;
    eng::Ref<CPWidget> widget;
};

}  // namespace CrossPromotion
