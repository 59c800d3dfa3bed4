// A small sample menu drawn off-screen and saved to the build folder for looking at: a panel, an
// outlined title, stars, a progress bar at 60 % and two buttons.
#include <filesystem>

#include "engine/render/renderer.h"
#include "engine/render/software_backend.h"
#include "ui_fixture.h"

#ifndef POMELIA_UI_SHOT_DIR
// Used when the build defines no folder itself; the screenshots then go below the working
// directory of the test run.
#define POMELIA_UI_SHOT_DIR "."
#endif

namespace eng::test {
namespace {

// A menu is built from nested widgets, drawn into memory by the software renderer, and then
// checked through its pixels, its screen rectangles and simulated taps. SetUp creates the
// renderer, builds the tree and draws one frame, so each test starts from a finished picture and a
// fresh click count. Widgets are placed in reference pixels while rectangles and pixels are read
// in screen pixels, 0.75 to one, so the tests convert between the two.
constexpr Color kTitleOutline = Color::Hex(0x6A2A0A);
constexpr Color kInk = Color::Hex(0x7A4A22);

class SampleMenu : public UiTest {
protected:
    // The base set-up comes first because Build hangs everything on the canvas it creates. If no
    // backend can be made, the assertion ends the set-up and the test body is not run.
    void SetUp() override {
        UiTest::SetUp();
        auto backend = SoftwareBackend::Create(540, 960);
        ASSERT_NE(backend, nullptr);
        // Taken before the move, which leaves the local pointer empty; the renderer owns the
        // backend from then on.
        backend_ = backend.get();
        engine().AddSubsystem<Renderer>(std::move(backend));
        Build();
        Frames(1);
    }

    // The label stretches over its parent, so the parent's rectangle is the space the text has to
    // shrink into.
    Text* Label(Object* parent, const std::string& s, float size, Color colour, Color outline, float width) {
        Object* o = CreateWidget(parent, "Label", RectLayout::Stretch());
        auto* t = o->Add<Text>(s, size, colour);
        t->Outline(outline, width);
        t->shrinkToFit = true;
        return t;
    }

    // `y` runs from the parent's top edge down to the button's centre: 530 puts the 120 tall
    // button at 470 to 590, and 680 puts the next one at 620 to 740.
    Button* MenuButton(Object* parent, const char* name, const char* art, const char* label, Color outline,
                       float y) {
        Object* o = CreateWidget(parent, name, RectLayout::Fixed({380, 120}, {0.5f, 0}), {0, y});
        o->Add<Image>(art)->Sliced(0.42f, 50);
        auto* b = o->Add<Button>();
        Object* text = CreateWidget(o, "Text", RectLayout::Stretch(), {0, -6});
        text->Add<Text>(label, 60)->Outline(outline, 5);
        return b;
    }

    // Creation order is drawing order: the background, the dark layer over it, then the panel.
    // Moving the dim layer after the panel would darken the menu too.
    void Build() {
        Object* bg = CreateWidget(Root(), "Background", RectLayout::Stretch());
        bg->Add<Image>("background_game");
        Object* dim = CreateWidget(Root(), "Dim", RectLayout::Stretch());
        dim->Add<Image>()->color = Color::Black().WithAlpha(0.45f);

        panel_ = CreateWidget(Root(), "MenuPlay", RectLayout::Fixed({620, 840}), {0, 0});
        panel_->Add<Image>("panel")->Sliced(0.17f, 56);

        // The pivot is at the top as well, so 40 is the gap above the title, not the distance to
        // its centre.
        Object* title =
            CreateWidget(panel_, "Title", RectLayout::Fixed({560, 110}, {0.5f, 0}, {0.5f, 0}), {0, 40});
        Text* t = Label(title, "LEVEL 12", 88, Color::Hex(0xFFD84A), kTitleOutline, 7);
        t->shadow = true;
        t->shadowOffset = {0, 7};

        const char* stars[] = {"star", "star", "star_empty"};
        // The centres lie at -140, 0 and 140, which leaves 10 between stars 130 wide. The middle
        // one is raised to 255 - 18 = 237.
        for (int i = 0; i < 3; ++i) {
            float lift = i == 1 ? -18.0f : 0.0f;
            Object* s = CreateWidget(panel_, "Star", RectLayout::Fixed({130, 130}, {0.5f, 0}),
                                     {(i - 1) * 140.0f, 255 + lift});
            s->Add<Image>(stars[i])->preserveAspect = true;
        }

        Object* goal = CreateWidget(panel_, "Goal", RectLayout::Fixed({520, 50}, {0.5f, 0}), {0, 345});
        goal->Add<Text>("Pop 40 bubbles", 40, kInk)->style.face = FontFace::Bold;

        Object* bar = CreateWidget(panel_, "Progress", RectLayout::Fixed({480, 48}, {0.5f, 0}), {0, 420});
        bar->Add<Image>("progress_bar")->Sliced(0.5f, 24);
        Object* fill = CreateWidget(bar, "Fill", RectLayout::Stretch(4));
        fill_ = fill->Add<Image>("progress_fill");
        fill_->Sliced(0.5f, 20);
        fill_->fillMethod = FillMethod::Horizontal;
        fill_->fillAmount = 0.6f;
        Object* pct = CreateWidget(bar, "Percent", RectLayout::Stretch(), {0, -1});
        pct->Add<Text>("60%", 34)->Outline(Color::Hex(0x1A3A0A), 3);

        play_ = MenuButton(panel_, "Play", "button_green", "PLAY", Color::Hex(0x17641A), 530);
        shop_ = MenuButton(panel_, "Shop", "button_blue", "SHOP", Color::Hex(0x0F4A94), 680);
        play_->AddListener([this] { ++plays_; });
    }

