#include "services/crosspromo/cp_game.h"

#include "platform/device/device.h"

namespace CrossPromotion {
namespace {

constexpr size_t kMaxPackageLength = 255;

bool Letter(char c) {
    return (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z');
}
bool Digit(char c) {
    return c >= '0' && c <= '9';
}

bool Collect(const GameCollectionFile& file, const std::vector<Advertisement>& ads, std::vector<GamePtr>& out,
             std::string& missing) {
    out.clear();
    for (const Advertisement& ad : ads) {
        GamePtr found;
        for (const GamePtr& g : file.Games)
            if (g && g->Name == ad.gameName) {
                found = g;
                break;
            }
        if (!found) {
            missing = ad.gameName;
            out.clear();
            return false;
        }
        out.push_back(found);
    }
    return true;
}

}  // namespace

eng::Vec2 GameSprite::Size() const {
    if (!texture || pixelsPerUnit <= 0) return {};
    return {texture->width / pixelsPerUnit, texture->height / pixelsPerUnit};
}

bool IsPackageIdentifier(const std::string& id) {
    if (id.empty() || id.size() > kMaxPackageLength) return false;
    int segments = 0;
    size_t start = 0;
    while (start <= id.size()) {
        size_t dot = id.find('.', start);
        if (dot == std::string::npos) dot = id.size();
        if (dot == start || !Letter(id[start])) return false;
        for (size_t i = start + 1; i < dot; ++i)
            if (!Letter(id[i]) && !Digit(id[i]) && id[i] != '_') return false;
        ++segments;
        start = dot + 1;
    }
    return segments >= 2;
}

std::string Game::GetBundle() const {
    return IsPackageIdentifier(PlayStoreBundle) ? PlayStoreBundle : std::string();
}

std::string Game::GetDownloadUrl() const {
    const std::string bundle = GetBundle();
    if (bundle.empty()) return {};
    return "market://details?id=" + bundle + "&referrer=utm_source%3D" + plat::ApplicationIdentifier() +
           "%26utm_medium%3Dcrosspromotion";
}

std::vector<Advertisement> Game::GetAdvertisedGamesForAndroidAndiOS() const {
    std::vector<Advertisement> all = AdvertisedGamesAndroid;
    all.insert(all.end(), AdvertisedGamesiOS.begin(), AdvertisedGamesiOS.end());
    return all;
}

std::string Game::GetIconNameOnly() const {
    const size_t slash = IconAssetPath.rfind('/');
    return slash == std::string::npos ? IconAssetPath : IconAssetPath.substr(slash + 1);
}

GamePtr GameCollectionFile::GetThisGame(const std::string& bundle) const {
    if (bundle.empty()) return nullptr;
    for (const GamePtr& g : Games)
        if (g && g->GetBundle() == bundle) return g;
    return nullptr;
}

bool GameCollectionFile::GetAdvertisedGamesForThisGame(const Game& game, std::vector<GamePtr>& out,
                                                       std::string& missing) const {
    return Collect(*this, game.GetAdvertisedGames(), out, missing);
}

bool GameCollectionFile::GetAdvertisedGamesListForGame(const Game& game, std::vector<GamePtr>& out,
                                                       std::string& missing) const {
    return Collect(*this, game.GetAdvertisedGamesForAndroidAndiOS(), out, missing);
}

}  // namespace CrossPromotion
