/*
 * Links the play session and the menus to the ads. Install creates the components first and then
 * fills the hooks; from then on a status change reaches CheckAdsEvents, and a menu's watch-video
 * button reaches RewardedVideo with the menu's name.
 */
#include "services/ads/advertising_game_event_handler.h"

#include "play/session_hooks.h"
#include "progress/menus/rewarded_video_link.h"
#include "services/ads/admob.h"
#include "services/ads/advertising_configuration.h"
#include "services/ads/main_thread_queue.h"
#include "services/ads/rewarded_video.h"

void AdvertisingGameEventHandler::CheckAdsEvents(GameState state) {
    if (state == GameState::WinBanner || state == GameState::GameOver) Admob::ShowInterstitial();
}

void AdvertisingGameEventHandler::Install(eng::Engine& engine) {
    MainThreadQueue::Ensure(engine);
    Admob::Ensure(engine);
    AdvertisingConfiguration::Ensure(engine);
    // Hooked only after Admob has been made, so no status change can ask for an interstitial
    // before that.
    session_hooks::checkAdsEvents = &AdvertisingGameEventHandler::CheckAdsEvents;
    // The menus' watch-video buttons: their rewards are RewardedVideo's pay-outs, handed to the frame loop
    // through the queue.
    rewarded_video_link::isReady = &Admob::IsRewardedVideoReady;
    rewarded_video_link::offer = [](std::string_view menu) { RewardedVideo::OfferFromMenu(menu); };
}
