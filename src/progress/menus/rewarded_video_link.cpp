#include "progress/menus/rewarded_video_link.h"

namespace rewarded_video_link {

std::function<bool()> isReady;
std::function<void(std::function<void(bool watched)>)> show;

}  // namespace rewarded_video_link
