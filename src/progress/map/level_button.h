#pragma once
// Level: a plain level button for lists outside the map. It shows its number on its child "Number" (a
// widget text), hides its child "Lock" once the level before it has a stored score, shows its children
// "Star1" … "Star<k>" for the k stars stored for its own level, and a press of the Button on its object
// chooses the level as a tap on the map does.

#include <string>

#include "engine/core/component.h"

class Level : public eng::Component {
public:
    int number = 1;

    void Start() override;
    void OnEnable() override;
    void OnDisable() override;
    // What a press does: InitScript::SelectLevel(number).
    void Press();

private:
    bool listening_ = false;
};

// MapLevelNumber: a text (widget or world) that shows the number in its grandparent object's name,
// the word "Level" removed ("Level12" shows "12").
class MapLevelNumber : public eng::Component {
public:
    void Start() override;
    // The grandparent's name without "Level"; "" without a grandparent.
    std::string Number() const;
};
