#include "services/crosspromo/cp_game_json.h"

#include <nlohmann/json.hpp>

#include <cmath>
#include <stdexcept>

namespace CrossPromotion {
namespace {

constexpr const char* kFormatNames[] = {"Icon", "Interstitial", "Banner", "LargeBanner"};

// Reads `key` into `field` when present; a wrong type throws (caught by the caller's parse).
template <typename T>
void Optional(const nlohmann::json& j, const char* key, T& field) {
    if (auto it = j.find(key); it != j.end() && !it->is_null()) it->get_to(field);
}

}  // namespace

void from_json(const nlohmann::json& j, Advertisement& a) {
    if (!j.is_object()) throw std::invalid_argument("an advertisement is not a JSON object");
    if (auto it = j.find("format"); it != j.end() && !it->is_null()) {
        int value = -1;
        if (it->is_string()) {
            const std::string name = it->get<std::string>();
            for (int i = 0; i < 4; ++i)
                if (name == kFormatNames[i]) value = i;
        } else if (it->is_number_integer()) {
            const int64_t n = it->get<int64_t>();
            if (n >= 0 && n <= 3) value = static_cast<int>(n);
        }
        if (value < 0) throw std::invalid_argument("an advertisement has an unknown format " + it->dump());
        a.format = static_cast<Format>(value);
    }
    Optional(j, "gameName", a.gameName);
}

void to_json(nlohmann::json& j, const Advertisement& a) {
    j = {{"format", kFormatNames[static_cast<int>(a.format)]}, {"gameName", a.gameName}};
}

void from_json(const nlohmann::json& j, Game& g) {
    if (!j.is_object()) throw std::invalid_argument("a game is not a JSON object");
    Optional(j, "AppIdInternal", g.AppIdInternal);
    Optional(j, "Name", g.Name);
    Optional(j, "Description", g.Description);
    Optional(j, "PlayStoreBundle", g.PlayStoreBundle);
    Optional(j, "AppStoreBundle", g.AppStoreBundle);
    Optional(j, "AppStoreID", g.AppStoreID);
    Optional(j, "IconAssetPath", g.IconAssetPath);
    Optional(j, "IconName", g.IconName);
    Optional(j, "AdvertiseOnlyFirstGameAndroid", g.AdvertiseOnlyFirstGameAndroid);
    Optional(j, "AdvertiseOnlyFirstGameiOS", g.AdvertiseOnlyFirstGameiOS);
    Optional(j, "ShowDirectlyFromWidgetAndroid", g.ShowDirectlyFromWidgetAndroid);
    Optional(j, "ShowDirectlyFromWidgetiOS", g.ShowDirectlyFromWidgetiOS);
    if (auto it = j.find("WidgetRefreshRate"); it != j.end() && !it->is_null()) {
        if (!it->is_number()) throw std::invalid_argument("WidgetRefreshRate is not a number");
        const double rate = it->get<double>();
        if (!std::isfinite(rate) || rate < kMinWidgetRefreshRate || rate > kMaxWidgetRefreshRate)
            throw std::invalid_argument("WidgetRefreshRate " + it->dump() +
                                        " is not from 1 to 86400 seconds");
        g.WidgetRefreshRate = static_cast<float>(rate);
    }
    Optional(j, "AdvertisedGamesAndroid", g.AdvertisedGamesAndroid);
    Optional(j, "AdvertisedGamesiOS", g.AdvertisedGamesiOS);
}

void to_json(nlohmann::json& j, const Game& g) {
    j = {{"AppIdInternal", g.AppIdInternal},
         {"Name", g.Name},
         {"Description", g.Description},
         {"PlayStoreBundle", g.PlayStoreBundle},
         {"AppStoreBundle", g.AppStoreBundle},
         {"AppStoreID", g.AppStoreID},
         {"IconAssetPath", g.IconAssetPath},
         {"IconName", g.IconName},
         {"AdvertiseOnlyFirstGameAndroid", g.AdvertiseOnlyFirstGameAndroid},
         {"AdvertiseOnlyFirstGameiOS", g.AdvertiseOnlyFirstGameiOS},
         {"ShowDirectlyFromWidgetAndroid", g.ShowDirectlyFromWidgetAndroid},
         {"ShowDirectlyFromWidgetiOS", g.ShowDirectlyFromWidgetiOS},
         {"WidgetRefreshRate", g.WidgetRefreshRate},
         {"AdvertisedGamesAndroid", g.AdvertisedGamesAndroid},
         {"AdvertisedGamesiOS", g.AdvertisedGamesiOS}};
}

void from_json(const nlohmann::json& j, GameCollectionFile& f) {
    if (!j.is_object()) throw std::invalid_argument("the catalogue is not a JSON object");
    Optional(j, "HostingUrl", f.HostingUrl);
    Optional(j, "IconsPath", f.IconsPath);
    if (auto it = j.find("Games"); it != j.end() && !it->is_null()) {
        if (!it->is_array()) throw std::invalid_argument("Games is not a list");
        f.Games.clear();
        for (const nlohmann::json& g : *it) f.Games.push_back(std::make_shared<Game>(g.get<Game>()));
    }
}

void to_json(nlohmann::json& j, const GameCollectionFile& f) {
    nlohmann::json games = nlohmann::json::array();
    for (const GamePtr& g : f.Games)
        if (g) games.push_back(*g);
    j = {{"HostingUrl", f.HostingUrl}, {"IconsPath", f.IconsPath}, {"Games", games}};
}

}  // namespace CrossPromotion
