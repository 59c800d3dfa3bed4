/*
 * Shows a calendar day from the state it is handed: Refresh writes the texts, picture, colours and
 * marks in one pass, and Update then animates the tile only while it can be claimed. Awake has to
 * run before the first Refresh, because it saves the background colour that Refresh puts back for
 * a day still to come. A widget whose reference is empty is skipped.
 */
#include "platform/calendar/day_tile.h"

#include <cmath>

#include "engine/core/engine.h"
#include "engine/format/composite.h"
#include "engine/ui/image.h"
#include "engine/ui/text.h"

namespace plat {
namespace {
constexpr float kPulsePeriod = 1.2f;
constexpr float kPulseDepth = 0.05f;
constexpr float kClaimedPictureAlpha = 0.45f;
constexpr float kTwoPi = 6.2831853f;
}  // namespace

// An amount of zero or less gives the unit alone, even when names are switched off.
std::string RewardAmountText(const Reward& reward, bool showNames) {
    if (reward.reward <= 0) return reward.unit;
    if (!showNames) return std::to_string(reward.reward);
    return std::to_string(reward.reward) + " " + reward.unit;
}

// Swaps one space for a line break, so the length in bytes stays the same. With width 8, "100 gold
// coins" has 14 bytes and its middle at 7; the spaces at 3 and 8 lie 4 and 1 away, so the break
// goes at 8. On a tie the earlier space wins.
std::string WrapInTwo(const std::string& text, size_t width) {
    if (width == 0 || text.size() <= width) return text;
    const size_t middle = text.size() / 2;
    size_t best = std::string::npos;
    for (size_t i = 0; i < text.size(); ++i)
        if (text[i] == ' ' &&
            (best == std::string::npos ||
             (i > middle ? i - middle : middle - i) < (best > middle ? best - middle : middle - best)))
            best = i;
    if (best == std::string::npos) return text;
    std::string wrapped = text;
    wrapped[best] = '\n';
    return wrapped;
}

void DayTile::Awake() {
    if (eng::Image* bg = background.Get()) createdColor_ = bg->color;
}

void DayTile::Refresh(DayTileState state) {
    state_ = state;
    if (eng::Text* t = dayText.Get()) t->text = eng::Format("Day {0}", day);
    if (eng::Text* t = amountText.Get()) t->text = WrapInTwo(RewardAmountText(reward, showNames), wrapAfter);
    if (eng::Image* p = picture.Get()) {
        p->art = reward.sprite;
        p->color.a = state == DayTileState::CLAIMED ? kClaimedPictureAlpha : 1.0f;
    }
    if (eng::Image* bg = background.Get())
        bg->color = state == DayTileState::UNCLAIMED_UNAVAILABLE ? createdColor_ : claimColor;
    if (eng::Object* m = claimedMark.Get()) m->SetActive(state == DayTileState::CLAIMED);
    if (eng::Object* g = readyGlow.Get()) g->SetActive(state == DayTileState::UNCLAIMED_AVAILABLE);
    if (state != DayTileState::UNCLAIMED_AVAILABLE) {
        // Update stops touching the scale in these states, so a tile caught mid-pulse would
        // otherwise stay enlarged or shrunk.
        pulse_ = 0;
        object().SetLocalScale(1.0f);
    }
}

void DayTile::Update() {
    if (state_ != DayTileState::UNCLAIMED_AVAILABLE) return;
    pulse_ += engine().clock().UnscaledDeltaTime();
    // Subtracting the period instead of zeroing keeps the remainder, so the sine runs on without a
    // jump.
    if (pulse_ > kPulsePeriod) pulse_ -= kPulsePeriod;
    object().SetLocalScale(1.0f + kPulseDepth * std::sin(pulse_ / kPulsePeriod * kTwoPi));
}

}  // namespace plat
