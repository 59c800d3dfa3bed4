/*
 * Gives the two hooks their single definition, both starting empty.
 */
#include "progress/menus/rewarded_video_link.h"

namespace rewarded_video_link {

std::function<bool()> isReady;
std::function<void(std::string_view menu)> offer;

}  // namespace rewarded_video_link
