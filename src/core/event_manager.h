#pragma once
// The named-event bus through which the play session tells the achievement, leaderboard and inventory
// features that something happened. Events carry one 32-bit integer. Main thread only; no locks.

#include <array>
#include <cstdint>
#include <cstring>
#include <functional>
#include <map>
#include <memory>
#include <string>
#include <string_view>
#include <type_traits>
#include <vector>

#include "engine/core/handle.h"

// One named event: the listeners attached to it, in order of attachment.
class EventInGame {
public:
    // Who a listener is: the target object (nullptr for a free function) and the bytes of the method or
    // function pointer. Two attachments with the same identity are the same listener.
    struct Identity {
        const void* target = nullptr;
        std::array<unsigned char, 2 * sizeof(void*)> method{};
        bool operator==(const Identity&) const = default;
    };

    // Appends a listener. `alive`, when set, is consulted before each call: a listener whose target has been
    // destroyed is skipped and dropped.
    void Add(Identity identity, std::function<void(int32_t)> call, std::shared_ptr<eng::LifeToken> alive);
    // Removes the most recent attachment with this identity; nothing when there is none.
    void Remove(const Identity& identity);
    // Calls every listener attached when the call starts, in order. Listeners may attach or detach during
    // the call: one detached during it is not called any more, one attached during it is first called by
    // the next Invoke.
    void Invoke(int32_t arg);
    // Number of listeners attached.
    size_t Count() const { return listeners_.size(); }

private:
    struct Listener {
        uint64_t serial = 0;
        Identity identity;
        std::function<void(int32_t)> call;
        std::shared_ptr<eng::LifeToken> alive;
    };
    bool Attached(uint64_t serial) const;
    std::vector<Listener> listeners_;
    uint64_t nextSerial_ = 0;
};

class EventManager {
public:
    static constexpr std::string_view EVENT_CompleteLevel = "EventCompleteLevel";
    static constexpr std::string_view EVENT_GetScores = "EventGetScores";
    static constexpr std::string_view EVENT_GemsWin = "EventGemsWin";
    static constexpr std::string_view EVENT_TimeTick = "EventTimeTick";

    // Attaches `(target->*method)(arg)` to `eventName`, creating the entry when it is the first listener.
    // The target must stay alive until StopListening, unless it is an engine object (eng::Tracked): such a
    // target is skipped and dropped once destroyed.
    template <typename T, typename Method>
    static void StartListening(std::string_view eventName, T* target, Method T::*method) {
        std::shared_ptr<eng::LifeToken> alive;
        if constexpr (std::is_base_of_v<eng::Tracked, T>)
            alive = static_cast<const eng::Tracked*>(target)->Life();
        Entry(eventName).Add(
            MemberIdentity(target, method), [target, method](int32_t arg) { (target->*method)(arg); },
            std::move(alive));
    }
    // Attaches a free function to `eventName`.
    static void StartListening(std::string_view eventName, void (*function)(int32_t));

    // Detaches the attachment of this same target and method; nothing when the name was never listened to
    // or the pair is not attached. The entry stays in the table, even when it becomes empty.
    template <typename T, typename Method>
    static void StopListening(std::string_view eventName, T* target, Method T::*method) {
        if (EventInGame* event = Find(eventName)) event->Remove(MemberIdentity(target, method));
    }
    // Detaches a free function attached with StartListening.
    static void StopListening(std::string_view eventName, void (*function)(int32_t));

    // Calls every listener of `eventName` in attachment order with `eventArg`. A name nobody listens to does
    // nothing and creates no entry.
    static void TriggerEvent(std::string_view eventName, int32_t eventArg);

    // True when the table holds an entry for `eventName` (it had a listener once).
    static bool HasEntry(std::string_view eventName);
    // Number of listeners attached to `eventName`; 0 when it has no entry.
    static size_t ListenerCount(std::string_view eventName);

private:
    template <typename T, typename Method>
    static EventInGame::Identity MemberIdentity(T* target, Method T::*method) {
        using Pointer = Method T::*;
        static_assert(sizeof(Pointer) <= sizeof(EventInGame::Identity::method));
        EventInGame::Identity id;
        id.target = target;
        std::memcpy(id.method.data(), &method, sizeof(Pointer));
        return id;
    }
    static EventInGame& Entry(std::string_view eventName);
    static EventInGame* Find(std::string_view eventName);
    static std::map<std::string, EventInGame, std::less<>>& Table();
};
