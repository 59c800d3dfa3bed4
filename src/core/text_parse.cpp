/*
 * Reads and describes text a byte at a time, without consulting the locale. Trimming, splitting
 * and mark skipping copy nothing: they return narrower views, so the caller's text must outlive
 * them. The helpers for messages build new strings instead.
 */
#include "core/text_parse.h"

#include <fmt/format.h>

#include <limits>

bool IsWhite(char c) {
    return c == ' ' || c == '\t' || c == '\n' || c == '\v' || c == '\f' || c == '\r';
}

std::string_view TrimWhite(std::string_view text) {
    while (!text.empty() && IsWhite(text.front())) text.remove_prefix(1);
    while (!text.empty() && IsWhite(text.back())) text.remove_suffix(1);
    return text;
}

std::vector<std::string_view> SplitSkipEmpty(std::string_view text, char separator) {
    std::vector<std::string_view> pieces;
    size_t start = 0;
    // With ',' the text "3,,5" gives "3" from 0 to 1, drops the empty piece at 2, and gives "5"
    // from 3 to 4; start then becomes 5, past the size, and the loop ends.
    while (start <= text.size()) {
        size_t end = text.find(separator, start);
        if (end == std::string_view::npos) end = text.size();
        if (end > start) pieces.push_back(text.substr(start, end - start));
        start = end + 1;
    }
    return pieces;
}

std::optional<int32_t> ParseDecimalInt(std::string_view text) {
    text = TrimWhite(text);
    bool negative = false;
    if (!text.empty() && (text.front() == '+' || text.front() == '-')) {
        negative = text.front() == '-';
        text.remove_prefix(1);
    }
    // Catches blank text as well as a sign with no digits after it.
    if (text.empty()) return std::nullopt;
    int64_t value = 0;
    for (char c : text) {
        if (c < '0' || c > '9') return std::nullopt;
        value = value * 10 + (c - '0');
        // The bound is one above the largest int32 so that the digits of -2147483648 get through;
        // stopping here also keeps a long digit string from overflowing the 64-bit value.
        if (value > int64_t{std::numeric_limits<int32_t>::max()} + 1) return std::nullopt;
    }
    if (negative) value = -value;
    // Rejects 2147483648 without a minus sign, which the looser bound in the loop lets pass.
    if (value < std::numeric_limits<int32_t>::min() || value > std::numeric_limits<int32_t>::max())
        return std::nullopt;
    return static_cast<int32_t>(value);
}

std::string_view SkipByteOrderMark(std::string_view text) {
    if (text.substr(0, kUtf8ByteOrderMark.size()) == kUtf8ByteOrderMark)
        text.remove_prefix(kUtf8ByteOrderMark.size());
    return text;
}

namespace {
bool IsPrintableAscii(char c) {
    return c >= ' ' && c <= '~';
}
}  // namespace

std::string PrintableExcerpt(std::string_view text, size_t maxChars) {
    constexpr std::string_view kCut = "...";
    std::string out;
    for (char c : text) {
        std::string piece;
        if (IsPrintableAscii(c))
            piece.assign(1, c);
        else if (c == '\t')
            piece = "\\t";
        else if (c == '\r')
            piece = "\\r";
        else if (c == '\n')
            piece = "\\n";
        else
            piece = fmt::format("\\x{:02X}", static_cast<unsigned char>(c));
        // The limit counts escaped characters and leaves out the dots, so a result can reach
        // maxChars + 3. An escape is never split: with a limit of 5, "abc" followed by byte FF
        // gives "abc...", since 3 + 4 exceeds 5.
        if (out.size() + piece.size() > maxChars) {
            out.append(kCut);
            return out;
        }
        out.append(piece);
    }
    return out;
}

size_t FindUnprintable(std::string_view text) {
    for (size_t i = 0; i < text.size(); ++i)
        if (!IsPrintableAscii(text[i])) return i;
    return std::string_view::npos;
}

std::string NameFirstCharacter(std::string_view text) {
    if (text.empty()) return "nothing";
    // The multi-byte characters are tested first; the switch sees a single byte and would leave
    // them to be named as a raw byte.
    if (text.substr(0, kUtf8ByteOrderMark.size()) == kUtf8ByteOrderMark) return "a byte-order mark (U+FEFF)";
    if (text.substr(0, 2) == "\xC2\xA0") return "a no-break space (U+00A0)";
    switch (text.front()) {
        case ' ':
            return "a space";
        case '\t':
            return "a tab";
        case '\r':
            return "a carriage return";
        case '\v':
            return "a vertical tab";
        case '\f':
            return "a form feed";
        default:
            break;
    }
    if (IsPrintableAscii(text.front())) return fmt::format("\"{}\"", text.front());
    return fmt::format("the byte 0x{:02X}", static_cast<unsigned char>(text.front()));
}
