/*
 * Turns level text into the static state of LevelData, at two depths. A full load splits the text
 * into lines, lets LevelParser fill a ParsedLevel, checks that result as a whole and only then
 * copies it into the statics, so a bad text leaves map, limits and goal as they were. A light load
 * acts on MODE lines alone and replaces just the goal counter and the colour table. Both use the
 * same line splitting and keyword helpers. The remaining methods read or change the goal counter
 * and allow for there being none.
 */
#include "board/level_data.h"

#include <string>
#include <utility>
#include <vector>

#include "core/enum_names.h"
#include "core/level_editor_base.h"
#include "core/text_parse.h"
#include "engine/base/log.h"
#include "engine/base/resources.h"
#include "engine/core/random.h"
#include "engine/store/store.h"

std::array<int32_t, LevelData::kCells> LevelData::map{};
int LevelData::maxCols = 0;
int LevelData::maxRows = 0;
int LevelData::colors = 0;
int LevelData::star1 = 0;
int LevelData::star2 = 0;
int LevelData::star3 = 0;
std::array<int, 4> LevelData::powerups{};
std::map<int, ItemColor> LevelData::colorsDict;
std::unique_ptr<TargetManager> LevelData::targetManager;
int LevelData::currentLevel = 0;
int32_t LevelData::limitAmount = 40;

namespace {

// Reset stores this value. It must stay equal to the initialiser of limitAmount above, which
// spells out 40 itself.
constexpr int32_t kInitialLimit = 40;
constexpr std::string_view kOpenLevelKey = "OpenLevel";

// Keywords in the order a line is tested; each is followed by one space on its line.
constexpr std::string_view kMode = "MODE";
constexpr std::string_view kSize = "SIZE";
constexpr std::string_view kLimit = "LIMIT";
// Contains "LIMIT", but a keyword is matched at the start of a line only, so a COLOR LIMIT line is
// not taken for a LIMIT line.
constexpr std::string_view kColorLimit = "COLOR LIMIT";
constexpr std::string_view kStars = "STARS";
constexpr std::string_view kPowerups = "POWERUPS";

// One line of a level file with its 1-based number in the file (empty lines counted).
struct Line {
    int number;
    // A view into the text given to SplitLines, so that text must outlive the Line.
    std::string_view text;
};

// Lines split at line feeds, empty lines dropped. A carriage return stays on its line. A byte-order mark
// that an editor put at the start of the file is skipped.
std::vector<Line> SplitLines(std::string_view text) {
    text = SkipByteOrderMark(text);
    std::vector<Line> lines;
    int number = 0;
    size_t start = 0;
    while (start <= text.size()) {
        size_t end = text.find('\n', start);
        if (end == std::string_view::npos) end = text.size();
        ++number;
        if (end > start) lines.push_back({number, text.substr(start, end - start)});
        start = end + 1;
    }
    return lines;
}

// The size test is strict so that the character after the keyword exists before it is read. "MODE"
// without a space, or "SIZES 11/5", is not a keyword line and falls through to the grid rows.
bool HasPrefix(std::string_view line, std::string_view keyword) {
    return line.size() > keyword.size() && line.substr(0, keyword.size()) == keyword &&
           line[keyword.size()] == ' ';
}

// `text` without trailing white space; what leads the line stays, so a quote shows it.
std::string_view TrimTrailingWhite(std::string_view text) {
    while (!text.empty() && IsWhite(text.back())) text.remove_suffix(1);
    return text;
}

// Keep in step with the chain in ReadLines. A keyword missing here would still load, but with
// something before it the line would be reported as a bad number, without the hint about what
// leads it.
constexpr std::string_view kKeywords[] = {kMode, kSize, kLimit, kColorLimit, kStars, kPowerups};

// The keyword a line would start with if the white space or byte-order marks before it were not there;
// empty when there is none (or nothing stands before it).
std::string_view KeywordAfterLeadingJunk(std::string_view line) {
    size_t at = 0;
    // Each pass skips one piece, so mixed runs are skipped too. `at` moves only past characters
    // that matched and so stays within the line, which substr needs: it throws when the start lies
    // beyond the end.
    for (;;) {
        if (at < line.size() && IsWhite(line[at]))
            ++at;
        else if (line.substr(at, kUtf8ByteOrderMark.size()) == kUtf8ByteOrderMark)
            at += kUtf8ByteOrderMark.size();
        else if (line.substr(at, 2) == "\xC2\xA0")  // a no-break space
            at += 2;
        else
            break;
    }
    // A line that begins with its keyword gives empty here, so the light parser does not take a
    // good MODE line for a misplaced one.
    if (at == 0) return {};
    for (std::string_view keyword : kKeywords)
        if (HasPrefix(line.substr(at), keyword)) return keyword;
    return {};
}

// The value of a keyword line: every occurrence of the keyword removed, then trimmed.
std::string KeywordValue(std::string_view line, std::string_view keyword) {
    // Collects the stretches between the occurrences. "MODE 4 MODE" gives " 4 ", trimmed to "4";
    // "SIZE 11/5" gives "11/5". The result is a copy because `rest` ends with the function.
    std::string rest;
    size_t start = 0;
    for (size_t at = line.find(keyword); at != std::string_view::npos; at = line.find(keyword, start)) {
        rest.append(line.substr(start, at - start));
        start = at + keyword.size();
    }
    rest.append(line.substr(start));
    return std::string(TrimWhite(rest));
}

// Everything a full load produces, built apart from the live level and committed only when complete.
struct ParsedLevel {
    // Starts at zero and not from the loaded map, so cells that a short or absent row does not
    // give become code 0.
    std::array<int32_t, LevelData::kCells> map{};
    int maxCols = 0;
    int maxRows = 0;
    int32_t limitAmount = 0;
    int colors = 0;
    int stars[3] = {0, 0, 0};
    std::array<int, 4> powerups{};
    std::map<int, ItemColor> colorsDict;
    std::unique_ptr<TargetManager> targetManager;
    // Pets counted in the grid; the full load makes this the total of the goal counter.
    int cubs = 0;
    // Row counted from 0. It stays -1 for a grid without bubbles, which passes the check against
    // maxRows.
    int lowestBubbleRow = -1;
};

// Reads one level text, line by line. line_ holds the line being read, so the Read methods need
// only the output and LineError can quote the line. The source name and the catalogue are not
// copied; both must outlive the parser.
class LevelParser {
public:
    LevelParser(std::string_view source, const LevelEditorBase& catalogue)
        : source_(source), catalogue_(catalogue) {}

