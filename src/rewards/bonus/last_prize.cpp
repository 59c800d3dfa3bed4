/*
 * Holds a single optional record that each new pay-out replaces whole.
 */
#include "rewards/bonus/last_prize.h"

#include <utility>

namespace {
std::optional<LastPrize>& Stored() {
    // Built on first use and shared by all callers; Last() returns a reference to it, so what a
    // caller holds changes with the next Record or Clear.
    static std::optional<LastPrize> last;
    return last;
}
}  // namespace

void LastPrize::Record(std::string source, std::string kind, int amount, std::string text) {
    Stored() = LastPrize{std::move(source), std::move(kind), amount, std::move(text)};
}

const std::optional<LastPrize>& LastPrize::Last() {
    return Stored();
}

void LastPrize::Clear() {
    Stored().reset();
}
