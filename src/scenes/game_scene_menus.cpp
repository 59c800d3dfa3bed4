// The scene "game": the canvas "Canvas" above the rest of the scene with the in-play button bar, the
// pre-play banner, the "OutOfMoves" and level-cleared ("PreWinBanner") banners and the menus, held by
// the scene's MenuManager.

#include <string>

#include "engine/anim/animator.h"
#include "engine/anim/clip_builder.h"
#include "engine/anim/stock_clips.h"
#include "engine/core/engine.h"
#include "engine/ui/button.h"
#include "engine/ui/canvas.h"
#include "engine/ui/image.h"
#include "engine/ui/text.h"
#include "progress/menus/menu_manager.h"
#include "progress/menus/menu_screens.h"
#include "progress/menus/pre_play_banner.h"
#include "scenes/game_parts.h"
#include "scenes/scene_menus.h"

namespace game_scene {
namespace {

// The banner's opening: the panel pops in, then stays until the event at kBannerOpenTime.
constexpr float kBannerOpenTime = 1.5f;
const eng::Color kInk = eng::Color::Hex(0x5A2A82);
const eng::Color kRibbonOutline = eng::Color::Hex(0x7A1238);

// The box is fixed and the text shrinks to fit it, so `size` is an upper limit and a long text
// gets smaller letters. The text is returned so that callers can outline it or keep it for later
// changes.
eng::Text* AddLabel(eng::Object* parent, const std::string& name, const std::string& text, float size,
                    eng::Vec2 at, eng::Vec2 box, eng::Color colour) {
    eng::Object* o = eng::CreateWidget(parent, name, eng::RectLayout::Fixed(box), at);
    eng::Text* t = o->Add<eng::Text>(text, size, colour);
    t->shrinkToFit = true;
    return t;
}

// A full-screen dimmed layer that swallows presses, hidden until shown.
eng::Object* MakeOverlay(eng::Object* canvas, const std::string& name) {
    eng::Object* root = eng::CreateWidget(canvas, name, eng::RectLayout::Stretch());
    root->Add<eng::Image>("dim");
    // Callers go on adding children to the hidden layer; they show up together once it is made
    // active.
    root->SetActive(false);
    return root;
}

// A ribbon banner across the middle of the screen with `text`, hidden until shown.
void MakeRibbon(eng::Object* canvas, const std::string& name, const std::string& text) {
    eng::Object* ribbon = eng::CreateWidget(canvas, name, eng::RectLayout::Fixed({640, 150}), {0, -80});
    ribbon->Add<eng::Image>("ribbon");
    AddLabel(ribbon, "Label", text, 64, {0, -8}, {460, 90}, eng::Color::White())->Outline(kRibbonOutline, 6);
    eng::Animator* anim = ribbon->Add<eng::Animator>();
    anim->AddClip(eng::PopIn(0.35f).Build());
    ribbon->SetActive(false);
}

// Builds the banner from the outside in: dimmed layer, panel, ribbon and labels, then the opening
// clip, and last the component that receives the parts it works with.
PrePlayBanner* MakeBanner(eng::Object* canvas) {
    eng::Object* root = MakeOverlay(canvas, "PrePlayBanner");
    eng::Button* tap = root->Add<eng::Button>();
    // The button covers the whole screen, so the usual press feedback would shrink or tint
    // everything. A scale of 1 and a white tint leave the picture unchanged.
    tap->pressedScale = 1.0f;
    tap->pressedTint = eng::Color::White();
    eng::Object* panel = eng::CreateWidget(root, "Panel", eng::RectLayout::Fixed({580, 400}), {0, -60});
    panel->Add<eng::Image>("panel");
    // The panel is 400 tall, so its top edge is at -200. Centred at -190, the ribbon straddles
    // that edge, reaching from -260 to -120.
    eng::Object* ribbon = eng::CreateWidget(panel, "Ribbon", eng::RectLayout::Fixed({600, 140}), {0, -190});
    ribbon->Add<eng::Image>("ribbon");
    eng::Text* level = AddLabel(ribbon, "Level", "Level 1", 66, {0, -8}, {440, 90}, eng::Color::White());
    level->Outline(kRibbonOutline, 6);
    eng::Object* pet = eng::CreateWidget(panel, "Pet", eng::RectLayout::Fixed({130, 130}), {0, 10});
    pet->Add<eng::Image>("cub_blue")->preserveAspect = true;
    eng::Text* goal = AddLabel(panel, "Goal", "", 44, {0, 120}, {500, 70}, kInk);
    AddLabel(panel, "Hint", "Tap to start", 28, {0, 175}, {400, 40}, eng::Color::Hex(0x9A7AB8));

    eng::Animator* anim = root->Add<eng::Animator>();
    // Only "Panel" is scaled, so the dimmed layer is at full size from the start. The pop ends at
    // 0.35 s and Length holds the pose for another 1.15 s. Length and Event share one constant,
    // which puts the event at the very end of the clip; change them together.
    anim->AddState("Open", eng::ClipBuilder("Open")
                               .Path("Panel")
                               .Scale(0.0f, 0.0f)
                               .Scale(0.25f, 1.1f, eng::Interp::Smooth)
                               .Scale(0.35f, 1.0f, eng::Interp::Smooth)
                               .Length(kBannerOpenTime)
                               .Event(kBannerOpenTime, PrePlayBanner::kOpenedEvent)
                               .Share());
    PrePlayBanner* banner = root->Add<PrePlayBanner>();
    banner->levelLabel = level;
    banner->goalLabel = goal;
    banner->tapArea = tap;
    return banner;
}

}  // namespace

// The canvas comes first because everything else hangs from it. The manager is filled in last,
// when both banners it is given exist.
void BuildMenus(eng::Engine& engine) {
    eng::Object* root = &eng::CreateCanvas(engine, "Canvas", scene_menus::kMenusOrder)->object();
    scene_menus::BuildPlayBar(root);
    MakeRibbon(root, "OutOfMoves", "Out of moves!");
    MakeRibbon(root, "PreWinBanner", "Level cleared!");
    // MakeRibbon returns nothing, so the banner is fetched by name, here and again below. The name
    // must match the one passed above, and the lookup has to find an object that is already
    // hidden.
    root->Find("PreWinBanner")->Add<PreWinBanner>();
    PrePlayBanner* banner = MakeBanner(root);
    scene_menus::BuildPlayMenus(engine, root);
    scene_menus::BuildCommonMenus(engine, root);
    MenuManager& menus = scene_menus::Manager(engine);
    // The manager holds scene objects, not components, so the banner's owner is passed. The
    // "OutOfMoves" ribbon isn't handed over here; it can be reached by its name.
    menus.PrePlayBanner = &banner->object();
    menus.PreWinBanner = root->Find("PreWinBanner");
}

}  // namespace game_scene