    // Reads every line into `out`; false (error logged) at the first bad line.
    bool ReadLines(std::string_view text, ParsedLevel& out) {
        int row = 0;
        for (const Line& line : SplitLines(text)) {
            line_ = line;
            // Only the chosen branch runs, so `row` advances for grid lines alone: keyword lines
            // between grid rows, like dropped empty lines, take up no row. Keywords may come in
            // any order, and a repeated one overwrites the earlier value.
            bool ok = HasPrefix(line.text, kMode)         ? ReadMode(out)
                      : HasPrefix(line.text, kSize)       ? ReadSize(out)
                      : HasPrefix(line.text, kLimit)      ? ReadLimit(out)
                      : HasPrefix(line.text, kColorLimit) ? ReadColorLimit(out)
                      : HasPrefix(line.text, kStars)      ? ReadStars(out)
                      : HasPrefix(line.text, kPowerups)   ? ReadPowerups(out)
                                                          : ReadGridRow(row++, out);
            if (!ok) return false;
        }
        return true;
    }

    // Logs one error about the whole level (not a particular line).
    void LevelError(std::string_view what) const {
        eng::Log::Error("{}: {}; the level is not loaded", source_, what);
    }

private:
    // Returns false in every case, so that a reader can log and fail in one return statement.
    bool LineError(std::string_view what) const {
        eng::Log::Error("{}, line {} (\"{}\"): {}; the level is not loaded", source_, line_.number,
                        PrintableExcerpt(TrimTrailingWhite(line_.text)), what);
        return false;
    }

