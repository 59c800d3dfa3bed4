#include "app/child_report.h"

#include <unistd.h>

#include <cerrno>

namespace pomelia {

// Loops because one write may accept only part of the report; `done` marks where the next one
// resumes.
void WriteReportAndClose(int fd, const std::string& report) {
    size_t done = 0;
    while (done < report.size()) {
        const ssize_t n = write(fd, report.data() + done, report.size() - done);
        if (n < 0 && errno == EINTR) continue;
        if (n <= 0) break;
        done += static_cast<size_t>(n);
    }
    close(fd);
}

std::string ReadReportAndClose(int fd) {
    std::string report;
    char buffer[4096];
    for (;;) {
        const ssize_t n = read(fd, buffer, sizeof buffer);
        if (n < 0 && errno == EINTR) continue;
        // Zero means the end of input and a negative count an error; both return what has arrived
        // so far.
        if (n <= 0) break;
        report.append(buffer, static_cast<size_t>(n));
    }
    close(fd);
    return report;
}

}  // namespace pomelia
