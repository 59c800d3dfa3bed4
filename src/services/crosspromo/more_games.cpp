/*
 * Offers fixed store links: a choice is stored and confirmed on a panel before AcceptButton opens
 * its link, while the single-game window opens its own link directly.
 */
#include "services/crosspromo/more_games.h"

#include "engine/core/engine.h"
#include "engine/core/object.h"
#include "platform/platform_services.h"

namespace CrossPromotion {
namespace {

void Open(eng::Engine& engine, const std::string& url) {
    if (plat::PlatformServices* services = plat::PlatformServices::Of(engine)) services->OpenLink(url);
}

}  // namespace

void MoreGames::Choose(int id) {
    GameID = id;
    if (eng::Object* panel = DownloadPanel.Get()) panel->SetActive(true);
}

void MoreGames::AcceptButton() {
    // GameID counts from 1, so 1 reads index 0 and 4 reads index 3; 0, meaning no choice, stops
    // here.
    if (GameID < 1 || GameID > static_cast<int>(androidLinks.size())) return;
    Open(engine(), androidLinks[static_cast<size_t>(GameID - 1)]);
}

void MoreGamesButton::Start() {
    eng::Object* canvas = engine().Find(kCanvas);
    // The panel is searched for under the canvas, so one elsewhere in the scene does not count.
    eng::Object* panel = canvas ? canvas->Find(kPanel) : nullptr;
    if (!panel) {
        engine().Destroy(&object());
        return;
    }
    panel_ = panel;
}

void MoreGamesButton::OnMoreGamesButton() {
    if (eng::Object* panel = panel_.Get()) panel->SetActive(true);
}

void MoreGamesWindow::OnDownloadClick() {
    Open(engine(), downloadUrl);
}

}  // namespace CrossPromotion
