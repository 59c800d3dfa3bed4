#pragma once
// The tools' child processes (bot runs, soak sessions) hand their report to the parent over a pipe: the
// child writes it whole, the parent reads it to the end, then the pipe is closed.

#include <string>

namespace pomelia {

// Writes all of `report` to `fd` (stopping at a write error), then closes `fd`.
void WriteReportAndClose(int fd, const std::string& report);
// Reads `fd` to its end (retrying interrupted reads), closes it, and returns what was read.
std::string ReadReportAndClose(int fd);

}  // namespace pomelia