    // Leaves `out` unchanged on failure. The error quotes the piece, not just the line, since a
    // grid row can hold eleven of them.
    bool ReadInt(std::string_view piece, int& out) const {
        std::optional<int32_t> value = ParseDecimalInt(piece);
        if (value) {
            out = *value;
            return true;
        }
        // A line with nothing but a carriage return gets here, because SplitLines does not count
        // it as empty. It is handled apart since trimming would leave nothing to quote.
        if (TrimWhite(piece).empty())
            return LineError(fmt::format(
                "\"{}\" is white space other than spaces, not a number (a blank line in a file with CR LF "
                "line ends reads this way); remove it",
                PrintableExcerpt(piece)));
        const std::string_view shown = TrimWhite(piece);
        std::string what = fmt::format("\"{}\" is not a whole number", PrintableExcerpt(shown));
        // The position is a byte position in the trimmed text, counted from 1: an odd character at
        // offset 2 is reported as character 3.
        if (const size_t odd = FindUnprintable(shown); odd != std::string_view::npos)
            what += fmt::format(" (character {} is {})", odd + 1, NameFirstCharacter(shown.substr(odd)));
        return LineError(what);
    }

    // The value of a one-number keyword line, which must not be empty.
    bool ReadSingle(std::string_view keyword, int& out) const {
        const std::string value = KeywordValue(line_.text, keyword);
        if (value.empty())
            return LineError(fmt::format("\"{}\" has no value; write a whole number after it", keyword));
        return ReadInt(value, out);
    }

    // Reads the first `needed` "/"-separated numbers of a keyword line; fields beyond them are not read.
    // `skipFirst` leaves field 0 unread (it must still be present).
    bool ReadFields(std::string_view keyword, size_t needed, std::vector<int>& out,
                    bool skipFirst = false) const {
        // The fields are views into `value`, so it has to stay alive until the last of them is
        // read.
        std::string value = KeywordValue(line_.text, keyword);
        std::vector<std::string_view> fields = SplitSkipEmpty(value, '/');
        if (fields.size() < needed)
            return LineError(fmt::format("{} needs {} numbers separated by \"/\", found {}", keyword, needed,
                                         fields.size()));
        // Zeroes come first, so a field left unread by skipFirst is 0 in `out`.
        out.assign(needed, 0);
        for (size_t i = skipFirst ? 1 : 0; i < needed; ++i)
            if (!ReadInt(fields[i], out[i])) return false;
        return true;
    }

    bool ReadMode(ParsedLevel& out) {
        int value = 0;
        if (!ReadSingle(kMode, value)) return false;
        // Any whole number is taken here. Whether the goal is playable is decided by the full load
        // after all lines are read.
        out.targetManager = std::make_unique<TargetManager>(static_cast<TargetType>(value));
        return true;
    }

    bool ReadSize(ParsedLevel& out) {
        std::vector<int> f;
        if (!ReadFields(kSize, 2, f)) return false;
        // Not range-checked here: SIZE may stand before or after the grid, so the full load checks
        // both numbers once everything is known.
        out.maxCols = f[0];
        out.maxRows = f[1];
        return true;
    }

    bool ReadLimit(ParsedLevel& out) {
        std::vector<int> f;
        // The first field must be there but may hold anything: "LIMIT 0/25" and "LIMIT x/25" both
        // give 25 moves.
        if (!ReadFields(kLimit, 2, f, /*skipFirst=*/true)) return false;
        if (f[1] > LevelData::kMaxMoves)
            return LineError(fmt::format("a move limit of {} is more than a level can use (at most {})", f[1],
                                         LevelData::kMaxMoves));
        // A negative limit becomes 0, as in the LimitAmount setter, while one above kMaxMoves has
        // already failed the load.
        out.limitAmount = f[1] < 0 ? 0 : f[1];
        return true;
    }

    // Any whole number passes. It is compared with kMaxFallbackColors later, and only when the
    // grid names no colour.
    bool ReadColorLimit(ParsedLevel& out) { return ReadSingle(kColorLimit, out.colors); }

    bool ReadStars(ParsedLevel& out) {
        std::vector<int> f;
        if (!ReadFields(kStars, 3, f)) return false;
        for (int i = 0; i < 3; ++i) out.stars[i] = f[static_cast<size_t>(i)];
        return true;
    }

    bool ReadPowerups(ParsedLevel& out) {
        std::vector<int> f;
        if (!ReadFields(kPowerups, 4, f)) return false;
        for (size_t i = 0; i < 4; ++i) out.powerups[i] = f[i];
        return true;
    }

