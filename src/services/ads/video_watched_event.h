#pragma once
// VideoWatchedEvent: raised with 1 when a rewarded video offered by a button was watched to the end; its
// listeners (bound where the button is built) pay the reward. Declared twice, identically: the global one
// is the one AdRewardedVideoButton uses.

#include <cstdint>

#include "engine/core/event.h"

class VideoWatchedEvent : public eng::Event<int32_t> {};

namespace Tessary::Advertising {
class VideoWatchedEvent : public eng::Event<int32_t> {};
}  // namespace Tessary::Advertising
