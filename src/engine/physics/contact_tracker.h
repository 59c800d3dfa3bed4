#pragma once
// Internal to the physics module: contacts are recorded while Box2D runs (it must not be re-entered from
// its callbacks) and turned into enter/stay/exit hooks after the step.

#include <box2d/box2d.h>

#include <cstdint>
#include <map>
#include <utility>
#include <vector>

#include "engine/base/math.h"
#include "engine/core/handle.h"

namespace eng {

class Collider;
class Object;

// What a contact hook reports.
enum class ContactPhase : uint8_t { Enter, Stay, Exit };

// One touch beginning or ending between two colliders; A is the one with the lower serial.
struct ContactEvent {
    bool begin = true;
    bool trigger = false;
    uint64_t serialA = 0, serialB = 0;
    Ref<Collider> colliderA, colliderB;
    Ref<Object> objectA, objectB;
    Vec2 normal{};  // from A to B (collisions only)
};

// The Box2D listener: it only records. Events also arrive outside a step (a fixture or body destroyed).
class ContactRecorder : public b2ContactListener {
public:
    void BeginContact(b2Contact* contact) override;
    void EndContact(b2Contact* contact) override;
    // The events since the last call, in the order they happened.
    std::vector<ContactEvent> Take();

private:
    void Record(b2Contact* contact, bool begin);
    std::vector<ContactEvent> events_;
};

// Which collider pairs touch, and the hooks owed since the last dispatch.
class ContactTracker {
public:
    // Folds recorded events into the pair states.
    void Apply(const std::vector<ContactEvent>& events);
    // Calls enter/stay/exit hooks on the enabled components of both objects, in pair order (lower serials
    // first), then forgets pairs that no longer touch. Events recorded meanwhile wait for the next Apply.
    void Dispatch();
    // Number of touching pairs.
    size_t TouchingCount() const;

private:
    struct Pair {
        Ref<Collider> a, b;
        Ref<Object> objectA, objectB;
        Vec2 normal{};
        int touching = 0;          // live Box2D contacts (re-created shapes may overlap an old one)
        bool wasTouching = false;  // at the last dispatch
        bool beganSinceDispatch = false;
        bool trigger = false;
    };
    struct Notice {
        const Pair* pair;
        ContactPhase phase;
    };
    static void Deliver(const Pair& p, ContactPhase phase);

    std::map<std::pair<uint64_t, uint64_t>, Pair> pairs_;
    std::vector<Notice> notices_;
};

}  // namespace eng
