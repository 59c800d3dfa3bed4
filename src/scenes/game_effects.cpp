/*
 * Adds the visual feedback of play to a scene whose session object already exists. Short-lived
 * effects (score texts and pops) are registered as templates and handed on by name, while the
 * banner, the fireworks and the pots are built once and stay in the scene. The session receives
 * the popup's template name and the banner, the pool receives the pop's template name and a count,
 * and the fireworks manager receives its list of bursts. Banner and fireworks start inactive; the
 * pots are active from the start.
 */
#include "scenes/game_effects.h"

#include <string>
#include <vector>

#include "board/pop_effect_pool.h"
#include "board/pop_effect_pool_color.h"
#include "engine/base/log.h"
#include "engine/core/engine.h"
#include "engine/physics/box_collider.h"
#include "engine/render/particle_burst.h"
#include "engine/render/sprite_renderer.h"
#include "engine/render/text_renderer.h"
#include "play/fireworks.h"
#include "play/fireworks_spark.h"
#include "play/mainscript.h"
#include "play/pop_effect_pool_flash.h"
#include "play/pop_effect_pool_object.h"
#include "play/popup_score.h"
#include "play/pots.h"
#include "play/praise_banner.h"

namespace game_effects {
namespace {

// These names are the link between registration and use: the session and the pool are given the
// same constants the templates are registered under.
constexpr const char* kPopupTemplate = "popup_score";
constexpr const char* kPopTemplate = "bubble_explosion";
// Draw order: bubbles 5, pots over falling bubbles, pops and texts over the board, the banner over the
// texts, the top bar (190) over everything rising into it.
constexpr int kPotOrder = 8;
// Several effects draw a second part at their order plus one: pop particles at 121, the banner's
// word at 171, firework sparks at 176. Keep at least that gap when changing a value, and stay
// below the top bar's 190.
constexpr int kPopOrder = 120;
constexpr int kPopupOrder = 150;
constexpr int kBannerOrder = 170;
constexpr int kFireworkOrder = 175;

// The floating score text: bold, outlined in a dark plum so every colour reads over the board.
constexpr float kPopupTextSize = 0.44f;
// Outline width in world units, an eighth of the 0.44 text size. The outline colour below is
// shared with the praise banner's word.
constexpr float kPopupOutline = 0.055f;
constexpr eng::Color kPopupOutlineColor = eng::Color::Hex(0x2B0D33);

// One pop: a flash ring and a spray of particles in the bubble's colour.
constexpr int kPopEffects = 20;
constexpr float kPopRingSize = 0.95f;
constexpr int kPopParticles = 14;

// The praise banner across the middle of the field.
constexpr eng::Vec2 kBannerAt{0.0f, 0.6f};
// The three ribbon pictures share this size, and the word sits 0.1 above the ribbon's centre.
constexpr eng::Vec2 kRibbonSize{5.6f, 1.49f};
constexpr eng::Vec2 kWordOffset{0.0f, 0.1f};
constexpr float kWordSize = 0.62f;

// Four pots along the bottom, below the launcher, with gaps between them.
constexpr float kPotY = -7.72f;
// Centres lie about 2.03 apart and a pot is 1.6 wide, so gaps of roughly 0.43 remain between them.
// The number of entries decides how many pots are built.
constexpr float kPotXs[] = {-3.05f, -1.02f, 1.02f, 3.05f};
constexpr eng::Vec2 kPotSize{1.6f, 1.2f};
// The mouth of a pot: its trigger area.
constexpr eng::Vec2 kMouthSize{1.35f, 0.3f};
// Measured from the pot's centre: the mouth's middle is at y = -7.72 + 0.36 = -7.36 and its top at
// -7.21, just under the pot's upper edge at -7.12. It is also 0.125 narrower than the pot on each
// side, so touching the pot's outer side does not count as entering the mouth.
constexpr eng::Vec2 kMouthOffset{0.0f, 0.36f};

// Fireworks over the upper half of the screen.
constexpr eng::Vec2 kFireworkAt[] = {{-1.8f, 3.2f}, {1.9f, 2.4f}, {-0.6f, 1.0f}, {1.2f, 4.0f}, {-2.4f, 0.6f}};
// Indexed together with kFireworkAt, whose length drives the build loop. Both tables hold five
// entries; a position added without a colour would read past the end of this one.
constexpr eng::Color kFireworkColors[] = {eng::Color::Hex(0xFFD23F), eng::Color::Hex(0xFF5FA2),
                                          eng::Color::Hex(0x7FDCFF), eng::Color::Hex(0x9BFF6A),
                                          eng::Color::Hex(0xFF9F1C)};
constexpr float kFireworkSize = 2.4f;

// Template maker for one score text. The text renderer sits on a child while the PopupScoreText
// component sits on the root, and the string starts empty because each use shows its own score.
eng::Object* MakePopupScore(eng::Engine& engine, eng::Object* parent) {
    eng::Object* root = engine.CreateObject("PopupScore", parent);
    eng::Object* text = root->CreateChild("Text");
    eng::TextRenderer* label = text->Add<eng::TextRenderer>("", kPopupTextSize);
    label->style.outlineColor = kPopupOutlineColor;
    label->style.outlineWidth = kPopupOutline;
    label->sortingOrder = kPopupOrder;
    root->Add<PopupScoreText>();
    return root;
}

// Template maker for one pop. No colour is set here: BubbleExplosionColor gets both the particles
// and the ring so that one component can tint the whole pop.
eng::Object* MakePopEffect(eng::Engine& engine, eng::Object* parent) {
    eng::Object* root = engine.CreateObject("BubbleExplosion", parent);
    eng::Object* ring = root->CreateChild("Flash");
    eng::SpriteRenderer* ringArt =
        ring->Add<eng::SpriteRenderer>("pop_ring", eng::Vec2{kPopRingSize, kPopRingSize}, kPopOrder);
    eng::Object* spray = root->CreateChild("Particles");
    eng::ParticleBurst* burst = spray->Add<eng::ParticleBurst>();
    burst->count = kPopParticles;
    // One above the ring, so the spray is drawn over the flash.
    burst->sortingOrder = kPopOrder + 1;
    burst->speedMin = 1.2f;
    burst->speedMax = 3.4f;
    burst->startSize = 0.22f;
    burst->endSize = 0.06f;
    burst->lifetime = 0.55f;
    BubbleExplosionColor* colors = root->Add<BubbleExplosionColor>();
    colors->particles.emplace_back(burst);
    colors->flashes.emplace_back(ringArt);
    // PopFlash shares the ring's renderer with the colour component above, so a change to the ring
    // affects both.
    PopFlash* flash = root->Add<PopFlash>();
    flash->picture = ringArt;
    root->Add<BubbleExplosionPoolObject>();
    return root;
}

// Builds a single banner with an empty ribbon picture and an empty word. Each entry of `images`
// pairs a ribbon with its size and word, so a new praise is one more entry and no new objects.
eng::Object* MakePraiseBanner(eng::Engine& engine) {
    eng::Object* banner = engine.CreateObject("Perfect");
    banner->SetPosition(kBannerAt);
    eng::Object* ribbon = banner->CreateChild("Image");
    eng::SpriteRenderer* picture = ribbon->Add<eng::SpriteRenderer>("", kRibbonSize, kBannerOrder);
    eng::Object* word = banner->CreateChild("Label");
    word->SetLocalPosition(kWordOffset);
    eng::TextRenderer* label = word->Add<eng::TextRenderer>("", kWordSize);
    label->style.outlineColor = kPopupOutlineColor;
    label->style.outlineWidth = 0.07f;
    label->sortingOrder = kBannerOrder + 1;
    Perfect* perfect = banner->Add<Perfect>();
    perfect->picture = picture;
    perfect->label = label;
    perfect->images = {{"praise_ribbon_pink", kRibbonSize, "Perfect!"},
                       {"praise_ribbon_gold", kRibbonSize, "Excellent!"},
                       {"praise_ribbon_green", kRibbonSize, "Amazing!"}};
    // Deactivated after all parts are wired, so the banner is not visible until something
    // activates it.
    banner->SetActive(false);
    return banner;
}

// Builds burst `i` and names it from one, so index 0 becomes "Firework1". The index must be below
// the length of both firework tables, as it is not checked here.
eng::Object* MakeFirework(eng::Object* parent, size_t i) {
    eng::Object* firework = parent->CreateChild("Firework" + std::to_string(i + 1));
    firework->SetPosition(kFireworkAt[i]);
    eng::Object* flash = firework->CreateChild("Flash");
    eng::SpriteRenderer* art = flash->Add<eng::SpriteRenderer>(
        "firework_spark", eng::Vec2{kFireworkSize, kFireworkSize}, kFireworkOrder);
    eng::ParticleBurst* sparks = firework->CreateChild("Sparks")->Add<eng::ParticleBurst>();
    sparks->count = 36;
    sparks->startColor = kFireworkColors[i];
    // The sparks end in fully transparent white, so they fade out instead of vanishing at full
    // strength.
    sparks->endColor = eng::Color::White().WithAlpha(0);
    sparks->speedMin = 2.0f;
    sparks->speedMax = 4.2f;
    sparks->gravity = 2.5f;
    sparks->lifetime = 0.9f;
    sparks->startSize = 0.24f;
    sparks->endSize = 0.05f;
    sparks->sortingOrder = kFireworkOrder + 1;
    firework->Add<FireworkSpark>()->flash = art;
    // Each burst is inactive in its own right, in addition to the inactive parent. Activating the
    // parent alone therefore shows none of them; each burst has to be activated too.
    firework->SetActive(false);
    return firework;
}

// Builds pot `i` as picture, mouth and label. Nothing is returned because no other object built
// here keeps a pointer to a pot.
void MakePot(eng::Engine& engine, eng::Object* parent, size_t i) {
    eng::Object* pot = engine.CreateObject("Pot" + std::to_string(i + 1), parent);
    pot->SetPosition({kPotXs[i], kPotY});
    pot->Add<eng::SpriteRenderer>("pot", kPotSize, kPotOrder);
    // The collider covers the mouth, not the whole picture, and is a trigger: a ball entering it
    // is detected but not bounced back.
    pot->Add<eng::BoxCollider>(kMouthSize, kMouthOffset)->SetTrigger(true);
    eng::TextRenderer* label = pot->CreateChild("Label")->Add<eng::TextRenderer>("", 0.3f);
    label->sortingOrder = kPotOrder + 1;
    Pot* catcher = pot->Add<Pot>();
    catcher->label = label;
}

}  // namespace

// Registers the maker functions and creates no objects. The engine calls a maker with the parent
// when a template is instantiated.
void RegisterEffectTemplates(eng::Engine& engine) {
    engine.RegisterTemplate(kPopupTemplate, MakePopupScore);
    engine.RegisterTemplate(kPopTemplate, MakePopEffect);
}

void BuildScoreEffects(eng::Engine& engine, eng::Scene&) {
    // Inside the build the controller has not claimed Instance yet: it is found by its object.
    eng::Object* main = engine.Find("Main");
    // A missing object and an object without the component both end as null, so one test below
    // covers both. It returns before anything is created, leaving no half-built effects behind.
    mainscript* session = main ? main->Get<mainscript>() : nullptr;
    if (!session) {
        eng::Log::Error("The score effects are not built: build the board part of the game scene first");
        return;
    }
    // Comes before the names are handed out, so both templates exist by the time the session or
    // the pool asks for them.
    RegisterEffectTemplates(engine);
    engine.CreateObject("CanvasScore");
    session->isPopupScoreEnabled = true;
    session->popupScore = kPopupTemplate;

    BubbleExplosionObjectPool* pool =
        engine.CreateObject("BubbleExplosionPool")->Add<BubbleExplosionObjectPool>();
    // The pool is told which template to use and how many pops to hold (20), not given ready-made
    // objects.
    pool->objectToPool = kPopTemplate;
    pool->amountToPool = kPopEffects;

    session->perfect = MakePraiseBanner(engine);

    eng::Object* fireworks = engine.CreateObject("Fireworks");
    FireworksManager* manager = fireworks->Add<FireworksManager>();
    // The manager's list follows the order of the position table, so entry 0 is "Firework1" at
    // (-1.8, 3.2).
    for (size_t i = 0; i < std::size(kFireworkAt); ++i)
        manager->fireWorks.emplace_back(MakeFirework(fireworks, i));
    // Switched off after the bursts are attached, which keeps the whole group idle until the
    // fireworks are wanted.
    fireworks->SetActive(false);

    eng::Object* pots = engine.CreateObject("Pots");
    // Four positions give "Pot1" to "Pot4", from left to right.
    for (size_t i = 0; i < std::size(kPotXs); ++i) MakePot(engine, pots, i);
}

}  // namespace game_effects