    SoftwareBackend* backend_ = nullptr;
    Object* panel_ = nullptr;
    Image* fill_ = nullptr;
    Button* play_ = nullptr;
    Button* shop_ = nullptr;
    int plays_ = 0;
};

TEST_F(SampleMenu, DrawsWithoutErrorsAndSavesAScreenshot) {
    auto dir = std::filesystem::path(POMELIA_UI_SHOT_DIR) / "ui-screenshots";
    std::filesystem::create_directories(dir);
    EXPECT_TRUE(backend_->SavePng((dir / "sample_menu.png").string()));
    // The message is only evaluated when the check fails, so front() is not called on an empty
    // list.
    EXPECT_TRUE(log().Lines().empty()) << log().Lines().front();

    // The bar is filled 60 %: green well inside the filled part, the dark track beyond it.
    Rect track = fill_->object().Get<RectTransform>()->ScreenRect();
    // The rectangle stays full width whatever the fill amount. The samples at 0.3 and 0.85 keep
    // clear of the edge at 0.6 and of the text in the middle.
    int y = static_cast<int>(track.y + track.h * 0.5f);
    Rgba filled = backend_->ReadPixel(static_cast<int>(track.x + track.w * 0.3f), y);
    Rgba empty = backend_->ReadPixel(static_cast<int>(track.x + track.w * 0.85f), y);
    EXPECT_GT(filled.g, filled.r);
    EXPECT_GT(filled.g, 120);
    EXPECT_LT(empty.g, 80);

    // The menu's play button works where it is drawn.
    Rect play = play_->object().Get<RectTransform>()->ScreenRect();
    // Tap takes reference pixels, so the screen position is divided by the scale: (270, 562.5)
    // becomes (360, 750).
    Vec2 centre{(play.x + play.w * 0.5f) / 0.75f, (play.y + play.h * 0.5f) / 0.75f};
    Tap(centre);
    EXPECT_EQ(plays_, 1);

    // The looks: play held down, shop disabled with its grey art.
    shop_->interactable = false;
    shop_->object().Get<Image>()->disabledArt = "ui_button_grey";
    Press(centre);
    Frames(10);
    EXPECT_TRUE(backend_->SavePng((dir / "sample_menu_pressed.png").string()));
    Release(centre);
    EXPECT_EQ(plays_, 2);
}

TEST_F(SampleMenu, MenuScalesInWithATween) {
    panel_->SetLocalScale(0.0f);
    engine().tweens().Scale(panel_, {1, 1}, 0.4f, Ease::OutBack);
    // Halfway through the 0.4 seconds. OutBack can overshoot the final size, so the bound allows
    // 1.2 times the final 620 × 0.75 = 465 pixels.
    Advance(0.2);
    Rect half = panel_->Get<RectTransform>()->ScreenRect();
    EXPECT_GT(half.w, 0);
    EXPECT_LT(half.w, 620 * 0.75f * 1.2f);
    Advance(0.4);
    EXPECT_NEAR(panel_->Get<RectTransform>()->ScreenRect().w, 620 * 0.75f, 0.5f);
}

}  // namespace
}  // namespace eng::test
