#pragma once
// PopupScoreText: the motion of a floating score text. From the moment it starts, its object rises
// `rise` world units over `life` seconds of game time (quickly at first), and its label fades out over the
// last `fadeTime` seconds. The label keeps the colour it was given; only its opacity changes. The object
// is removed by whoever made it (Ball::PopupScore removes it 1.0 s later).

#include "engine/base/math.h"
#include "engine/core/component.h"

class PopupScoreText : public eng::Component {
public:
    float life = 1.0f;
    float rise = 0.8f;
    float fadeTime = 0.45f;

    void Start() override;
    void Update() override;

private:
    bool started_ = false;
    double startTime_ = 0;
    eng::Vec2 startPos_{};
    float colorAlpha_ = 1;
    float outlineAlpha_ = 1;
};
