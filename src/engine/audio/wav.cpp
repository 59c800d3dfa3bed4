/*
 * Builds a WAV file in memory by appending the header fields and then the samples to one byte
 * vector. The Put helpers write at the end, so the order of the calls in MakeWav is the layout of
 * the file.
 */
#include "engine/audio/wav.h"

#include <string_view>

#include "engine/base/log.h"

namespace eng {

namespace {

constexpr uint32_t kHeaderBytes = 44;
constexpr uint16_t kPcmFormat = 1;
constexpr uint16_t kBitsPerSample = 16;
// The RIFF size field has 32 bits and counts header bytes too, so the data must leave room for
// them.
constexpr uint32_t kMaxDataBytes = 0xFFFFFFFFu - kHeaderBytes;

void Put(std::vector<uint8_t>& out, std::string_view tag) {
    out.insert(out.end(), tag.begin(), tag.end());
}
// Low byte first whatever the host's byte order: 0x1234 becomes 34 12.
void Put16(std::vector<uint8_t>& out, uint16_t v) {
    out.push_back(static_cast<uint8_t>(v & 0xFF));
    out.push_back(static_cast<uint8_t>(v >> 8));
}
void Put32(std::vector<uint8_t>& out, uint32_t v) {
    for (int shift = 0; shift < 32; shift += 8) out.push_back(static_cast<uint8_t>((v >> shift) & 0xFF));
}

}  // namespace

std::vector<uint8_t> MakeWav(const std::vector<int16_t>& samples, int sampleRate, int channels) {
    if (sampleRate <= 0 || channels <= 0 || channels > 8) {
        Log::Error("WAV buffer cannot be made: the sample rate must be above 0 and channels 1..8.");
        return {};
    }
    // Halving the limit instead of doubling the count keeps the test itself from overflowing.
    if (samples.size() > kMaxDataBytes / 2) {
        Log::Error("WAV buffer cannot be made: {} samples do not fit in one file.", samples.size());
        return {};
    }
    const auto dataBytes = static_cast<uint32_t>(samples.size() * 2);
    const auto blockAlign = static_cast<uint16_t>(channels * kBitsPerSample / 8);
    std::vector<uint8_t> out;
    out.reserve(kHeaderBytes + dataBytes);
    Put(out, "RIFF");
    // Leaves out the tag and this field, 8 bytes: 100 samples give 236.
    Put32(out, kHeaderBytes - 8 + dataBytes);
    Put(out, "WAVE");
    Put(out, "fmt ");
    Put32(out, 16);
    Put16(out, kPcmFormat);
    Put16(out, static_cast<uint16_t>(channels));
    Put32(out, static_cast<uint32_t>(sampleRate));
    Put32(out, static_cast<uint32_t>(sampleRate) * blockAlign);
    Put16(out, blockAlign);
    Put16(out, kBitsPerSample);
    Put(out, "data");
    Put32(out, dataBytes);
    for (int16_t s : samples) Put16(out, static_cast<uint16_t>(s));
    return out;
}

}  // namespace eng
