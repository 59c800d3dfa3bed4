#pragma once
// bouncer: the companion of every bubble that moves it between launcher slots. The board rules use only
// the row shift of the cell the bubble finally took.

#include "engine/core/component.h"

class bouncer : public eng::Component {
public:
    // The row shift (0 or 0.33) of the cell the bubble was bound to.
    float offset = 0;
};
