#pragma once
// Shared set-up of the physics tests: a test engine with a PhysicsWorld, object builders and a probe that
// records contact hooks.

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "engine/physics/physics.h"
#include "engine_fixture.h"

namespace eng::test {

// One recorded hook: "TriggerEnter other" (other is "<gone>" once destroyed).
struct ContactEntry {
    std::string hook;
    std::string other;
    Vec2 normal;
};

// Records every contact hook of its object into a log shared with the test (it outlives the object).
class ContactProbe : public Component {
public:
    explicit ContactProbe(std::shared_ptr<std::vector<ContactEntry>> log) : log_(std::move(log)) {}
    void OnTriggerEnter(const Contact& c) override { Record("TriggerEnter", c); }
    void OnTriggerStay(const Contact& c) override { Record("TriggerStay", c); }
    void OnTriggerExit(const Contact& c) override { Record("TriggerExit", c); }
    void OnCollisionEnter(const Contact& c) override { Record("CollisionEnter", c); }
    void OnCollisionStay(const Contact& c) override { Record("CollisionStay", c); }
    void OnCollisionExit(const Contact& c) override { Record("CollisionExit", c); }

private:
    void Record(const char* hook, const Contact& c) {
        log_->push_back({hook, c.other ? c.other->Name() : "<gone>", {c.normalX, c.normalY}});
    }
    std::shared_ptr<std::vector<ContactEntry>> log_;
};

class PhysicsTest : public EngineTest {
protected:
    PhysicsTest() { world = engine().AddSubsystem<PhysicsWorld>(); }

    // An object at `pos` with a circle collider of `radius`.
    Object* Circle(const std::string& name, Vec2 pos, float radius, Object* parent = nullptr) {
        Object* o = engine().CreateObject(name, parent);
        o->SetPosition(pos);
        o->Add<CircleCollider>(radius);
        return o;
    }
    Object* Box(const std::string& name, Vec2 pos, Vec2 size) {
        Object* o = engine().CreateObject(name);
        o->SetPosition(pos);
        o->Add<BoxCollider>(size);
        return o;
    }
    // A dynamic body without gravity.
    Rigidbody* Float(Object* o, Vec2 velocity = {}) {
        auto* rb = o->Add<Rigidbody>();
        rb->SetGravityScale(0);
        rb->SetVelocity(velocity);
        return rb;
    }
    std::shared_ptr<std::vector<ContactEntry>> Probe(Object* o) {
        auto log = std::make_shared<std::vector<ContactEntry>>();
        o->Add<ContactProbe>(log);
        return log;
    }
    // Names of the objects of `colliders`, in order.
    static std::vector<std::string> Names(const std::vector<Ref<Collider>>& colliders) {
        std::vector<std::string> out;
        for (const auto& c : colliders) out.push_back(c ? c->object().Name() : "<gone>");
        return out;
    }
    static std::vector<std::string> Hooks(const std::vector<ContactEntry>& log) {
        std::vector<std::string> out;
        for (const auto& e : log) out.push_back(e.hook + " " + e.other);
        return out;
    }
    // The log with repeated neighbouring entries folded into one ("Stay" runs become one entry).
    static std::vector<std::string> Folded(const std::vector<ContactEntry>& log) {
        std::vector<std::string> out;
        for (const auto& h : Hooks(log))
            if (out.empty() || out.back() != h) out.push_back(h);
        return out;
    }

    PhysicsWorld* world = nullptr;
};

}  // namespace eng::test
