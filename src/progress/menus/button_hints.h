#pragma once
// The finger hints that point at a button. Each hint counts its showings in the store: the first six
// show the picture at once, the next six after a delay, later ones never.

#include <string>

#include "engine/core/component.h"
#include "engine/core/handle.h"

namespace eng {
class Object;
}

namespace button_hints {
// How a hint with `shown` earlier showings appears: at once, after its delay, or never.
enum class When { AtOnce, Delayed, Never };
When WhenFor(int shown);
}  // namespace button_hints

// ButtonPress: a hint under a button in play; its key is "ButtonPressTutorial" + its parent's name and
// its delay 4 s.
class ButtonPress : public eng::Component {
public:
    static constexpr const char* kKeyPrefix = "ButtonPressTutorial";
    static constexpr float kDelay = 4.0f;
    // The circle and finger, hidden until the hint shows.
    eng::Ref<eng::Object> picture;

    std::string Key() const;
    void OnEnable() override;
    void OnDisable() override;
};

// ButtonOnMapPress: a hint on the map with its own key and delay; showing enables its picture and
// plays its animation (the picture's Animator: its trigger "Play" when it has one; an animator
// without one plays its clip from being shown). Hiding it cancels a pending show.
class ButtonOnMapPress : public eng::Component {
public:
    std::string key = "ButtonOnMapPressTutorial";
    float enableDelay = 6.0f;
    eng::Ref<eng::Object> picture;

    void OnEnable() override;
    void OnDisable() override;

private:
    void ShowPicture();
};
