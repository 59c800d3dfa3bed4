/*
 * Reads a file in chunks into a local buffer, counting bytes as they arrive because pipes and
 * devices report no useful size.
 */
#include "app/text_file.h"

#include <fmt/format.h>

#include <cerrno>
#include <cstdio>
#include <cstring>
#include <filesystem>
#include <memory>

namespace pomelia {

bool ReadTextFile(const std::string& path, size_t maxBytes, std::string& text, std::string& error) {
    std::error_code ec;
    const auto status = std::filesystem::status(path, ec);
    if (ec || !std::filesystem::exists(status)) {
        error = "no such file";
        return false;
    }
    // On Linux fopen can open a directory and only the read fails, so it is caught here.
    if (std::filesystem::is_directory(status)) {
        error = "it is a directory, not a file";
        return false;
    }
    std::unique_ptr<std::FILE, int (*)(std::FILE*)> file(std::fopen(path.c_str(), "rb"), &std::fclose);
    if (!file) {
        error = std::strerror(errno);
        return false;
    }
    std::string read;
    char buffer[1 << 16];
    for (;;) {
        const size_t got = std::fread(buffer, 1, sizeof buffer, file.get());
        if (got == 0) break;
        // Tested before appending: with maxBytes 100000, a full first chunk (65536) fits and a
        // second (131072) is refused.
        if (read.size() + got > maxBytes) {
            error = fmt::format("it is larger than {} bytes", maxBytes);
            return false;
        }
        read.append(buffer, got);
    }
    // fread returns 0 at end of file and on error alike.
    if (std::ferror(file.get())) {
        error = "it could not be read";
        return false;
    }
    text = std::move(read);
    return true;
}

}  // namespace pomelia
