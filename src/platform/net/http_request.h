#pragma once
// One HTTPS request and what came of it.

#include <cstddef>
#include <cstdint>
#include <string>
#include <vector>

namespace plat {

// Where the body of a response goes.
enum class HttpTarget {
    Memory,   // HttpResponse::body
    File,     // a file in the data folder, named by HttpRequest::fileName
    Picture,  // decoded into HttpResponse::picture (PNG, JPEG, SVG, …)
};

// Body limits the services use.
inline constexpr size_t kSettingsBodyLimit = 1024 * 1024;
inline constexpr size_t kPictureBodyLimit = 4 * 1024 * 1024;
// The longest side of a downloaded picture, in pixels.
inline constexpr int kMaxPictureSide = 4096;

struct HttpRequest {
    std::string url;  // must start with "https://"
    HttpTarget target = HttpTarget::Memory;
    // For HttpTarget::File: a name inside the data folder ("icons/game1.png"); see IsSafeDataName.
    std::string fileName;
    // Largest body accepted, checked while it streams in; from 1 byte to 64 MiB.
    size_t maxBytes = kSettingsBodyLimit;
    // Real seconds the whole request may take; from 0.1 to 300.
    double timeoutSeconds = 10;
    // "GET" or "POST" (with `body` and `contentType`).
    std::string method = "GET";
    std::string body;
    std::string contentType = "application/json";
    // An empty 2xx body is a failure unless this is set (a collector's "204 No Content").
    bool allowEmptyBody = false;
};

// A decoded picture: 8-bit RGBA rows, top row first.
struct Picture {
    int width = 0;
    int height = 0;
    std::vector<uint8_t> rgba;
};

struct HttpResponse {
    // True only for a 2xx status with an acceptable body that reached its target.
    bool ok = false;
    long status = 0;  // HTTP status, 0 when no response came
    // Why the request failed, as a short English sentence for the log; empty when ok.
    std::string error;
    // The server's name did not resolve (no network, or an address on a domain that never resolves).
    bool hostNotFound = false;
    std::string body;      // HttpTarget::Memory
    std::string filePath;  // HttpTarget::File: the full path written
    Picture picture;       // HttpTarget::Picture
};

}  // namespace plat
