#pragma once
// Reading the text files the command-line tools are given (input scripts, level files): a clear error
// for a missing file, a directory or a file too large to be what it claims (an endless device such as
// /dev/zero), never an empty read or an exhausted memory.

#include <cstddef>
#include <string>

namespace pomelia {

// Reads the whole file at `path` into `text` when it holds at most `maxBytes` bytes. Pipes and devices
// are read up to that size too. False with `error` saying why ("no such file", "it is a directory",
// "it is larger than N bytes", …); `text` is then unchanged.
bool ReadTextFile(const std::string& path, size_t maxBytes, std::string& text, std::string& error);

}  // namespace pomelia
