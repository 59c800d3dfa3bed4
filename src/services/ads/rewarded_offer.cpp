#include "services/ads/rewarded_offer.h"

#include "services/ads/admob.h"
#include "services/ads/main_thread_queue.h"

namespace rewarded_offer {

void Show(std::function<void()> payOut) {
    if (!Admob::IsRewardedVideoReady()) return;
    // The result comes on the network's thread: only the queue is touched there.
    Admob::SetOnRewardedVideoAction([payOut = std::move(payOut)](bool watched) {
        MainThreadQueue::Enqueue([payOut, watched] {
            if (watched && payOut) payOut();
        });
    });
    Admob::ShowRewardedVideo();
}

}  // namespace rewarded_offer