    bool ReadGridRow(int row, ParsedLevel& out) {
        // Must come before the codes are read; otherwise an indented "SIZE 11/5" would be reported
        // as a bad number, which hides the real cause.
        if (const std::string_view keyword = KeywordAfterLeadingJunk(line_.text); !keyword.empty())
            return LineError(fmt::format(
                "the line starts with {} before \"{}\", so it reads as a grid row; a keyword must begin its "
                "line",
                NameFirstCharacter(line_.text), keyword));
        std::vector<std::string_view> codes = SplitSkipEmpty(line_.text, ' ');
        const int catalogueSize = static_cast<int>(catalogue_.items.size());
        for (size_t j = 0; j < codes.size(); ++j) {
            int code = 0;
            if (!ReadInt(codes[j], code)) return false;
            // Checked before the code is used as an index into the catalogue below.
            if (code < 0 || code >= catalogueSize)
                return LineError(fmt::format("cell code {} is not in the item catalogue (codes 0 to {})",
                                             code, catalogueSize - 1));
            // Without this test a twelfth code would land in the next row: in row 0, j = 11 gives
            // index 11, the first cell of row 1.
            if (j >= static_cast<size_t>(LevelData::kColumns))
                return LineError(fmt::format("a grid row holds at most {} codes, this one {}",
                                             LevelData::kColumns, codes.size()));
            const int index = LevelData::kColumns * row + static_cast<int>(j);
            // Row 69, column 10 gives 11 * 69 + 10 = 769, the last cell. Row 70 starts at 770 and
            // is refused.
            if (index >= LevelData::kCells)
                return LineError(fmt::format("the grid holds at most {} rows ({} cells)", LevelData::kRows,
                                             LevelData::kCells));
            const ItemKind& kind = catalogue_.items[static_cast<size_t>(code)];
            // Code 0 is an empty cell: it adds no colour, pet or bubble row. Rows of zeros below
            // the SIZE rows are therefore accepted. Rows arrive in rising order, so the last
            // assignment to lowestBubbleRow is the largest.
            if (code > 0) {
                AddLevelColor(kind, out.colorsDict);
                if (kind.itemType == ItemTypes::Cub) ++out.cubs;
                out.lowestBubbleRow = row;
            }
            out.map[static_cast<size_t>(index)] = code;
        }
        return true;
    }

    // Plain and pet bubbles of a real colour give the level its colour table, in order of first appearance.
    static void AddLevelColor(const ItemKind& kind, std::map<int, ItemColor>& table) {
        // Other item types are placed on the grid but do not add to the colours of the level.
        if (kind.itemType != ItemTypes::Simple && kind.itemType != ItemTypes::Cub) return;
        if (kind.color == ItemColor::random || kind.color == ItemColor::Unbreakable) return;
        for (const auto& [key, color] : table)
            if (color == kind.color) return;
        // The size is the next free key, which keeps the keys 0, 1, 2 without gaps: bubbles of
        // red, blue, red give 0 = red and 1 = blue.
        const int next = static_cast<int>(table.size());
        table[next] = kind.color;
    }

    std::string_view source_;
    const LevelEditorBase& catalogue_;
    Line line_{0, {}};
};

// Deals YELLOW and RED, then `colors` - 2 of BLUE, GREEN and VIOLET in random order. Each further colour is
// drawn uniformly among those not dealt yet, which is the same as redrawing until a new one comes up but
// always ends.
void DealFallbackColors(int colors, eng::Random& random, std::map<int, ItemColor>& table) {
    // These two are dealt whatever `colors` is, so a limit of 0, 1 or a negative number still
    // gives two colours.
    table[0] = ItemColor::YELLOW;
    table[1] = ItemColor::RED;
    std::vector<ItemColor> remaining = {ItemColor::BLUE, ItemColor::GREEN, ItemColor::VIOLET};
    // With `colors` 4 the loop runs twice and fills keys 2 and 3. With 5 it uses up all three
    // remaining colours, which is where kMaxFallbackColors comes from.
    for (int i = 0; i < colors - 2 && !remaining.empty(); ++i) {
        // The size itself is passed as the upper end, so this relies on Range leaving that end
        // out; `pick` must be a valid index.
        const size_t pick = static_cast<size_t>(random.Range(0, static_cast<int>(remaining.size())));
        table[i + 2] = remaining[pick];
        // Removing the pick keeps the colours distinct.
        remaining.erase(remaining.begin() + static_cast<std::ptrdiff_t>(pick));
    }
}

std::string LevelResource(int level) {
    return "Levels/" + std::to_string(level);
}

}  // namespace

