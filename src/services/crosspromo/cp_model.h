#pragma once
// CPModel: the catalogue and the advertising queue. When it starts it downloads the catalogue once
// (written to "result.txt" in the data folder, overwritten each launch), parses it, and queues the games
// this application advertises; PrepareNextAdvertisement then makes the next queued game the current
// one, downloading its icon first when needed, and posts "crosspromition.advertise.loaded" once the game
// can be shown. The widget so cycles through the advertised games in catalogue order. Main thread.

#include <deque>
#include <string>
#include <vector>

#include "engine/core/routine.h"
#include "services/crosspromo/cp_game.h"
#include "services/crosspromo/cp_kit.h"

namespace CrossPromotion {

// Where the catalogue is in its life this run.
enum class CatalogueState { NotDownloaded, Downloading, Failed, Ready };
const char* ToString(CatalogueState s);

class CPModel : public Model {
public:
    // The file the catalogue's body is written to, in the data folder.
    static constexpr const char* kResultFile = "result.txt";

    // The catalogue's address ("games.json" over https).
    std::string ConfigFileUrl;
    // Where icons come from when the catalogue names no "HostingUrl" (configuration's icons address).
    std::string iconsUrl;
    // The module's nominal time-out, seconds.
    int32_t TimeOut = 10;
    // This application's identifier, as its game is listed in the catalogue.
    std::string applicationId;

    std::vector<GamePtr> gamesToAdvertise;
    GamePtr thisGame;
    GamePtr currentGame;  // the game now shown, or none
    bool AdvertiseOnlyFirstGame = false;
    bool ShowDirectlyFromWidget = false;
    float WidgetRefreshRate = 180;
    std::deque<GamePtr> gameAdvertisingQueue;
    GameCollectionFile dataFile;

    // Seconds each request may take on the real clock (0.1–300; the configuration's value).
    void SetRequestTimeOut(double seconds) { requestTimeOut_ = seconds; }
    CatalogueState State() const { return state_; }

    void Awake() override;
    // Starts the catalogue's download (once per model, so once per run).
    void Start() override;

    // Downloads, parses and queues the catalogue (see the header comment); failures are logged with
    // "Datafile download error: " or "Datafile parse error" and leave nothing to advertise.
    eng::Routine DownloadConfigFile();
    // Reads the catalogue text into dataFile, thisGame, gamesToAdvertise and the flags; false with the
    // reason in `error` (and nothing changed) when it does not parse, does not list this application or
    // names an advertised game the catalogue does not hold.
    bool ParseDataFile(const std::string& json, std::string& error);
    // Appends gamesToAdvertise in order, or only the first when ShowDirectlyFromWidget is set.
    void AddGamesToAdvertisingQueue();
    // The next queued game becomes current (the queue refilled when empty); its icon is downloaded when
    // it has none yet, else "crosspromition.advertise.loaded" is posted. No game: currentGame is none.
    void PrepareNextAdvertisement();
    // Downloads `game`'s icon as a picture and makes its sprite; posts "loaded" when it has one.
    eng::Routine DownloadGraphicalAsset(GamePtr game);
    // The address of `game`'s icon: HostingUrl + IconsPath + IconName, or iconsUrl + IconName when the
    // catalogue names no host.
    std::string IconUrl(const Game& game) const;

private:
    double requestTimeOut_ = 10;
    CatalogueState state_ = CatalogueState::NotDownloaded;
    bool requested_ = false;
};

}  // namespace CrossPromotion
