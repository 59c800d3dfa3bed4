#pragma once
// The catalogue "games.json": every game of the makers (GameCollectionFile), each Game with the games it
// advertises (Advertisement). A field absent from the file keeps its default. The icon of a game is
// filled at run time and is not part of the file.

#include <memory>
#include <string>
#include <vector>

#include "engine/base/math.h"
#include "engine/render/pixel_image.h"

namespace CrossPromotion {

// How an advertisement wants to be shown; the widget shows every format as an icon.
enum class Format { Icon = 0, Interstitial = 1, Banner = 2, LargeBanner = 3 };

struct Advertisement {
    Format format = Format::Icon;
    std::string gameName;  // the "Name" of the advertised game
};

// A game's icon made into a sprite: the whole picture, pivot at its centre, 100 pixels per unit.
struct GameSprite {
    eng::PixelImagePtr texture;
    eng::Vec2 pivot{0.5f, 0.5f};
    float pixelsPerUnit = 100;
    // Size in world units.
    eng::Vec2 Size() const;
};

class Game {
public:
    int64_t AppIdInternal = 0;  // the makers' own number (not used)
    std::string Name;           // display name; the key other games refer to it by
    std::string Description;    // the confirmation window's text; may be empty
    std::string PlayStoreBundle;
    std::string AppStoreBundle;
    std::string AppStoreID;
    std::string IconAssetPath;
    std::string IconName;
    bool AdvertiseOnlyFirstGameAndroid = false;
    bool AdvertiseOnlyFirstGameiOS = false;
    bool ShowDirectlyFromWidgetAndroid = false;
    bool ShowDirectlyFromWidgetiOS = false;
    float WidgetRefreshRate = 180;
    // Absent lists count as empty.
    std::vector<Advertisement> AdvertisedGamesAndroid;
    std::vector<Advertisement> AdvertisedGamesiOS;

    // Filled at run time: the downloaded picture and its sprite (none until downloaded).
    eng::PixelImagePtr Icon;
    std::shared_ptr<GameSprite> IconAsSprite;
    // The icon's download has been started this run (each icon is asked for once).
    bool iconRequested = false;

    // `PlayStoreBundle` when it is a well-formed Android package identifier (see IsPackageIdentifier),
    // otherwise the empty string: a game without a usable bundle is never advertised or linked.
    std::string GetBundle() const;
    // The store page of the game with this application's referrer, or empty when it has no bundle:
    // "market://details?id=" + bundle + "&referrer=utm_source%3D" + this application's identifier +
    // "%26utm_medium%3Dcrosspromotion".
    std::string GetDownloadUrl() const;
    const std::vector<Advertisement>& GetAdvertisedGames() const { return AdvertisedGamesAndroid; }
    std::vector<Advertisement> GetAdvertisedGamesForAndroidAndiOS() const;
    bool GetAdvertiseOnlyFirstGame() const { return AdvertiseOnlyFirstGameAndroid; }
    bool GetShowDirectlyFromWidget() const { return ShowDirectlyFromWidgetAndroid; }
    // The last "/"-separated part of IconAssetPath.
    std::string GetIconNameOnly() const;
};

using GamePtr = std::shared_ptr<Game>;

class GameCollectionFile {
public:
    // Empty: the icons come from the configured icons address (see CPModel::IconUrl).
    std::string HostingUrl;
    std::string IconsPath = "icons/";
    std::vector<GamePtr> Games;

    // The first game whose GetBundle() is `bundle`; nullptr when none.
    GamePtr GetThisGame(const std::string& bundle) const;
    // For each advertisement of `game`'s Android list, in order, the first game named by it; false (and
    // `missing` set to the name) when a name is not in Games.
    bool GetAdvertisedGamesForThisGame(const Game& game, std::vector<GamePtr>& out,
                                       std::string& missing) const;
    // The same for both platforms' lists joined.
    bool GetAdvertisedGamesListForGame(const Game& game, std::vector<GamePtr>& out,
                                       std::string& missing) const;
};

// True for an Android package identifier: at least two dot-separated segments, each a letter followed by
// letters, digits or '_', 255 characters at most ("com.maker.game_two").
bool IsPackageIdentifier(const std::string& id);

}  // namespace CrossPromotion
