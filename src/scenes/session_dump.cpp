/*
 * Gathers the state of the running game into one JSON object, reading it afresh from singletons,
 * static getters, tagged objects and the engine's store. DumpSession drives the work: the local
 * helpers each turn one source into JSON, while rewards, shop and cross-promotion come from their
 * own dump functions. IsBoardBubble decides which bubbles count as the board, and the launcher
 * slots are read separately. Where a manager is absent, the fields here fall back to empty or
 * default values, so a dump can be taken outside play too.
 */
#include "scenes/session_dump.h"

#include <nlohmann/json.hpp>

#include <variant>

#include "board/ball.h"
#include "board/level_data.h"
#include "board/square.h"
#include "core/enum_names.h"
#include "core/item_kind.h"
#include "engine/base/log.h"
#include "engine/core/engine.h"
#include "engine/core/scene.h"
#include "engine/store/store.h"
#include "platform/notifications/notification_center.h"
#include "platform/platform_services.h"
#include "play/game_event.h"
#include "play/mainscript.h"
#include "progress/map/levels_map.h"
#include "progress/map/map_level.h"
#include "progress/menus/menu_manager.h"
#include "scenes/crosspromo_dump.h"
#include "scenes/rewards_dump.h"
#include "scenes/shop_dump.h"
#include "services/ads/admob.h"
#include "services/analytics/analytics_main.h"
#include "store/promo/promo_offer.h"
#include "store/vip/vip_status.h"

