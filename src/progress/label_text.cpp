/*
 * Puts text into a UI widget or a world text renderer, looking on the owner when neither is
 * assigned. The widget wins when both exist.
 */
#include "progress/label_text.h"

#include "engine/core/object.h"
#include "engine/render/text_renderer.h"
#include "engine/ui/text.h"

void LabelText::Write(eng::Object& owner, std::string text) {
    if (!txt && !worldTxt) {
        if (eng::Text* widget = owner.Get<eng::Text>())
            txt = widget;
        else if (eng::TextRenderer* world = owner.Get<eng::TextRenderer>())
            worldTxt = world;
    }
    if (eng::Text* widget = txt.Get())
        widget->text = text;
    else if (eng::TextRenderer* world = worldTxt.Get())
        world->text = text;
    // Recorded even when no target was found; it comes last because the move gives `text` away.
    shown_ = std::move(text);
}
