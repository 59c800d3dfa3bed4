#pragma once
// Internal to the HTTPS client: a downloaded picture decoded into RGBA pixels.

#include <string>
#include <string_view>

#include "platform/net/http_request.h"

namespace plat {

// Decodes `bytes` (PNG, JPEG, SVG, … as SDL_image reads them) into `out`. False, with `error` set, for
// data that is no picture or whose sides are not from 1 to kMaxPictureSide.
bool DecodePicture(std::string_view bytes, Picture& out, std::string& error);

}  // namespace plat