bool LevelData::LoadLevel(const Callback& callback, eng::Store& store, eng::Random& random) {
    int level = store.GetInt(std::string(kOpenLevelKey), 0);
    if (level == 0) level = 1;
    currentLevel = level;
    if (!LoadDataFromLocal(level, random)) return false;
    // Called after the new level is in place, so the callback can read all of LevelData. The test
    // is needed because calling an empty std::function throws.
    if (callback) callback(maxRows, maxCols);
    return true;
}

bool LevelData::LoadDataFromLocal(int level, eng::Random& random) {
    const std::string source = fmt::format("Level {}", level);
    std::optional<std::string> text = eng::Resources::LoadText(LevelResource(level));
    if (!text) {
        eng::Log::Error("{}: the level file \"{}\" is missing; the level is not loaded", source,
                        LevelResource(level));
        return false;
    }
    return ProcessGameDataFromString(*text, random, source);
}

bool LevelData::ProcessGameDataFromString(std::string_view mapText, eng::Random& random,
                                          std::string_view source) {
    // Checked first because each cell code is looked up in the catalogue. An empty one would
    // refuse even code 0 and blame the level text for it.
    const LevelEditorBase* catalogue = LevelEditorBase::THIS;
    if (!catalogue || catalogue->items.empty()) {
        eng::Log::Error("{}: the item catalogue is not loaded; the level is not loaded", source);
        return false;
    }
    // Lines that are missing keep the values of the level loaded before.
    ParsedLevel parsed;
    // The map, colour table and goal are not carried over; they start empty, so the grid comes
    // from this text alone and a MODE line is required.
    parsed.maxCols = maxCols;
    parsed.maxRows = maxRows;
    parsed.limitAmount = limitAmount;
    parsed.colors = colors;
    parsed.stars[0] = star1;
    parsed.stars[1] = star2;
    parsed.stars[2] = star3;
    parsed.powerups = powerups;

    LevelParser parser(source, *catalogue);
    if (!parser.ReadLines(mapText, parsed)) return false;

    if (!parsed.targetManager) {
        parser.LevelError("it has no \"MODE\" line");
        return false;
    }
    if (parsed.targetManager->GetTarget() != TargetType::RescuePets) {
        parser.LevelError(fmt::format("its goal (MODE {}) is not RescuePets ({}), the only playable goal",
                                      static_cast<int>(parsed.targetManager->GetTarget()),
                                      static_cast<int>(TargetType::RescuePets)));
        return false;
    }
    // The map is indexed with kColumns as its row length, so a different width would not match the
    // stored cells.
    if (parsed.maxCols != kColumns) {
        parser.LevelError(fmt::format("the \"SIZE\" width is {}, it must be {}", parsed.maxCols, kColumns));
        return false;
    }
    if (parsed.maxRows < 1 || parsed.maxRows > kRows) {
        parser.LevelError(
            fmt::format("the \"SIZE\" rows are {}, they must be 1 to {}", parsed.maxRows, kRows));
        return false;
    }
    // lowestBubbleRow counts from 0: with 5 rows, index 4 is the last allowed, and index 5 is
    // reported as grid row 6.
    if (parsed.lowestBubbleRow >= parsed.maxRows) {
        parser.LevelError(fmt::format("grid row {} holds a bubble but \"SIZE\" gives only {} rows",
                                      parsed.lowestBubbleRow + 1, parsed.maxRows));
        return false;
    }
    // Also reached when the grid has bubbles but only random or Unbreakable ones. A grid that
    // names a colour draws nothing from `random`.
    if (parsed.colorsDict.empty()) {
        if (parsed.colors > kMaxFallbackColors) {
            parser.LevelError(
                fmt::format("the grid names no colour and \"COLOR LIMIT\" is {}; at most {} colours "
                            "can be dealt",
                            parsed.colors, kMaxFallbackColors));
            return false;
        }
        DealFallbackColors(parsed.colors, random, parsed.colorsDict);
    }
    // Set on the new counter while it is still private to this load.
    parsed.targetManager->SetTotalTargetCount(parsed.cubs);

    // The commit. Every check must stay above this point, since a return between these assignments
    // would leave a mix of two levels.
    map = parsed.map;
    maxCols = parsed.maxCols;
    maxRows = parsed.maxRows;
    limitAmount = parsed.limitAmount;
    colors = parsed.colors;
    star1 = parsed.stars[0];
    star2 = parsed.stars[1];
    star3 = parsed.stars[2];
    powerups = parsed.powerups;
    colorsDict = std::move(parsed.colorsDict);
    // Destroys the former counter, so pointers to it must not be kept across a load.
    targetManager = std::move(parsed.targetManager);
    return true;
}

