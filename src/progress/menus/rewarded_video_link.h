#pragma once
// The menus' narrow view of rewarded videos, installed by the advertising service: whether a video is
// ready, and showing one with a callback that runs later on the main thread (true only for a video
// watched to the end). Without an installed service nothing is ever ready and nothing is shown.

#include <functional>

namespace rewarded_video_link {

extern std::function<bool()> isReady;
extern std::function<void(std::function<void(bool watched)>)> show;

inline bool Ready() {
    return isReady && isReady();
}
// Asks for a video when one is ready; `onDone` is then called once on a later frame.
inline void Show(std::function<void(bool watched)> onDone) {
    if (show && Ready()) show(std::move(onDone));
}

}  // namespace rewarded_video_link
