#pragma once
// The plain records a purchase service speaks in: a product of the catalogue with its localised price
// and what it delivers, why a purchase failed, and how a purchase ended.

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

namespace plat {

// Why a purchase did not complete.
enum class PurchaseFailureReason {
    Cancelled = 0,    // the player cancelled the store sheet
    Unavailable = 1,  // the store cannot sell now (not initialised, unknown product, no connection)
    Pending = 2,      // another purchase is still under way
    Duplicate = 3,    // the product was already bought and cannot be bought again
    Unknown = 4,      // anything else the store reports
};

// "Cancelled", "Unavailable", "Pending", "Duplicate" or "Unknown".
std::string_view ToString(PurchaseFailureReason reason);

// One product the store sells. `delivers` names what the product gives the player by the game's own
// words ("gems", "colorBallBoost", "Vip", …) with the amounts, in the catalogue's order; the platform
// never reads it.
struct Product {
    std::string id;
    std::string title;
    std::string description;
    // The price as the player sees it, localised ("$4.99").
    std::string priceText;
    // The price in millionths of the currency unit, and the ISO currency code.
    int64_t priceMicros = 0;
    std::string currency = "USD";
    // A product bought once for good (the promotional offer): a second purchase fails as Duplicate.
    bool oneTime = false;
    std::vector<std::pair<std::string, int>> delivers;
    // The amount of `good` this product delivers (0 when none).
    int Delivers(std::string_view good) const {
        for (const auto& [name, amount] : delivers)
            if (name == good) return amount;
        return 0;
    }
};

// What a script makes the store sheet answer by itself (`purchaseResult`).
enum class PurchaseSheetAnswer { Confirm = 0, Cancel = 1, Fail = 2 };

// "confirm", "cancel" or "fail"; empty for anything else.
std::optional<PurchaseSheetAnswer> ParsePurchaseSheetAnswer(std::string_view text);

}  // namespace plat
