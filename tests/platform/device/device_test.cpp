// Device facts from the environment and /proc, and which links may be opened.

#include <gtest/gtest.h>

#include <chrono>
#include <filesystem>
#include <fstream>
#include <thread>

#include "engine/base/log.h"
#include "platform/device/device.h"
#include "support/engine_fixture.h"

namespace plat {
namespace {

// Checks what the platform layer learns about the device and which links it agrees to open.
// Language and memory are parsed from strings passed in, so the cases do not depend on the
// machine; one reading of the real memory is checked for plausibility only. The link tests first
// sort addresses with IsOpenableUrl and then let OpenUrl start a small script that writes down the
// arguments it receives.
TEST(Device, LanguageComesFromTheFirstVariableThatNamesOne) {
    struct Case {
        const char *language, *lcAll, *lang, *expected;
    };
    // LANGUAGE goes before LC_ALL and LC_ALL before LANG, and "fr:en" counts by its first entry.
    // "C" and "POSIX" name no language, with or without an encoding, so the search moves on; if
    // nothing is left the answer is English. A code that is not known, such as "xx", gives Unknown
    // instead.
    const Case cases[] = {
        {"", "", "de_DE.UTF-8", "German"}, {"fr:en", "de_DE", "it_IT", "French"},
        {"", "C", "pl_PL", "Polish"},      {"", "POSIX", "", "English"},
        {"", "", "", "English"},           {"", "pt_BR.UTF-8@euro", "", "Portuguese"},
        {"", "", "xx_YY", "Unknown"},      {"C.UTF-8", "", "ES_es", "Spanish"},
    };
    for (const auto& c : cases)
        EXPECT_EQ(LanguageFromEnvironment(c.language, c.lcAll, c.lang), c.expected)
            << c.language << "|" << c.lcAll << "|" << c.lang;
}

TEST(Device, MemoryIsReadFromMeminfo) {
    MemoryInfo m =
        ParseMeminfo("MemTotal:        8049152 kB\nMemFree:  100 kB\nMemAvailable:    4024576 kB\n");
    // 8049152 / 1024 is 7860.5 and 4024576 / 1024 is 3930.25, so part megabytes are cut off, not
    // rounded up.
    EXPECT_EQ(m.totalMb, 7860);
    EXPECT_EQ(m.availableMb, 3930);
    // The key must match from the start of the line, not inside SwapMemTotal, and a value that is
    // no number counts as 0.
    MemoryInfo bad = ParseMeminfo("SwapMemTotal: 5 kB\nMemTotal: lots\n");
    EXPECT_EQ(bad.totalMb, 0);
    EXPECT_EQ(bad.availableMb, 0);
    MemoryInfo real = SystemMemory();
    EXPECT_GT(real.totalMb, 0);
    EXPECT_LE(real.availableMb, real.totalMb);
}

TEST(Device, IdentityComesFromTheBuild) {
    EXPECT_STREQ(ApplicationIdentifier(), "org.pomelia.game");
    EXPECT_STRNE(ApplicationVersion(), "");
}

TEST(Device, OnlyHttpsAndStoreLinksMayBeOpened) {
    for (const char* ok : {"https://pomelia.invalid/privacy", "https://a.example:8443/p?q=1#x",
                           "market://details?id=com.example.game_two"})
        EXPECT_TRUE(IsOpenableUrl(ok)) << ok;
    // Among the refused are an empty host, a user name before the host, spaces, line breaks and
    // shell characters. A dash at the front could be read as an option by the program that opens
    // the link.
    for (const char* bad : {"http://a.example/", "file:///etc/passwd", "https://", "https://a b.example/",
                            "https://a.example/$(id)`x`", "https://user@a.example/", "javascript:alert(1)",
                            "market://details?id=a;rm", "market://details?id=", "https://a.example/\n",
                            "-https://a.example/", "https://-e.example/"})
        EXPECT_FALSE(IsOpenableUrl(bad)) << bad;
    // The address is well formed, so only its length can be the reason for the refusal.
    EXPECT_FALSE(IsOpenableUrl("https://a.example/" + std::string(3000, 'x')));
}

TEST(Device, StoreLinksMayCarryAPercentEncodedInstallReferrerAndNothingElse) {
    // Inside the referrer "=" and "&" have to be written as %3D and %26, so that it remains a
    // single parameter.
    for (const char* ok :
         {"market://"
          "details?id=com.maker.game&referrer=utm_source%3Dorg.pomelia.game%26utm_medium%3Dcrosspromotion",
          "market://details?id=a.b&referrer=x-y_z.1"})
        EXPECT_TRUE(IsOpenableUrl(ok)) << ok;
    // "%3" lacks its second digit and "%zz" is not hexadecimal; a bare "&" would begin another
    // parameter.
    for (const char* bad :
         {"market://details?id=a.b&referrer=", "market://details?id=a.b&other=x", "market://details?id=a.b&",
          "market://details?id=a.b&referrer=x%3", "market://details?id=a.b&referrer=x%zz",
          "market://details?id=a.b&referrer=x&y", "market://details?id=a.b&referrer=x y",
          "market://details?id=&referrer=x", "market://details?id=a.b&referrer=%3D;rm"})
        EXPECT_FALSE(IsOpenableUrl(bad)) << bad;
}

TEST(Device, OpenUrlRunsTheOpenerWithTheLinkAsItsOnlyArgument) {
    eng::test::TempDir dir;
    std::string out = dir.Path() + "/args.txt";
    std::string opener = dir.Path() + "/opener";
    {
        // The block closes the script before it is run, since Linux refuses to execute a file that
        // is still open for writing.
        std::ofstream s(opener);
        // The script writes to a temporary name and then renames it, so the file the test waits
        // for appears with its content complete.
        s << "#!/bin/sh\nprintf '%s\\n' \"$#\" \"$1\" > '" << out << ".tmp'\nmv '" << out << ".tmp' '" << out
          << "'\n";
    }
    std::filesystem::permissions(opener, std::filesystem::perms::owner_all);
    std::string link = "https://a.example/p?x=1&y=2#z";
    ASSERT_TRUE(OpenUrl(link, opener));
    // The script runs as a process of its own, so the test looks for its output for up to 500 x 10
    // ms, or five seconds.
    for (int i = 0; i < 500 && !std::filesystem::exists(out); ++i)
        std::this_thread::sleep_for(std::chrono::milliseconds(10));
    std::ifstream in(out);
    std::string count, arg;
    std::getline(in, count);
    std::getline(in, arg);
    // The link contains "&", "?" and "#", which a shell would treat specially. One unchanged
    // argument shows that none of them was interpreted.
    EXPECT_EQ(count, "1");
    EXPECT_EQ(arg, link);
}

TEST(Device, OpenUrlRefusesBadLinksAndMissingOpeners) {
    eng::LogCapture log;
    // Here the opener exists and the link is bad; in the second call it is the other way round, so
    // each refusal has just one possible cause.
    EXPECT_FALSE(OpenUrl("http://a.example/", "/bin/true"));
    EXPECT_TRUE(log.Contains("refused to open a link"));
    EXPECT_FALSE(OpenUrl("https://a.example/", "/nonexistent/opener"));
    EXPECT_TRUE(log.Contains("could not start"));
}

}  // namespace
}  // namespace plat
