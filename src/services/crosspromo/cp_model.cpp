/*
 * Fetches the catalogue of games once, turns it into a queue and prepares one game at a time for
 * display. Start launches DownloadConfigFile, which passes the saved text to ParseDataFile, fills
 * the queue and calls PrepareNextAdvertisement. That call takes the front game and either posts
 * AdvertiseLoaded at once or leaves the posting to DownloadGraphicalAsset, when the icon has
 * arrived. Downloads are coroutines, so currentGame and the queue can change while one is
 * suspended. Awake has to run before the parse, because applicationId selects this application's
 * entry.
 */
#include "services/crosspromo/cp_model.h"

#include <fstream>
#include <memory>
#include <sstream>

#include "engine/base/log.h"
#include "engine/core/engine.h"
#include "platform/device/device.h"
#include "platform/net/https_client.h"
#include "platform/platform_services.h"
#include "services/crosspromo/cp_game_json.h"
#include "services/crosspromo/cp_notification.h"
#include "services/crosspromo/cp_utils.h"

namespace CrossPromotion {

const char* ToString(CatalogueState s) {
    switch (s) {
        case CatalogueState::NotDownloaded:
            return "notDownloaded";
        case CatalogueState::Downloading:
            return "downloading";
        case CatalogueState::Failed:
            return "failed";
        case CatalogueState::Ready:
            return "ready";
    }
    // Reached only by a value outside the four enumerators; with no default case, a compiler can
    // warn when a new state lacks a name.
    return "unknown";
}

void CPModel::Awake() {
    // An identifier set beforehand wins over the platform's.
    if (applicationId.empty()) applicationId = plat::ApplicationIdentifier();
}

void CPModel::Start() {
    if (requested_) return;
    // Set before the routine starts and not cleared on failure, so a failed catalogue download is
    // not tried again by a second Start.
    requested_ = true;
    StartRoutine(DownloadConfigFile());
}

eng::Routine CPModel::DownloadConfigFile() {
    plat::PlatformServices* services = plat::PlatformServices::Of(engine());
    if (!services) {
        eng::Log::Info("CrossPromotion: no platform services; no cross-promotion in this run");
        co_return;
    }
    if (engine().Config().dataDir.empty()) {
        // The catalogue is only ever written to the data folder; a run without one (a tool) skips it.
        eng::Log::Info("CrossPromotion: no data folder; no cross-promotion in this run");
        co_return;
    }
    // Set only after both checks above, so a run without services or a data folder stays
    // NotDownloaded rather than Failed.
    state_ = CatalogueState::Downloading;
    plat::HttpRequest request;
    request.url = ConfigFileUrl;
    request.target = plat::HttpTarget::File;
    request.fileName = kResultFile;
    request.maxBytes = plat::kSettingsBodyLimit;
    request.timeoutSeconds = requestTimeOut_;
    std::shared_ptr<plat::HttpTask> task = services->Http()->Send(std::move(request));
    co_await plat::AwaitHttp(task);
    // The reference points into the task, which the shared pointer in this coroutine keeps alive
    // until the routine ends.
    const plat::HttpResponse& response = task->Response();
    if (!response.ok) {
        state_ = CatalogueState::Failed;
        // An address that never resolves (the default, or no network) is the ordinary offline case.
        if (response.hostNotFound)
            eng::Log::Info("Datafile download error: {}", response.error);
        else
            eng::Log::Error("Datafile download error: {}", response.error);
        co_return;
    }
    std::ifstream in(response.filePath, std::ios::binary);
    std::stringstream text;
    text << in.rdbuf();
    std::string error;
    // A file that did not open is caught first, so the parser does not run and `error` stays
    // empty; the log line below then supplies its own text.
    if (!in || !ParseDataFile(text.str(), error)) {
        state_ = CatalogueState::Failed;
        eng::Log::Error("Datafile parse error: {}", in ? error : "the downloaded file cannot be read");
        co_return;
    }
    AddGamesToAdvertisingQueue();
    state_ = CatalogueState::Ready;
    // A catalogue that advertises nothing still ends as Ready, with no current game.
    if (!gamesToAdvertise.empty()) PrepareNextAdvertisement();
}

// Builds everything in locals and assigns the members only after the last check, which is what
// keeps the earlier state intact on failure.
bool CPModel::ParseDataFile(const std::string& json, std::string& error) {
    std::optional<GameCollectionFile> file = Utils::DeserializeJson<GameCollectionFile>(json, &error);
    if (!file) return false;
    GamePtr self = file->GetThisGame(applicationId);
    if (!self) {
        error = "the catalogue does not list this application (" + applicationId + ")";
        return false;
    }
    std::vector<GamePtr> advertised;
    std::string missing;
    if (!file->GetAdvertisedGamesForThisGame(*self, advertised, missing)) {
        error = "the catalogue advertises the unknown game \"" + missing + "\"";
        return false;
    }
    std::vector<GamePtr> kept;
    for (const GamePtr& g : advertised) {
        // A game without a usable bundle is dropped, not treated as an error. The warning appears
        // only if PlayStoreBundle had text; a game with that field empty too is left out silently.
        if (!g->GetBundle().empty())
            kept.push_back(g);
        else if (!g->PlayStoreBundle.empty())
            eng::Log::Warning(
                "CrossPromotion: \"{}\" is skipped: its PlayStoreBundle is no package identifier", g->Name);
    }
    dataFile = std::move(*file);
    thisGame = std::move(self);
    gamesToAdvertise = std::move(kept);
    // These settings come from this application's own entry, not from the games it advertises.
    AdvertiseOnlyFirstGame = thisGame->GetAdvertiseOnlyFirstGame();
    ShowDirectlyFromWidget = thisGame->GetShowDirectlyFromWidget();
    WidgetRefreshRate = thisGame->WidgetRefreshRate;
    return true;
}

void CPModel::AddGamesToAdvertisingQueue() {
    for (const GamePtr& g : gamesToAdvertise) {
        gameAdvertisingQueue.push_back(g);
        // With A, B and C advertised, the flag queues A alone, so each refill brings A again;
        // without it the order is A, B, C, then A.
        if (ShowDirectlyFromWidget) break;
    }
}

void CPModel::PrepareNextAdvertisement() {
    if (gameAdvertisingQueue.empty()) AddGamesToAdvertisingQueue();
    // Still empty after the refill means there is nothing to advertise, so the old game must not
    // stay current.
    if (gameAdvertisingQueue.empty()) {
        currentGame = nullptr;
        return;
    }
    currentGame = gameAdvertisingQueue.front();
    gameAdvertisingQueue.pop_front();
    if (!currentGame->IconAsSprite) {
        // One download per game and run: a failed icon is not asked for again, its game just not shown.
        if (currentGame->iconRequested) return;
        // Marked before the routine starts, so a game that comes round again while its icon is
        // still loading does not start a second download.
        currentGame->iconRequested = true;
        StartRoutine(DownloadGraphicalAsset(currentGame));
    } else {
        Notify(CPNotification::AdvertiseLoaded);
    }
}

std::string CPModel::IconUrl(const Game& game) const {
    // The parts are joined without separators, so slashes must be in the values: "host/" +
    // "icons/" + "a.png" gives "host/icons/a.png".
    if (dataFile.HostingUrl.empty()) return iconsUrl + game.IconName;
    return dataFile.HostingUrl + dataFile.IconsPath + game.IconName;
}

// Takes the pointer by value so that the coroutine owns a share of the game across the wait, even
// if currentGame moves on meanwhile.
eng::Routine CPModel::DownloadGraphicalAsset(GamePtr game) {
    plat::PlatformServices* services = plat::PlatformServices::Of(engine());
    if (!services || !game) {
        eng::Log::Error("Download image exception: \nno HTTPS client in this run");
        co_return;
    }
    plat::HttpRequest request;
    request.url = IconUrl(*game);
    request.target = plat::HttpTarget::Picture;
    request.maxBytes = plat::kPictureBodyLimit;
    request.timeoutSeconds = requestTimeOut_;
    std::shared_ptr<plat::HttpTask> task = services->Http()->Send(std::move(request));
    co_await plat::AwaitHttp(task);
    // A local object rather than a const reference, so that the pixel buffer can be moved out of
    // it below.
    plat::HttpResponse response = task->Response();
    if (!response.ok) {
        eng::Log::Error("Assets download error: {} ({})", response.error, game->IconName);
        co_return;
    }
    auto picture = std::make_shared<eng::PixelImage>();
    picture->width = response.picture.width;
    picture->height = response.picture.height;
    picture->rgba = std::move(response.picture.rgba);
    if (!picture->Valid()) {
        eng::Log::Error("DownloadGraphicalAsset error: the picture of {} has no pixels", game->Name);
        co_return;
    }
    // Icon and sprite share one image; the sprite is set before the notification because listeners
    // look for it.
    game->Icon = picture;
    auto sprite = std::make_shared<GameSprite>();
    sprite->texture = picture;
    game->IconAsSprite = sprite;
    if (game->IconAsSprite) Notify(CPNotification::AdvertiseLoaded);
}

}  // namespace CrossPromotion