// Leaves map, limits and currentLevel alone. The goal counter it installs is not given a pet
// total, since the grid is not read.
bool LevelData::LoadLevel(int level) {
    std::optional<std::string> text = eng::Resources::LoadText(LevelResource(level));
    if (!text) {
        eng::Log::Error("Level {}: the level file \"{}\" is missing; its goal is unknown", level,
                        LevelResource(level));
        return false;
    }
    return ProcesDataFromString(*text, fmt::format("Level {}", level));
}

bool LevelData::ProcesDataFromString(std::string_view mapText, std::string_view source) {
    std::unique_ptr<TargetManager> goal;
    // The first MODE line with something before it; 0 means none, as line numbers start at 1. It
    // only serves the error message and is ignored when a good MODE line exists.
    int misplacedModeLine = 0;
    for (const Line& line : SplitLines(mapText)) {
        if (!misplacedModeLine && KeywordAfterLeadingJunk(line.text) == kMode)
            misplacedModeLine = line.number;
        if (!HasPrefix(line.text, kMode)) continue;
        std::optional<int32_t> value = ParseDecimalInt(KeywordValue(line.text, kMode));
        // One bad MODE line fails the load even after a good one. `goal` is still local, so
        // nothing has changed.
        if (!value) {
            eng::Log::Error("{}, line {} (\"{}\"): \"MODE\" needs a whole number; its goal is unknown",
                            source, line.number, PrintableExcerpt(TrimTrailingWhite(line.text)));
            return false;
        }
        // A later MODE line replaces the earlier goal, as in the full parser.
        goal = std::make_unique<TargetManager>(static_cast<TargetType>(*value));
    }
    if (!goal && misplacedModeLine) {
        eng::Log::Error(
            "{}, line {}: something stands before \"MODE\" at the start of the line, so the level has no "
            "\"MODE\" line; its goal is unknown",
            source, misplacedModeLine);
        return false;
    }
    if (!goal) {
        eng::Log::Error("{}: it has no \"MODE\" line; its goal is unknown", source);
        return false;
    }
    colorsDict.clear();
    targetManager = std::move(goal);
    return true;
}

// Not a plain query: on success the counter and colour table of the loaded level are replaced, so
// a level being played would lose its goal progress.
TargetType LevelData::GetTargetOnLevel(int levelNumber) {
    return LoadLevel(levelNumber) ? GetTarget() : TargetType::Top;
}

void LevelData::SetTarget(TargetType targetType) {
    targetManager = std::make_unique<TargetManager>(targetType);
}

TargetType LevelData::GetTarget() {
    return targetManager ? targetManager->GetTarget() : TargetType::Top;
}

bool LevelData::IsTargetCubs() {
    return targetManager && targetManager->GetTarget() == TargetType::RescuePets;
}

int32_t LevelData::GetTargetCount() {
    return targetManager ? targetManager->GetTargetCount() : 0;
}

int32_t LevelData::GetTotalTargetCount() {
    return targetManager ? targetManager->GetTotalTargetCount() : 0;
}

void LevelData::AddTargetCount(int32_t inc) {
    if (targetManager)
        targetManager->AddTargetCount(inc);
    else
        eng::Log::Error("AddTargetCount: no level goal is loaded");
}

void LevelData::SetTotalTargetCount(int32_t total) {
    if (targetManager)
        targetManager->SetTotalTargetCount(total);
    else
        eng::Log::Error("SetTotalTargetCount: no level goal is loaded");
}

// Without a goal counter, GetTarget returns Top, the counts read 0, and a full load again needs
// its own SIZE line.
void LevelData::Reset() {
    map.fill(0);
    maxCols = 0;
    maxRows = 0;
    limitAmount = kInitialLimit;
    colors = 0;
    star1 = star2 = star3 = 0;
    powerups.fill(0);
    colorsDict.clear();
    targetManager.reset();
    currentLevel = 0;
}
