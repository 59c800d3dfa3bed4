#pragma once
// Where a counter or label writes its text: a ui Text widget or a world TextRenderer, found on the
// label's own object when not set. The last text written is kept, so that what a label shows can be
// read without a screen.

#include <string>

#include "engine/core/handle.h"

namespace eng {
class Object;
class Text;
class TextRenderer;
}  // namespace eng

class LabelText {
public:
    // The widget written; when unset, the first Text on the owner object is used.
    eng::Ref<eng::Text> txt;
    // A world text written when no widget is set or found.
    eng::Ref<eng::TextRenderer> worldTxt;

    // Writes `text` to the widget (or world text) and remembers it. With neither present only the
    // remembered text changes.
    void Write(eng::Object& owner, std::string text);
    // The text last written; "" before the first write.
    const std::string& Shown() const { return shown_; }

private:
    std::string shown_;
};
