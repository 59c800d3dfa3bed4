// A playing animator allocates nothing per frame once its states have been entered: the heap is watched
// across its updates by counting calls of the global operator new in this test program.
#include <gtest/gtest.h>

#include <atomic>
#include <cstdlib>
#include <new>

#include "anim_test_support.h"
#include "engine/anim/stock_clips.h"
#include "engine/render/sprite_renderer.h"

namespace {
std::atomic<bool> gCounting{false};
std::atomic<long> gAllocations{0};
}  // namespace

// Every replaceable form, each pairing with malloc/free, so sanitizers see matching calls. They are
// kept out of line: inlined, g++ would see free() or malloc() meet operator new or delete and warn.
namespace {
void* Counted(std::size_t n) noexcept {
    if (gCounting.load(std::memory_order_relaxed)) gAllocations.fetch_add(1, std::memory_order_relaxed);
    return std::malloc(n ? n : 1);
}
}  // namespace
[[gnu::noinline]] void* operator new(std::size_t n) {
    if (void* p = Counted(n)) return p;
    throw std::bad_alloc();
}
[[gnu::noinline]] void* operator new[](std::size_t n) {
    if (void* p = Counted(n)) return p;
    throw std::bad_alloc();
}
[[gnu::noinline]] void* operator new(std::size_t n, const std::nothrow_t&) noexcept {
    return Counted(n);
}
[[gnu::noinline]] void* operator new[](std::size_t n, const std::nothrow_t&) noexcept {
    return Counted(n);
}
[[gnu::noinline]] void operator delete(void* p) noexcept {
    std::free(p);
}
[[gnu::noinline]] void operator delete[](void* p) noexcept {
    std::free(p);
}
[[gnu::noinline]] void operator delete(void* p, std::size_t) noexcept {
    std::free(p);
}
[[gnu::noinline]] void operator delete[](void* p, std::size_t) noexcept {
    std::free(p);
}
[[gnu::noinline]] void operator delete(void* p, const std::nothrow_t&) noexcept {
    std::free(p);
}
[[gnu::noinline]] void operator delete[](void* p, const std::nothrow_t&) noexcept {
    std::free(p);
}

namespace eng {
namespace {

using test::AnimTest;

TEST_F(AnimTest, PlayingAllocatesNothingPerFrame) {
    Animator* a = MakeAnimator("pet");
    a->object().Add<SpriteRenderer>("cub");
    Object* eyes = a->object().CreateChild("Eyes");
    eyes->Add<SpriteRenderer>("eyes_open");
    a->AddState("still", Pulse(0.5f).Share());
    a->AddState("idle", ClipBuilder("animal_idle")
                            .Length(0.5f)
                            .Rotation(0, -10)
                            .Rotation(0.25f, 10, Interp::Smooth)
                            .Rotation(0.5f, -10, Interp::Smooth)
                            .Tint(0, Color::White())
                            .Tint(0.5f, Color::Hex(0xffd0d0))
                            .Path("Eyes")
                            .Sprite(0, "eyes_open")
                            .Sprite(0.25f, "eyes_shut")
                            .Active(0, true)
                            .Share());
    a->AddTransition(TransitionDef::FromAny("idle").When(Condition::Trigger("idle")));
    a->AddTransition(TransitionDef("idle", "still").ExitTime());
    // Enter both states once, then watch several rounds of each.
    a->SetTrigger("idle");
    Steps(12);
    gAllocations = 0;
    gCounting = true;
    for (int round = 0; round < 5; ++round) {
        a->SetTrigger("idle");
        for (int i = 0; i < 12; ++i) a->Update();  // the hook alone: the engine's own frame is not measured
    }
    gCounting = false;
    EXPECT_TRUE(a->IsInState("still") || a->IsInState("idle"));
    EXPECT_EQ(gAllocations.load(), 0);
}

}  // namespace
}  // namespace eng
