/*
 * Runs one chest opening at a time, timed by elapsed_ as a share of openSeconds. Pick leaves the
 * tapped chest in aiming_ while ValidateRound runs, and PlayRound takes it from there, marks the
 * chest open and fills in its prize. Update then passes the growing share to Pose, which works out
 * the whole picture from that share and home_, the chest's resting place. Both the normal end and
 * a closed window go through Land, so a round finishes in the final pose.
 */
#include "platform/minigames/treasure_hunt.h"

#include <algorithm>
#include <cmath>

#include "engine/core/engine.h"
#include "engine/core/object.h"
#include "engine/ui/button.h"
#include "engine/ui/image.h"
#include "engine/ui/text.h"

namespace plat {
namespace {

// The opening's beats, as shares of openSeconds: the shake, then the lid, then the prize rising.
constexpr double kShakeEnd = 0.35;
constexpr double kLidPop = 0.45;
// At the default 1.3 seconds the rattle reaches these full 9 pixels after about 0.46 s and the lid
// opens at about 0.59 s.
constexpr float kShakePixels = 9;
constexpr float kPrizeRise = 96;

// 0 → 1 → settle: a scale that overshoots and comes back.
float Overshoot(double u) {
    u = std::clamp(u, 0.0, 1.0);
    const double s = 2.2;
    const double v = u - 1;
    // Gives 0 at u = 0, peaks near 1.15 at about u = 0.54 and ends at exactly 1; a larger s
    // overshoots further.
    return static_cast<float>(1 + v * v * ((s + 1) * v + s));
}

}  // namespace

bool TreasureHunt::IsOpen(int index) const {
    return index >= 0 && index < static_cast<int>(open_.size()) && open_[static_cast<size_t>(index)];
}

bool TreasureHunt::Pick(int index) {
    if (index < 0 || index >= static_cast<int>(chests.size()) || IsOpen(index) || RoundRunning())
        return false;
    aiming_ = index;
    const bool started = ValidateRound();
    // Cleared again so that a later round started without a tap does not reuse this chest.
    aiming_ = -1;
    return started;
}

void TreasureHunt::PlayRound(int slot) {
    // A round started without a tap (ValidateRound called directly) opens the first closed chest.
    int chest = aiming_;
    for (int i = 0; chest < 0 && i < static_cast<int>(chests.size()); ++i)
        if (!IsOpen(i)) chest = i;
    if (open_.size() < chests.size()) open_.resize(chests.size(), false);
    picked_ = chest;
    elapsed_ = 0;
    // With every chest already open there is nothing to animate, so the round finishes at once.
    if (chest < 0) {
        FinishRound();
        return;
    }
    open_[static_cast<size_t>(chest)] = true;
    const Chest& c = chests[static_cast<size_t>(chest)];
    if (eng::Object* p = c.prize.Get())
        if (auto* image = p->Get<eng::Image>(); image && slot < static_cast<int>(prizes.size()))
            image->art = prizes[static_cast<size_t>(slot)].picture;
    if (eng::Object* l = c.label.Get())
        if (auto* text = l->Get<eng::Text>(); text && slot < static_cast<int>(prizes.size()))
            text->text = prizes[static_cast<size_t>(slot)].label;
    // Must come before any shaking, because share 0 is where Pose records home_.
    Pose(0);
}

void TreasureHunt::Update() {
    if (!RoundRunning()) return;
    elapsed_ += engine().clock().UnscaledDeltaTime();
    // A zero or negative openSeconds lands the round on the next Update.
    const double t = openSeconds > 0 ? elapsed_ / openSeconds : 1.0;
    Pose(t);
    if (t >= 1) Land();
}

void TreasureHunt::OnDisable() {
    // A window closed while a chest opens still pays what was drawn.
    if (RoundRunning()) Land();
}

void TreasureHunt::Land() {
    Pose(1);
    FinishRound();
}

void TreasureHunt::Pose(double t) {
    if (picked_ < 0 || picked_ >= static_cast<int>(chests.size())) return;
    const Chest& c = chests[static_cast<size_t>(picked_)];
    eng::Object* chest = c.chest.Get();
    if (!chest) return;
    // Later frames offset from this saved place, so the shake cannot add up and drift.
    if (t <= 0) home_ = chest->LocalPosition();
    t = std::clamp(t, 0.0, 1.0);
    auto* image = chest->Get<eng::Image>();
    if (t < kLidPop) {
        // The chest rattles harder and swells a little before it bursts open.
        const double u = std::min(t / kShakeEnd, 1.0);
        const float shake = static_cast<float>(std::sin(t * 90.0) * kShakePixels * u);
        chest->SetLocalPosition({home_.x + shake, home_.y});
        chest->SetLocalScale(1.0f + 0.08f * static_cast<float>(u));
        if (image) image->art = closedArt;
        return;
    }
    chest->SetLocalPosition(home_);
    if (image) image->art = openArt;
    const double u = (t - kLidPop) / (1 - kLidPop);
    // Starts at 1.2, dips to about 0.97 and settles at 1 when u reaches 0.4.
    chest->SetLocalScale(1.2f - 0.2f * Overshoot(u * 2.5));
    const float rise = static_cast<float>(1 - (1 - u) * (1 - u));
    if (eng::Object* p = c.prize.Get()) {
        p->SetActive(true);
        p->SetLocalPosition({0, -kPrizeRise * rise});
        // Overshoot starts at 0, so the floor keeps the prize from having no size at all.
        p->SetLocalScale(std::max(0.05f, Overshoot(u * 1.6)));
    }
    if (eng::Object* g = c.glow.Get()) {
        g->SetActive(true);
        g->SetLocalPosition({0, -kPrizeRise * rise});
        g->SetLocalScale(0.4f + 0.8f * rise);
    }
    // Half of the second phase is share 0.725 of the whole opening.
    if (eng::Object* l = c.label.Get()) l->SetActive(u > 0.5);
}

void TreasureHunt::OnNewGame() {
    open_.assign(chests.size(), false);
    picked_ = -1;
    for (const Chest& c : chests) {
        if (eng::Object* o = c.chest.Get()) {
            if (auto* image = o->Get<eng::Image>()) image->art = closedArt;
            o->SetLocalScale({1, 1});
            if (auto* b = o->Get<eng::Button>()) b->interactable = true;
        }
        for (const auto* part : {&c.prize, &c.label, &c.glow})
            if (eng::Object* o = part->Get()) o->SetActive(false);
    }
}

}  // namespace plat
