// Names of the purchase outcomes.

#include "platform/purchase/purchase_types.h"

namespace plat {

std::string_view ToString(PurchaseFailureReason reason) {
    switch (reason) {
        case PurchaseFailureReason::Cancelled:
            return "Cancelled";
        case PurchaseFailureReason::Unavailable:
            return "Unavailable";
        case PurchaseFailureReason::Pending:
            return "Pending";
        case PurchaseFailureReason::Duplicate:
            return "Duplicate";
        case PurchaseFailureReason::Unknown:
            return "Unknown";
    }
    // Reached only by a value cast from outside the enum; with no default case above, compilers
    // that check enum switches can report a newly added reason.
    return "Unknown";
}

// The match is exact and case-sensitive: "confirm" gives Confirm, while "Confirm" or an empty text
// gives nullopt.
std::optional<PurchaseSheetAnswer> ParsePurchaseSheetAnswer(std::string_view text) {
    if (text == "confirm") return PurchaseSheetAnswer::Confirm;
    if (text == "cancel") return PurchaseSheetAnswer::Cancel;
    if (text == "fail") return PurchaseSheetAnswer::Fail;
    return std::nullopt;
}

}  // namespace plat
