// The scene "game": the message for a level that could not be loaded, on its own canvas above every
// other one, so nothing of the scene beneath draws over it or takes its presses.

#include <string>

#include "engine/anim/animator.h"
#include "engine/anim/clip_builder.h"
#include "engine/core/engine.h"
#include "engine/ui/button.h"
#include "engine/ui/canvas.h"
#include "engine/ui/image.h"
#include "engine/ui/text.h"
#include "play/level_load_failed.h"
#include "scenes/game_parts.h"

namespace game_scene {
namespace {

constexpr int kCanvasOrder = 100;
const eng::Color kInk = eng::Color::Hex(0x5A2A82);
const eng::Color kRibbonOutline = eng::Color::Hex(0x7A1238);
const eng::Color kButtonOutline = eng::Color::Hex(0x1D5E12);

eng::Text* AddLabel(eng::Object* parent, const std::string& name, const std::string& text, float size,
                    eng::Vec2 at, eng::Vec2 box, eng::Color colour) {
    eng::Object* o = eng::CreateWidget(parent, name, eng::RectLayout::Fixed(box), at);
    eng::Text* t = o->Add<eng::Text>(text, size, colour);
    t->shrinkToFit = true;
    return t;
}

}  // namespace

void BuildLoadFailedMessage(eng::Engine& engine) {
    eng::Canvas* canvas = eng::CreateCanvas(engine, "CanvasLoadFailed", kCanvasOrder);
    eng::Object* root = &canvas->object();
    LevelLoadFailed* failed = root->Add<LevelLoadFailed>();

    // A dimmed layer over the whole screen that swallows presses, with the panel in the middle.
    eng::Object* overlay = eng::CreateWidget(root, "LevelLoadFailed", eng::RectLayout::Stretch());
    overlay->Add<eng::Image>("dim");
    // The panel stands in the upper half, clear of the lives and gems beside the launcher.
    eng::Object* panel = eng::CreateWidget(overlay, "Panel", eng::RectLayout::Fixed({600, 420}), {0, -130});
    panel->Add<eng::Image>("panel");
    eng::Object* ribbon = eng::CreateWidget(panel, "Ribbon", eng::RectLayout::Fixed({620, 140}), {0, -200});
    ribbon->Add<eng::Image>("ribbon");
    eng::Text* title = AddLabel(ribbon, "Title", "", 60, {0, -8}, {440, 90}, eng::Color::White());
    title->Outline(kRibbonOutline, 6);
    eng::Object* pet = eng::CreateWidget(panel, "Pet", eng::RectLayout::Fixed({110, 110}), {0, -55});
    pet->Add<eng::Image>("cub_blue")->preserveAspect = true;
    eng::Text* message = AddLabel(panel, "Message", "", 36, {0, 40}, {540, 56}, kInk);

    eng::Object* button = eng::CreateWidget(panel, "Leave", eng::RectLayout::Fixed({300, 100}), {0, 132});
    button->Add<eng::Image>("button_green");
    eng::Button* press = button->Add<eng::Button>();
    AddLabel(button, "Label", LevelLoadFailed::kButtonText, 44, {0, -6}, {260, 70}, eng::Color::White())
        ->Outline(kButtonOutline, 5);

    overlay->Add<eng::Animator>()->AddState("Open", eng::ClipBuilder("Open")
                                                        .Path("Panel")
                                                        .Scale(0.0f, 0.0f)
                                                        .Scale(0.25f, 1.1f, eng::Interp::Smooth)
                                                        .Scale(0.35f, 1.0f, eng::Interp::Smooth)
                                                        .Share());
    overlay->SetActive(false);

    failed->panel = overlay;
    failed->title = title;
    failed->message = message;
    failed->leave = press;
}

}  // namespace game_scene
