#pragma once
// Perfect: the praise banner shown after a large burst (the burst sequence shows its object). Each time
// it is shown it takes one of `images`, chosen uniformly, at that picture's natural size, pops in, and
// hides itself `showTime` seconds of game time later. Showing it while it is shown changes nothing.

#include <string>
#include <vector>

#include "engine/base/math.h"
#include "engine/core/component.h"
#include "engine/core/handle.h"
#include "engine/core/routine.h"

namespace eng {
class SpriteRenderer;
class TextRenderer;
}  // namespace eng

// One picture of the banner: its art, its natural size in world units, and the word it carries (drawn
// by the banner's label, since the art holds no text).
struct PraisePicture {
    std::string art;
    eng::Vec2 size{1, 1};
    std::string word;
};

class Perfect : public eng::Component {
public:
    // The pictures the banner chooses from; with none the banner only hides itself again.
    std::vector<PraisePicture> images;
    // Where the chosen picture and its word are shown.
    eng::Ref<eng::SpriteRenderer> picture;
    eng::Ref<eng::TextRenderer> label;
    // Seconds the banner stays shown.
    float showTime = 2.0f;
    // Seconds of the pop-in at the start.
    float popTime = 0.3f;
    // Index into images of the picture now shown; -1 before the first showing.
    int chosen = -1;

    void OnEnable() override;
    void Update() override;

private:
    eng::Routine HideLater(float seconds);
    double shownAt_ = 0;
};
