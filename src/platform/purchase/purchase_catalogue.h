#pragma once
// The product catalogue of the local store: the packaged "products.json", an object whose "products"
// array lists each product's id, title, description, localised price text, price in millionths,
// currency, whether it is bought once for good ("oneTime") and what it delivers ("delivers": names of
// goods with whole amounts). Only the packaged file is read, so no file in the data folder can change
// what a purchase gives.

#include <string_view>
#include <vector>

#include "platform/purchase/purchase_types.h"

namespace plat {

// Largest amount of one kind of goods a product may deliver.
inline constexpr int kMaxDeliveredAmount = 1000000;

// The products of `text`. A product with a bad or repeated id, a missing title or price, or an amount
// that is not a whole number from 1 to kMaxDeliveredAmount is logged ("Store catalogue: …") and left
// out; a text that is not such an object gives no products.
std::vector<Product> ParseCatalogue(std::string_view text, std::string_view source);

// The packaged catalogue; none (logged) when the file is missing.
std::vector<Product> LoadPackagedCatalogue();

}  // namespace plat
