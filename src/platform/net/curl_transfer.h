#pragma once
// Internal to the HTTPS client: one transfer on libcurl, run on the worker thread.

#include <atomic>
#include <string>

#include "platform/net/http_request.h"

namespace plat {

// Runs `request` to its end. `caBundle` is the PEM text of every trusted certificate; `dataDir` is where
// file downloads go; `abort` ends the transfer early when set. Never throws.
HttpResponse RunTransfer(const HttpRequest& request, const std::string& caBundle, const std::string& dataDir,
                         const std::atomic<bool>& abort);

}  // namespace plat
