#pragma once
// The shop's part of the session dump: `shop` (whether it is open and which window shows) and
// `purchases` (the ledger, oldest first: each entry's product id and state).

#include <nlohmann/json_fwd.hpp>

namespace eng {
class Engine;
}

namespace shop_dump {

nlohmann::json Shop(eng::Engine& engine);
nlohmann::json Purchases(eng::Engine& engine);

}  // namespace shop_dump
