// The window app and its video driver: a driver that shows no window is refused unless asked for, so a
// game started without a display ends with a clear error instead of running unseen for ever.
#include <gtest/gtest.h>
#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <cstdlib>
#include <filesystem>
#include <string>
#include <thread>
#include <vector>

#include "app/video_driver.h"

namespace {

struct DriverCase {
    const char* name;
    const char* driver;     // what SDL started; null when video did not start
    const char* requested;  // SDL_VIDEODRIVER; null when unset
    bool accepted;
};

TEST(WindowDriver, InvisibleDriversAreTakenOnlyWhenNamed) {
    const DriverCase cases[] = {
        {"X11", "x11", nullptr, true},
        {"Wayland", "wayland", nullptr, true},
        {"OffscreenFallback", "offscreen", nullptr, false},
        {"DummyFallback", "dummy", nullptr, false},
        {"OffscreenWhenX11WasAsked", "offscreen", "x11", false},
        {"OffscreenAsked", "offscreen", "offscreen", true},
        {"DummyAsked", "dummy", "dummy", true},
        {"AskedInAnyCase", "offscreen", "OffScreen", true},
        {"AskedInAList", "dummy", "x11,dummy", true},
        {"NotInTheList", "dummy", "x11,wayland", false},
        {"APrefixIsNotTheName", "dummy", "dumm", false},
        {"EmptyRequest", "offscreen", "", false},
        {"NoVideo", nullptr, nullptr, false},
        {"EmptyDriver", "", "", false},
    };
    for (const DriverCase& c : cases)
        EXPECT_EQ(pomelia::WindowDriverAccepted(c.driver, c.requested), c.accepted) << c.name;
}

// Runs `path` with `args` in an environment without a display and without SDL_VIDEODRIVER; returns its
// exit code (-1 when it did not exit by itself within `limit`, after killing it) and its output.
int RunWithoutDisplay(const std::string& path, std::vector<std::string> args, std::chrono::seconds limit,
                      std::string& output) {
    int pipeFds[2];
    if (pipe(pipeFds) != 0) return -1;
    args.insert(args.begin(), path);
    const pid_t pid = fork();
    if (pid < 0) return -1;
    if (pid == 0) {
        dup2(pipeFds[1], STDOUT_FILENO);
        dup2(pipeFds[1], STDERR_FILENO);
        close(pipeFds[0]);
        close(pipeFds[1]);
        unsetenv("DISPLAY");
        unsetenv("WAYLAND_DISPLAY");
        unsetenv("SDL_VIDEODRIVER");
        setenv("SDL_AUDIODRIVER", "dummy", 1);
        std::vector<char*> argv;
        for (auto& a : args) argv.push_back(a.data());
        argv.push_back(nullptr);
        execv(argv[0], argv.data());
        _exit(127);
    }
    close(pipeFds[1]);
    // The output is small; read it as it comes so the child never blocks on a full pipe.
    std::thread reader([fd = pipeFds[0], &output] {
        char buffer[4096];
        ssize_t n;
        while ((n = read(fd, buffer, sizeof buffer)) > 0) output.append(buffer, static_cast<size_t>(n));
        close(fd);
    });
    const auto deadline = std::chrono::steady_clock::now() + limit;
    int status = 0;
    pid_t done = 0;
    while ((done = waitpid(pid, &status, WNOHANG)) == 0 && std::chrono::steady_clock::now() < deadline)
        std::this_thread::sleep_for(std::chrono::milliseconds(20));
    if (done == 0) {
        kill(pid, SIGKILL);
        waitpid(pid, &status, 0);
        reader.join();
        return -1;
    }
    reader.join();
    return done == pid && WIFEXITED(status) ? WEXITSTATUS(status) : -1;
}

// Regression: with no display SDL fell back to its off-screen driver, the "No window could be opened"
// error was never reached, and the game ran unseen until killed.
TEST(WindowApp, WithoutADisplayItEndsWithTheNoWindowError) {
    const auto data =
        std::filesystem::temp_directory_path() / ("pomelia-window-" + std::to_string(::getpid()));
    std::filesystem::remove_all(data);
    std::string output;
    // The limit only guards against the old hang; the app ends at once.
    const int code =
        RunWithoutDisplay(POMELIA_GAME_PATH, {"--data-dir", data.string()}, std::chrono::seconds(60), output);
    std::filesystem::remove_all(data);
    EXPECT_EQ(code, 1) << "-1: still running after the limit\n" << output;
    EXPECT_NE(output.find("No window could be opened"), std::string::npos) << output;
}

}  // namespace
