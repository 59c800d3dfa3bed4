/*
 * Keeps a process-wide table from event name to listener list and calls the listeners when an
 * event is triggered. Attaching creates a table entry on demand, while detaching, triggering and
 * querying only look one up. Each attachment gets its own serial, which lets Invoke work from a
 * copy of the list and still notice changes made by the listeners it calls.
 */
#include "core/event_manager.h"

#include <utility>

void EventInGame::Add(Identity identity, std::function<void(int32_t)> call,
                      std::shared_ptr<eng::LifeToken> alive) {
    // Serials start at 1 and are never reused within an event, so detaching and attaching the same
    // function again yields a different attachment.
    listeners_.push_back(Listener{++nextSerial_, identity, std::move(call), std::move(alive)});
}

void EventInGame::Remove(const Identity& identity) {
    for (auto it = listeners_.rbegin(); it != listeners_.rend(); ++it) {
        if (it->identity == identity) {
            // A reverse iterator's base() is one element past the one it refers to; stepping on by
            // one first makes base() land on the match itself.
            listeners_.erase(std::next(it).base());
            return;
        }
    }
}

bool EventInGame::Attached(uint64_t serial) const {
    for (const Listener& listener : listeners_)
        if (listener.serial == serial) return true;
    return false;
}

void EventInGame::Invoke(int32_t arg) {
    // Work on a snapshot: listeners may attach or detach themselves or others while being called.
    std::vector<Listener> snapshot = listeners_;
    for (const Listener& listener : snapshot) {
        // If listener 1 detaches listener 2 and attaches it again as serial 3, the copy still
        // holds serial 2, which is no longer found, so it is not called in this pass.
        if (!Attached(listener.serial)) continue;
        if (listener.alive && !listener.alive->alive) {
            // Erased by serial because earlier calls may have changed listeners_, so positions in
            // the copy need not match it.
            std::erase_if(listeners_, [&](const Listener& l) { return l.serial == listener.serial; });
            continue;
        }
        listener.call(arg);
    }
}

namespace {

EventInGame::Identity FunctionIdentity(void (*function)(int32_t)) {
    // The method bytes start zeroed and a function pointer may fill only part of them; the zero
    // rest keeps identities of the same function equal.
    EventInGame::Identity id;
    static_assert(sizeof(function) <= sizeof(id.method));
    std::memcpy(id.method.data(), &function, sizeof(function));
    return id;
}

}  // namespace

std::map<std::string, EventInGame, std::less<>>& EventManager::Table() {
    static std::map<std::string, EventInGame, std::less<>> table;
    return table;
}

EventInGame& EventManager::Entry(std::string_view eventName) {
    auto& table = Table();
    auto it = table.find(eventName);
    // The map never moves its entries, so a listener may add new event names while another entry's
    // Invoke is still running.
    if (it == table.end()) it = table.emplace(std::string(eventName), EventInGame{}).first;
    return it->second;
}

EventInGame* EventManager::Find(std::string_view eventName) {
    auto& table = Table();
    auto it = table.find(eventName);
    return it == table.end() ? nullptr : &it->second;
}

void EventManager::StartListening(std::string_view eventName, void (*function)(int32_t)) {
    if (!function) return;
    Entry(eventName).Add(FunctionIdentity(function), function, nullptr);
}

void EventManager::StopListening(std::string_view eventName, void (*function)(int32_t)) {
    if (EventInGame* event = Find(eventName)) event->Remove(FunctionIdentity(function));
}

void EventManager::TriggerEvent(std::string_view eventName, int32_t eventArg) {
    if (EventInGame* event = Find(eventName)) event->Invoke(eventArg);
}

bool EventManager::HasEntry(std::string_view eventName) {
    return Find(eventName) != nullptr;
}

size_t EventManager::ListenerCount(std::string_view eventName) {
    const EventInGame* event = Find(eventName);
    return event ? event->Count() : 0;
}
