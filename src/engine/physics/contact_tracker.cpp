/*
 * Contacts are stored as plain events while Box2D runs, folded into one state per pair of
 * colliders, and reported to components afterwards. Data goes from Record through Take into Apply,
 * and Dispatch then compares each pair with its state at the previous dispatch to choose enter,
 * stay or exit. Ordering each pair by serial while recording gives the begin and the end of a
 * contact the same map key, whichever way round Box2D names the fixtures.
 */
#include "engine/physics/contact_tracker.h"

#include "engine/core/object.h"
#include "engine/physics/collider.h"
#include "engine/physics/physics_records.h"

namespace eng {

void ContactRecorder::BeginContact(b2Contact* contact) {
    Record(contact, true);
}

void ContactRecorder::EndContact(b2Contact* contact) {
    Record(contact, false);
}

void ContactRecorder::Record(b2Contact* contact, bool begin) {
    b2Fixture* fa = contact->GetFixtureA();
    b2Fixture* fb = contact->GetFixtureB();
    ColliderRecord* ra = RecordOf(fa);
    ColliderRecord* rb = RecordOf(fb);
    if (!ra || !rb) return;
    ContactEvent e;
    e.begin = begin;
    e.trigger = fa->IsSensor() || fb->IsSensor();
    // Only a solid begin reads the manifold; for triggers and ends the normal stays zero, and
    // Apply never reads the normal of an end.
    if (begin && !e.trigger) {
        b2WorldManifold wm;
        contact->GetWorldManifold(&wm);
        e.normal = {wm.normal.x, wm.normal.y};
    }
    // Serials 7 and 3 with normal (1, 0) become A = 3, B = 7 with normal (-1, 0), so it still
    // points from A to B.
    if (ra->serial > rb->serial) {
        std::swap(ra, rb);
        e.normal = -e.normal;
    }
    e.serialA = ra->serial;
    e.serialB = rb->serial;
    e.colliderA = ra->collider;
    e.colliderB = rb->collider;
    e.objectA = ra->object;
    e.objectB = rb->object;
    events_.push_back(std::move(e));
}

std::vector<ContactEvent> ContactRecorder::Take() {
    std::vector<ContactEvent> out;
    out.swap(events_);
    return out;
}

void ContactTracker::Apply(const std::vector<ContactEvent>& events) {
    for (const ContactEvent& e : events) {
        auto key = std::make_pair(e.serialA, e.serialB);
        if (e.begin) {
            Pair& p = pairs_[key];
            p.a = e.colliderA;
            p.b = e.colliderB;
            p.objectA = e.objectA;
            p.objectB = e.objectB;
            p.trigger = e.trigger;
            p.normal = e.normal;
            // A count, not a flag: two begins and one end leave 1, so the pair still touches.
            ++p.touching;
            p.beganSinceDispatch = true;
        } else if (auto it = pairs_.find(key); it != pairs_.end() && it->second.touching > 0) {
            // The pair stays in the map at zero, because Dispatch still owes its exit. An end
            // without a counted begin is ignored.
            --it->second.touching;
        }
    }
}

void ContactTracker::Dispatch() {
    notices_.clear();
    for (auto& [key, p] : pairs_) {
        bool now = p.touching > 0;
        if (Collider* a = p.a.Get())
            if (Collider* b = p.b.Get()) p.trigger = a->IsTrigger() || b->IsTrigger();
        if (now && !p.wasTouching) {
            notices_.push_back({&p, ContactPhase::Enter});
        } else if (now) {
            notices_.push_back({&p, ContactPhase::Stay});
        } else if (p.wasTouching) {
            notices_.push_back({&p, ContactPhase::Exit});
        } else if (p.beganSinceDispatch) {
            // Began and ended between two dispatches: both halves are still owed.
            notices_.push_back({&p, ContactPhase::Enter});
            notices_.push_back({&p, ContactPhase::Exit});
        }
        p.wasTouching = now;
        p.beganSinceDispatch = false;
    }
    // Hooks may destroy or disable colliders; that only records events, so the pairs stay put meanwhile.
    for (const Notice& n : notices_) Deliver(*n.pair, n.phase);
    // The notices point into pairs_, so ended pairs may be erased only after every delivery.
    notices_.clear();
    std::erase_if(pairs_, [](const auto& kv) { return kv.second.touching == 0; });
}

size_t ContactTracker::TouchingCount() const {
    size_t n = 0;
    for (const auto& [key, p] : pairs_) n += p.touching > 0 ? 1 : 0;
    return n;
}

namespace {

void CallHooks(const Ref<Object>& self, const Contact& contact, bool trigger, ContactPhase phase) {
    Object* o = self.Get();
    if (!o || !o->ActiveInHierarchy()) return;
    // Hooks may add components; those join from the next contact on.
    size_t count = o->Components().size();
    // Looping by index survives a hook that grows the component list, and `self` is tested again
    // before each component in case a hook destroyed the object.
    for (size_t i = 0; i < count && self; ++i) {
        Component* c = o->Components()[i].get();
        // Contacts reach disabled components too: a settled bubble switches its per-frame behaviour off
        // but still has to hear about a shot touching it.
        if (!c->Alive()) continue;
        switch (phase) {
            case ContactPhase::Enter:
                trigger ? c->OnTriggerEnter(contact) : c->OnCollisionEnter(contact);
                break;
            case ContactPhase::Stay:
                trigger ? c->OnTriggerStay(contact) : c->OnCollisionStay(contact);
                break;
            case ContactPhase::Exit:
                trigger ? c->OnTriggerExit(contact) : c->OnCollisionExit(contact);
                break;
        }
    }
}

}  // namespace

void ContactTracker::Deliver(const Pair& p, ContactPhase phase) {
    // Each side gets the other's object and collider first, and a normal pointing towards itself:
    // A gets the stored one negated, B gets it as stored.
    Contact forA{p.objectB, p.b, p.a, -p.normal.x, -p.normal.y};
    CallHooks(p.objectA, forA, p.trigger, phase);
    Contact forB{p.objectA, p.a, p.b, p.normal.x, p.normal.y};
    CallHooks(p.objectB, forB, p.trigger, phase);
}

}  // namespace eng
