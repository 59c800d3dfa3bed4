#pragma once
// The menus' narrow view of rewarded videos, installed by the advertising service: whether a video is
// ready, and offering one from a menu's watch-video button. The service pays the menu's reward on a later
// frame, on the main thread, and only for a video watched to the end. Without an installed service
// nothing is ever ready and nothing is offered.

#include <functional>
#include <string_view>

namespace rewarded_video_link {

extern std::function<bool()> isReady;
// Offers a video for the menu called `menu` ("PreFailedBanner", "MenuLifeShop").
extern std::function<void(std::string_view menu)> offer;

inline bool Ready() {
    return isReady && isReady();
}
inline void Offer(std::string_view menu) {
    if (offer && Ready()) offer(menu);
}

}  // namespace rewarded_video_link
