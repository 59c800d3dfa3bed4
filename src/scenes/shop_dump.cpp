/*
 * Reads the shop's static state and the purchase ledger into JSON. Shop() does not use the engine,
 * while Purchases() reaches the ledger through the platform services and returns an empty array
 * when there are none.
 */
#include "scenes/shop_dump.h"

#include <nlohmann/json.hpp>

#include "engine/core/engine.h"
#include "platform/platform_services.h"
#include "store/shop/shop.h"

namespace shop_dump {

nlohmann::json Shop(eng::Engine&) {
    return {{"open", ::Shop::isShopOpened}, {"window", ::Shop::WindowShowing()}};
}

nlohmann::json Purchases(eng::Engine& engine) {
    nlohmann::json out = nlohmann::json::array();
    plat::PlatformServices* services = plat::PlatformServices::Of(engine);
    if (!services) return out;
    for (const plat::LedgerEntry& e : services->Purchases().Ledger().Entries())
        out.push_back({{"product", e.productId}, {"state", std::string(plat::ToString(e.state))}});
    return out;
}

}  // namespace shop_dump
