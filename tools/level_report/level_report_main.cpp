// pomelia-level-report: writes the difficulty report from the bot's figures of every level (the JSON of
// `pomelia-sim bot --levels all --json`, which the target validate-levels writes): DIR/difficulty.md, a
// table of each level's win rate, move limit, median moves left, mean stars and star scores, and
// DIR/difficulty.svg, a plot of the win rate, moves left and stars per level. The move limits and star
// scores come from the level files under ASSETS/Levels.
//
//   pomelia-level-report --figures FILE --out DIR [--assets DIR]
//
// Exit codes: 0 written, 1 the figures could not be read or a file not written, 2 bad arguments.

#include <cstdio>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>

#include "level_report.h"

namespace fs = std::filesystem;

namespace {

bool ReadFile(const fs::path& path, std::string& text) {
    std::ifstream in(path);
    if (!in) return false;
    std::ostringstream all;
    all << in.rdbuf();
    text = all.str();
    return static_cast<bool>(in) || in.eof();
}

bool WriteFile(const fs::path& path, const std::string& text) {
    std::ofstream out(path);
    out << text;
    out.close();
    return static_cast<bool>(out);
}

int Usage(const char* why) {
    std::fprintf(
        stderr,
        "pomelia-level-report: %s\nusage: pomelia-level-report --figures FILE --out DIR [--assets DIR]\n",
        why);
    return 2;
}

}  // namespace

int main(int argc, char** argv) {
    std::string figuresPath, outDir, assets = POMELIA_ASSETS_DIR;
    for (int i = 1; i < argc; i += 2) {
        const std::string a = argv[i];
        if (i + 1 >= argc) return Usage("an argument needs a value");
        if (a == "--figures")
            figuresPath = argv[i + 1];
        else if (a == "--out")
            outDir = argv[i + 1];
        else if (a == "--assets")
            assets = argv[i + 1];
        else
            return Usage("unknown argument");
    }
    if (figuresPath.empty() || outDir.empty()) return Usage("--figures and --out are needed");

    std::string json, error;
    if (!ReadFile(figuresPath, json)) {
        std::fprintf(stderr, "pomelia-level-report: cannot read \"%s\"\n", figuresPath.c_str());
        return 1;
    }
    auto levels = levelreport::ParseFigures(json, error);
    if (!levels) {
        std::fprintf(stderr, "pomelia-level-report: %s: %s\n", figuresPath.c_str(), error.c_str());
        return 1;
    }
    for (auto& f : *levels) {
        std::string text;
        const fs::path file = fs::path(assets) / "Levels" / (std::to_string(f.level) + ".txt");
        if (!ReadFile(file, text) || !levelreport::ReadLevelFile(text, f))
            std::fprintf(stderr, "pomelia-level-report: level %d: no move limit or stars in \"%s\"\n",
                         f.level, file.string().c_str());
    }
    const std::string table =
        "# Level difficulty\n\n"
        "The bot (`pomelia-sim bot --runs 20`, seeds 1-20) plays every packaged level; every level must be "
        "won\n"
        "in at least 60 % of the runs. Made by `cmake --build --preset release --target "
        "difficulty-report`.\n\n"
        "![Win rate, moves left and stars per level](difficulty.svg)\n\n" +
        levelreport::Table(*levels);
    std::error_code ec;
    fs::create_directories(outDir, ec);
    if (!WriteFile(fs::path(outDir) / "difficulty.md", table) ||
        !WriteFile(fs::path(outDir) / "difficulty.svg", levelreport::Plot(*levels))) {
        std::fprintf(stderr, "pomelia-level-report: cannot write into \"%s\"\n", outDir.c_str());
        return 1;
    }
    std::printf("%zu levels written to %s/difficulty.md and difficulty.svg\n", levels->size(),
                outDir.c_str());
    return 0;
}
