/*
 * Builds a self-contained picture out of world sprites, world text and one canvas button, without
 * any game rules behind it. The camera fixes the visible area, sorting orders stack background,
 * balls and title, and the button is drawn on a separate canvas. After the build the one thing
 * that changes through this code is the button's label, updated by a click listener that owns its
 * counter.
 */
#include "scenes/demo_scene.h"

#include <array>
#include <memory>
#include <string>

#include "engine/core/engine.h"
#include "engine/render/camera.h"
#include "engine/render/sprite_renderer.h"
#include "engine/render/text_renderer.h"
#include "engine/ui/button.h"
#include "engine/ui/canvas.h"
#include "engine/ui/image.h"
#include "engine/ui/text.h"

namespace pomelia {

void BuildDemoScene(eng::Engine& engine, eng::Scene&) {
    eng::Object* cam = engine.CreateObject("Main Camera");
    cam->SetTag("MainCamera");
    auto* camera = cam->Add<eng::Camera>();
    // Half the visible height: 2 * 6.4 = 12.8 units, exactly the height of the background sprite
    // below. Changing one without the other leaves a border or crops the picture.
    camera->orthographicSize = 6.4f;
    camera->background = eng::Color::Hex(0x2B3F73);

    engine.CreateObject("Background")
        ->Add<eng::SpriteRenderer>("background_game", eng::Vec2{7.2f, 12.8f}, -100);

    static constexpr std::array<const char*, 6> kBalls = {"ball_blue",   "ball_green",  "ball_red",
                                                          "ball_violet", "ball_yellow", "ball_orange"};
    for (size_t i = 0; i < kBalls.size(); ++i) {
        eng::Object* b = engine.CreateObject(kBalls[i]);
        // The balls zigzag: x runs from -2.0 to 2.0 in steps of 0.8, and odd indices drop by 0.7.
        // Ball 3 lands at (0.4, 1.3).
        b->SetPosition({-2.0f + 0.8f * static_cast<float>(i), 2.0f - 0.7f * static_cast<float>(i % 2)});
        b->Add<eng::SpriteRenderer>(kBalls[i], eng::Vec2{0.78f, 0.78f}, 1);
    }

    eng::Object* title = engine.CreateObject("Title");
    title->SetPosition({0, 4.2f});
    auto* text = title->Add<eng::TextRenderer>("Pomelia", 1.0f);
    text->style.color = eng::Color::Hex(0xFFD84A);
    text->style.outlineColor = eng::Color::Hex(0x5A2A00);
    text->style.outlineWidth = 0.08f;
    text->sortingOrder = 10;

    // A real button on the widget canvas: it presses in and counts its clicks on the label.
    eng::Canvas* canvas = eng::CreateCanvas(engine, "Canvas");
    eng::Object* button = eng::CreateWidget(&canvas->object(), "PlayButton",
                                            eng::RectLayout::Fixed({320, 120}, {0.5f, 0.5f}), {0, 260});
    button->Add<eng::Image>("button_green");
    auto* press = button->Add<eng::Button>();
    eng::Object* label = eng::CreateWidget(button, "Label", eng::RectLayout::Stretch());
    auto* l = label->Add<eng::Text>("Play", 60);
    l->style.outlineColor = eng::Color::Hex(0x1D5E12);
    l->style.outlineWidth = 5;
    eng::Ref<eng::Text> labelRef(l);
    // The listener outlives this function, so the count lives on the heap and is shared by any
    // copies of the listener. It rises only while the label still exists; the first click shows
    // "Played 1".
    auto clicks = std::make_shared<int>(0);
    press->AddListener([labelRef, clicks] {
        if (auto* t = labelRef.Get()) t->text = "Played " + std::to_string(++*clicks);
    });
}

}  // namespace pomelia