namespace pomelia {
namespace {

// Values keep their stored type, so a number is not turned into text. Starting from object() makes
// an empty store come out as {} and not as null.
nlohmann::json Prefs(eng::Store& store) {
    nlohmann::json prefs = nlohmann::json::object();
    for (const eng::StoreEntry& e : store.Entries()) {
        switch (e.type) {
            case eng::StoreType::Int:
                prefs[e.key] = e.intValue;
                break;
            case eng::StoreType::Float:
                prefs[e.key] = e.floatValue;
                break;
            case eng::StoreType::String:
                prefs[e.key] = e.stringValue;
                break;
        }
    }
    return prefs;
}

// A bubble without a square gets row and col -1, and one without an item kind gets an empty
// itemType, so the keys are the same for all bubbles.
nlohmann::json BubbleJson(const Ball& b) {
    nlohmann::json j;
    const Square* sq = b.square.Get();
    j["row"] = sq ? sq->row : -1;
    j["col"] = sq ? sq->col : -1;
    eng::Vec2 p = b.object().Position();
    j["x"] = p.x;
    j["y"] = p.y;
    j["color"] = std::string(ToString(b.Color()));
    j["itemType"] = b.itemKind ? std::string(ToString(b.itemKind->itemType)) : std::string();
    j["powerUp"] = std::string(ToString(b.PowerUp()));
    return j;
}

// The map's points: the newest open level, the point carrying the marker, and every point's state.
nlohmann::json MapJson(LevelsMap& map) {
    nlohmann::json j;
    j["newest"] = map.GreatestOpenLevel();
    // The marker is a child of the point it stands on, so the level is read from its parent. If
    // the marker, the parent or the parent's MapLevel is missing, the result is 0.
    const eng::Object* mark = map.lastUnlockedLevelMark.Get();
    const eng::Object* under = mark ? mark->Parent() : nullptr;
    const MapLevel* marked = under ? under->Get<MapLevel>() : nullptr;
    j["marker"] = marked ? marked->Number : 0;
    nlohmann::json points = nlohmann::json::array();
    for (const auto& ref : map.GetMapLevels())
        if (const MapLevel* p = ref.Get())
            points.push_back({{"level", p->Number}, {"stars", p->StarsCount}, {"locked", p->IsLocked}});
    j["points"] = points;
    return j;
}

// The analytics events written this run, oldest first: {"name": …, "params": {key: value, …}}.
nlohmann::json AnalyticsJson() {
    nlohmann::json events = nlohmann::json::array();
    const AnalyticsMain* analytics = AnalyticsMain::Instance.Get();
    if (!analytics) return events;
    for (const AnalyticsMain::SentEvent& e : analytics->Sent()) {
        nlohmann::json params = nlohmann::json::object();
        // The value is a variant: std::visit passes on the alternative it holds, which keeps its
        // own JSON type.
        for (const auto& [key, value] : e.params)
            std::visit([&params, &key](const auto& v) { params[key] = v; }, value);
        events.push_back({{"name", e.name}, {"params", params}});
    }
    return events;
}

// The pending local notifications: title and due time (UTC, round-trip text), in scheduling order.
nlohmann::json NotificationsJson(const eng::Engine& engine) {
    nlohmann::json pending = nlohmann::json::array();
    if (plat::PlatformServices* services = plat::PlatformServices::Of(engine))
        for (const plat::Notification& n : services->Notifications().Pending())
            pending.push_back({{"title", n.title}, {"due", n.dueUtc.ToRoundTrip()}});
    return {{"pending", pending}};
}

}  // namespace

// The test for a null square must come before its name is read below.
bool IsBoardBubble(const Ball& b) {
    if (b.falling || b.Destroyed() || b.NotSorting || b.setTarget || !b.square) return false;
    // Launcher places are Squares as well, so having a square is not enough: the three slot names
    // have to be ruled out.
    const std::string& slot = b.square->thisName;
    return slot != Square::kLaunchSlot && slot != Square::kNextSlot && slot != Square::kThirdSlot;
}

nlohmann::json DumpSession(eng::Engine& engine, size_t errorsFrom) {
    nlohmann::json d;
    const eng::Scene* active = engine.ActiveScene();
    d["scene"] = active ? active->Name() : std::string();
    d["status"] = std::string(ToString(GameEvent::Status()));
    const MenuManager* menus = MenuManager::Instance.Get();
    d["menus"] = menus ? menus->ShowingMenus() : std::vector<std::string>{};
    mainscript* ms = mainscript::Instance.Get();
    // Level and stars come from mainscript while it exists. Without it the level falls back to the
    // static LevelData value and the stars to 0.
    d["level"] = ms ? ms->currentLevel : LevelData::currentLevel;
    d["score"] = mainscript::Score();
    d["stars"] = ms ? ms->stars : 0;
    d["moves"] = LevelData::LimitAmount();
    // nlohmann turns a braced list of pairs that start with a string into an object, so this is
    // {"count": …, "total": …}.
    d["target"] = {{"count", LevelData::GetTargetCount()}, {"total", LevelData::GetTotalTargetCount()}};

    nlohmann::json board = nlohmann::json::array();
    for (eng::Object* o : engine.FindWithTag("Ball")) {
        const Ball* b = o->Get<Ball>();
        if (b && IsBoardBubble(*b)) board.push_back(BubbleJson(*b));
    }
    d["board"] = board;

    nlohmann::json launcher = nlohmann::json::object();
    // All three slots get a key. One that is not found, has no Square or holds no bubble is
    // written as null, so a reader can tell an empty slot from a misspelt key.
    for (const char* slot : {Square::kLaunchSlot, Square::kNextSlot, Square::kThirdSlot}) {
        eng::Object* so = engine.Find(slot);
        const Square* sq = so ? so->Get<Square>() : nullptr;
        const Ball* b = sq ? sq->Busy() : nullptr;
        if (!b) {
            launcher[slot] = nullptr;
            continue;
        }
        eng::Vec2 p = b->object().Position();
        launcher[slot] = {{"x", p.x}, {"y", p.y}, {"color", std::string(ToString(b->Color()))}};
    }
    d["launcher"] = launcher;
    // Without a live map the key "map" is absent, not null.
    if (LevelsMap* map = LevelsMap::_instance.Get()) d["map"] = MapJson(*map);
    d["time"] = engine.clock().Time();
    d["errors"] = eng::Log::ErrorsSince(errorsFrom);
    d["prefs"] = Prefs(engine.store());
    d["analytics"] = AnalyticsJson();
    d["notifications"] = NotificationsJson(engine);
    // Adverts asked of the network in this run, and the placement of the last one.
    d["ads"] = {{"shown", Admob::ShownCount()}, {"lastPlacement", Admob::LastPlacement()}};
    // VIP status with its expiry (local, round-trip text; null without VIP), and the offer's time left.
    const bool vip = VipStatus::isVIP();
    // isVIP() is read once so that both fields agree. Both branches of the conditional are json
    // values, and the default-constructed one is null.
    d["vip"] = {
        {"active", vip},
        {"expiry", vip ? nlohmann::json(VipStatus::ExpirationDay().ToRoundTrip()) : nlohmann::json()}};
    // "active" is derived from the same reading: 1 second left gives true, 0 gives false.
    const int64_t promoLeft = PromoOffer::SecondsLeft();
    d["promo"] = {{"active", promoLeft > 0}, {"secondsLeft", promoLeft}};
    // Each reward feature writes its own fields (rewards_dump.h).
    d["rewards"] = rewards_dump::Dump(engine);
    d["shop"] = shop_dump::Shop(engine);
    d["purchases"] = shop_dump::Purchases(engine);
    d["crossPromo"] = CrossPromoJson(engine);
    return d;
}

}  // namespace pomelia
