#pragma once
// The way every feature offers a rewarded video: it stores its pay-out as Admob's callback, asks for the
// video, and the pay-out runs on a later frame through MainThreadQueue, once, and only for a video watched
// to the end. Callers check Admob::IsRewardedVideoReady first to show their own fallback. Main thread.

#include <functional>

namespace rewarded_offer {

// Shows a rewarded video whose pay-out is `payOut`; nothing happens (and `payOut` never runs) when no
// video is ready. `payOut` runs on the main thread; it must check that what it pays still exists.
void Show(std::function<void()> payOut);

}  // namespace rewarded_offer
