// pomelia-sound-render: makes every clip and theme of the sound bank as the game does at start-up,
// checks each one and prints a line per clip (length, peak, DC offset, the level at both ends). With
// --out it also writes each as a WAV file to listen to. Exit status 0 when every clip is clean, 1 when
// one is clipped, silent, off-centre or starts or ends with a jump; 2 for bad arguments.
//
//   pomelia-sound-render [--out DIR] [--rate HZ]

#include <algorithm>
#include <charconv>
#include <cmath>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <string>

#include "engine/audio/synth.h"
#include "engine/audio/wav.h"
#include "sound/bank_clips.h"

namespace {

constexpr int kFullScale = 32767;
constexpr int kMinRate = 8000;
constexpr int kMaxRate = 192000;
constexpr int kEdgeLimit = 50;           // the first and last sample: silent within this
constexpr double kMaxOffset = 0.02;      // the mean, as a share of the peak
constexpr double kQuietPeak = 1.0 / 20;  // a clip below this share of full scale is too quiet

// Prints one clip's line; returns whether it is clean.
bool Report(const MadeClip& clip, int rate) {
    const std::vector<int16_t>& s = clip.samples;
    int peak = 0;
    double sum = 0;
    for (int16_t v : s) {
        peak = std::max(peak, std::abs(int{v}));
        sum += v;
    }
    const double mean = s.empty() ? 0 : sum / static_cast<double>(s.size());
    const int first = s.empty() ? 0 : s.front(), last = s.empty() ? 0 : s.back();
    const double peakDb = peak > 0 ? 20 * std::log10(static_cast<double>(peak) / kFullScale) : -120.0;
    std::string problems;
    if (s.empty()) problems += " empty";
    if (peak >= kFullScale) problems += " clipped";
    if (peak < kQuietPeak * kFullScale) problems += " too-quiet";
    if (std::fabs(mean) > kMaxOffset * std::max(peak, 1)) problems += " dc-offset";
    if (std::abs(first) > kEdgeLimit || std::abs(last) > kEdgeLimit) problems += " click-at-edge";
    std::printf("%-12s %6.3f s  peak %6.1f dBFS  mean %+7.1f  ends %+d/%+d%s\n", clip.name.c_str(),
                static_cast<double>(s.size()) / rate, peakDb, mean, first, last,
                problems.empty() ? "  ok" : ("  BAD:" + problems).c_str());
    return problems.empty();
}

bool WriteWav(const std::filesystem::path& file, const MadeClip& clip, int rate) {
    const std::vector<uint8_t> bytes = eng::MakeWav(clip.samples, rate);
    std::ofstream out(file, std::ios::binary);
    out.write(reinterpret_cast<const char*>(bytes.data()), static_cast<std::streamsize>(bytes.size()));
    return !bytes.empty() && out.good();
}

}  // namespace

int main(int argc, char** argv) {
    std::string outDir;
    int rate = eng::kDefaultSampleRate;
    for (int i = 1; i < argc; ++i) {
        const std::string arg = argv[i];
        if (arg == "--out" && i + 1 < argc) {
            outDir = argv[++i];
        } else if (arg == "--rate" && i + 1 < argc) {
            const std::string text = argv[++i];
            const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), rate);
            if (error != std::errc() || end != text.data() + text.size() || rate < kMinRate ||
                rate > kMaxRate) {
                std::fprintf(stderr, "--rate must be a whole number of hertz from %d to %d\n", kMinRate,
                             kMaxRate);
                return 2;
            }
        } else {
            std::fprintf(stderr, "usage: pomelia-sound-render [--out DIR] [--rate HZ]\n");
            return 2;
        }
    }
    if (!outDir.empty()) {
        std::error_code ec;
        std::filesystem::create_directories(outDir, ec);
        if (ec) {
            std::fprintf(stderr, "cannot make the folder %s: %s\n", outDir.c_str(), ec.message().c_str());
            return 2;
        }
    }
    bool clean = true;
    for (const MadeClip& clip : MakeBankClips(rate)) {
        clean = Report(clip, rate) && clean;
        if (!outDir.empty() && !WriteWav(std::filesystem::path(outDir) / (clip.name + ".wav"), clip, rate)) {
            std::fprintf(stderr, "cannot write %s.wav in %s\n", clip.name.c_str(), outDir.c_str());
            clean = false;
        }
    }
    return clean ? 0 : 1;
}
