/*
 * Builds WAV buffers in memory and checks them byte by byte: the 44-byte header, the sample data
 * after it and the refusal of bad formats. The small readers decode fields at fixed offsets
 * without using the code under test.
 */
#include "engine/audio/wav.h"

#include <gtest/gtest.h>

#include <string>

#include "engine/base/log.h"

namespace eng {

namespace {

// Puts the bytes together low byte first, whatever the machine's own order. The top byte is
// widened to unsigned before the shift so that it cannot run into an int's sign bit.
uint32_t Read32(const std::vector<uint8_t>& b, size_t at) {
    return b[at] | (b[at + 1] << 8) | (b[at + 2] << 16) | (static_cast<uint32_t>(b[at + 3]) << 24);
}
uint16_t Read16(const std::vector<uint8_t>& b, size_t at) {
    return static_cast<uint16_t>(b[at] | (b[at + 1] << 8));
}
// Takes exactly four characters, since chunk tags have no terminator.
std::string Tag(const std::vector<uint8_t>& b, size_t at) {
    return std::string(b.begin() + static_cast<long>(at), b.begin() + static_cast<long>(at) + 4);
}

}  // namespace

TEST(MakeWav, HeaderDescribesSixteenBitPcm) {
    struct Case {
        int rate;
        int channels;
    };
    const std::vector<int16_t> samples = {0, 1, -1, 32767, -32768, 1234};
    for (Case c : {Case{44100, 1}, Case{22050, 2}, Case{48000, 1}}) {
        auto wav = MakeWav(samples, c.rate, c.channels);
        // Six samples of two bytes follow the header, also with two channels, where they are three
        // stereo frames.
        ASSERT_EQ(wav.size(), 44u + 12u);
        EXPECT_EQ(Tag(wav, 0), "RIFF");
        // The RIFF size leaves out its own tag and size field: 56 - 8 = 48.
        EXPECT_EQ(Read32(wav, 4), wav.size() - 8);
        EXPECT_EQ(Tag(wav, 8), "WAVE");
        EXPECT_EQ(Tag(wav, 12), "fmt ");
        EXPECT_EQ(Read32(wav, 16), 16u);
        EXPECT_EQ(Read16(wav, 20), 1u);  // PCM
        EXPECT_EQ(Read16(wav, 22), c.channels);
        EXPECT_EQ(Read32(wav, 24), static_cast<uint32_t>(c.rate));
        // 44100 Hz mono gives 44100 x 1 x 2 = 88200.
        EXPECT_EQ(Read32(wav, 28), static_cast<uint32_t>(c.rate * c.channels * 2));  // bytes per second
        EXPECT_EQ(Read16(wav, 32), c.channels * 2);                                  // block align
        EXPECT_EQ(Read16(wav, 34), 16u);
        EXPECT_EQ(Tag(wav, 36), "data");
        EXPECT_EQ(Read32(wav, 40), 12u);
    }
}

TEST(MakeWav, SamplesFollowLittleEndian) {
    // -2 is 0xFFFE and is stored as FE FF; -32768 is 0x8000 and is stored as 00 80.
    auto wav = MakeWav({0x1234, -2, -32768}, 8000);
    ASSERT_EQ(wav.size(), 50u);
    EXPECT_EQ(wav[44], 0x34);
    EXPECT_EQ(wav[45], 0x12);
    EXPECT_EQ(wav[46], 0xFE);
    EXPECT_EQ(wav[47], 0xFF);
    EXPECT_EQ(wav[48], 0x00);
    EXPECT_EQ(wav[49], 0x80);
}

TEST(MakeWav, EmptyClipIsAHeaderOnly) {
    // No samples is valid input, unlike a bad format: the header is still written, with a data
    // size of 0.
    auto wav = MakeWav({}, 44100);
    ASSERT_EQ(wav.size(), 44u);
    EXPECT_EQ(Read32(wav, 40), 0u);
}

TEST(MakeWav, BadFormatGivesAnErrorAndNoBytes) {
    struct Case {
        int rate;
        int channels;
    };
    // Rate and channel count are each tried out of range while the other stays valid; nine
    // channels is already too many.
    for (Case c : {Case{0, 1}, Case{-8000, 1}, Case{44100, 0}, Case{44100, 9}}) {
        LogCapture capture;
        EXPECT_TRUE(MakeWav({1, 2}, c.rate, c.channels).empty()) << c.rate << "/" << c.channels;
        EXPECT_TRUE(capture.Contains("WAV buffer cannot be made"));
    }
}

}  // namespace eng
