#include "services/ads/advertising_game_event_handler.h"

#include "play/session_hooks.h"
#include "progress/menus/rewarded_video_link.h"
#include "services/ads/admob.h"
#include "services/ads/advertising_configuration.h"
#include "services/ads/main_thread_queue.h"

void AdvertisingGameEventHandler::CheckAdsEvents(GameState state) {
    if (state == GameState::WinBanner || state == GameState::GameOver) Admob::ShowInterstitial();
}

void AdvertisingGameEventHandler::Install(eng::Engine& engine) {
    MainThreadQueue::Ensure(engine);
    Admob::Ensure(engine);
    AdvertisingConfiguration::Ensure(engine);
    session_hooks::checkAdsEvents = &AdvertisingGameEventHandler::CheckAdsEvents;
    // The menus' video buttons: the pay-out is handed to the frame loop through the queue.
    rewarded_video_link::isReady = &Admob::IsRewardedVideoReady;
    rewarded_video_link::show = [](std::function<void(bool)> onDone) {
        Admob::SetOnRewardedVideoAction(
            [onDone](bool watched) { MainThreadQueue::Enqueue([onDone, watched] { onDone(watched); }); });
        Admob::ShowRewardedVideo();
    };
}
