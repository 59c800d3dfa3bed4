// A frame that redraws only the areas where it differs from the one on screen must leave exactly the
// picture a full redraw gives, bit for bit: random runs of frames (sprites moving, appearing, vanishing,
// turned, mirrored, tinted, overlapping, clipped, triangles and rectangles of geometry) are drawn both
// ways and the two targets compared after every frame.
#include <SDL.h>
#include <gtest/gtest.h>

#include <cstring>
#include <limits>
#include <random>
#include <sstream>
#include <string>
#include <vector>

#include "engine/render/frame_changes.h"
#include "engine/render/frame_record.h"
#include "engine/render/null_backend.h"
#include "engine/render/software_backend.h"
#include "engine/render/sprite_renderer.h"
#include "render_fixture.h"

namespace eng::test {
namespace {

// A seeded Scene changes a little each frame and is drawn twice: into a FrameRecord and straight
// onto a second target. FrameChanges compares the new record with the one on screen; if it finds
// usable areas, only those are replayed onto the first target, otherwise the whole record is. The
// two targets must then match exactly. Later tests check the areas on their own, and finally the
// renderer that uses them in a running engine.
constexpr int kWidth = 180, kHeight = 320;

// A picture with soft and hard edges, see-through parts and colour everywhere, so that any texel
// sampled from another place shows.
SDL_Surface* MakePicture(int w, int h, int seed) {
    // The caller owns the surface and must free it. The 32-bit ARGB format matches the way the
    // channels are packed below.
    SDL_Surface* s = SDL_CreateRGBSurfaceWithFormat(0, w, h, 32, SDL_PIXELFORMAT_ARGB8888);
    auto* px = static_cast<uint32_t*>(s->pixels);
    for (int y = 0; y < h; ++y)
        for (int x = 0; x < w; ++x) {
            // Red runs from 0 to 255 across the width and is shifted by the seed, wrapping at 256.
            // The max keeps a picture one pixel wide from dividing by zero.
            uint32_t r = (x * 255 / std::max(1, w - 1) + seed * 40) & 0xFF;
            uint32_t g = (y * 255 / std::max(1, h - 1) + seed * 90) & 0xFF;
            uint32_t b = ((x * 7 + y * 13) * (seed + 3)) & 0xFF;
            // Every fifth diagonal is fully transparent; the other texels are either opaque or
            // between 60 and 239.
            uint32_t a =
                (x + y) % 5 == 0 ? 0 : ((x * y + seed * 31) % 4 == 0 ? 255 : 60 + (x * 11 + y * 3) % 180);
            // The pitch is in bytes, so it is divided by 4 to step in whole pixels.
            px[y * (s->pitch / 4) + x] = a << 24 | r << 16 | g << 8 | b;
        }
    return s;
}

enum class Kind { Sprite, Fill, Triangle, Quad, TurnedQuad };

// One struct serves every kind, and a kind ignores what it cannot use: a fill reads only its
// rectangle and tint, and just sprites read the angle and the flips.
struct Thing {
    Kind kind = Kind::Sprite;
    int texture = 0;
    Rect dst;
    Rect uv{0, 0, 1, 1};
    float angle = 0;
    bool flipX = false, flipY = false;
    Color tint;
    bool clipped = false;  // drawn inside the scene's clip rectangle
    bool visible = true;
};

// What a run changes from frame to frame.
struct Profile {
    // The profiles at the end of the tests fill these fields by position, so adding or moving a
    // field here shifts their values without a compile error in many cases.
    std::string name;
    bool move = false, turn = false, toggle = false, tint = false, clip = false, reorder = false,
         geometry = false;
    double minPartialShare = 0;  // of the frames that were drawn at all
};

// GoogleTest finds this by its signature and prints the profile's name in failures instead of its
// raw bytes.
void PrintTo(const Profile& p, std::ostream* os) {
    *os << p.name;
}

// The order of the list is the drawing order, so inserting or swapping things changes what covers
// what. All randomness comes from one seeded generator, which lets a failing seed and frame be run
// again.
class Scene {
public:
    Scene(const Profile& p, uint32_t seed) : profile_(p), rng_(seed) {
        int count = 24;
        for (int i = 0; i < count; ++i) things_.push_back(Random());
    }

    // Makes one to three random changes. A change whose kind the profile does not allow does
    // nothing, so some steps leave the scene as it was; these test the path where no drawing is
    // needed.
    void Step() {
        // The range is fixed on entry. The list only grows during a step, so each index picked
        // stays valid.
        std::uniform_int_distribution<int> pick(0, static_cast<int>(things_.size()) - 1);
        int changes = 1 + static_cast<int>(rng_() % 3);
        for (int k = 0; k < changes; ++k) {
            Thing& t = things_[pick(rng_)];
            switch (rng_() % 7) {
                case 0:
                    if (profile_.move) {
                        t.dst.x += Uniform(-6, 6);
                        t.dst.y += Uniform(-6, 6);
                    }
                    break;
                case 1:
                    if (profile_.turn) {
                        // An angle of exactly zero comes up in a third of the turns, so sprites
                        // also go back from turned to upright.
                        t.angle = rng_() % 3 == 0 ? 0 : Uniform(-180, 180);
                        t.flipX = rng_() % 3 == 0;
                        t.flipY = rng_() % 4 == 0;
                    }
                    break;
                case 2:
                    if (profile_.toggle) t.visible = !t.visible;
                    // Inserting in the middle moves every later draw along by one, so matching
                    // draws by index alone would not be enough. The insert can also move the
                    // storage, so t must not be used after it.
                    if (profile_.toggle && rng_() % 3 == 0)
                        things_.insert(things_.begin() + pick(rng_), Random());
                    break;
                case 3:
                    if (profile_.tint)
                        t.tint = Color{Uniform(0, 1), Uniform(0, 1), Uniform(0, 1), Uniform(0.05f, 1)};
                    break;
                case 4:
                    if (profile_.clip) {
                        // The clip may start outside the target or have no width or height. It is
                        // shared, so a new rectangle affects every clipped thing, not only the one
                        // picked.
                        clip_ = {static_cast<int>(Uniform(-20, 120)), static_cast<int>(Uniform(-20, 200)),
                                 static_cast<int>(Uniform(0, 150)), static_cast<int>(Uniform(0, 200))};
                        t.clipped = !t.clipped;
                    }
                    break;
                case 5:
                    // Swaps the whole contents, which leaves both pictures in place but exchanges
                    // their turn in the drawing order.
                    if (profile_.reorder) std::swap(t, things_[pick(rng_)]);
                    break;
                case 6:
                    if (profile_.move) {
                        // Sizes are held at 1 or more so that repeated shrinking cannot turn a
                        // rectangle inside out.
                        t.dst.w = std::max(1.0f, t.dst.w + Uniform(-5, 5));
                        t.dst.h = std::max(1.0f, t.dst.h + Uniform(-5, 5));
                    }
                    break;
            }
        }
    }

    // Draws the scene into `out` with the textures made for it.
    void Draw(RenderBackend& out, const std::vector<TexturePtr>& textures) const {
        out.BeginFrame(Color::Hex(0x203040));
        // Follows the clip in force so that SetClip is called only where clipped and unclipped
        // things meet.
        bool clipped = false;
        for (const Thing& t : things_) {
            if (!t.visible) continue;
            if (t.clipped != clipped) {
                clipped = t.clipped;
                out.SetClip(clipped ? &clip_ : nullptr);
            }
            const Texture& tex = *textures[t.texture];
            switch (t.kind) {
                case Kind::Sprite: {
                    SpriteDraw d;
                    d.dst = t.dst;
                    d.uv = t.uv;
                    d.angle = t.angle;
                    d.flipX = t.flipX;
                    d.flipY = t.flipY;
                    d.tint = t.tint;
                    out.DrawSprite(tex, d);
                    break;
                }
                case Kind::Fill:
                    out.FillRect(t.dst, t.tint);
                    break;
                case Kind::Triangle: {
                    // The corners differ in colour and alpha, so a partial redraw must also
                    // reproduce the blending across the triangle exactly.
                    Vertex v[3] = {
                        {{t.dst.x, t.dst.y}, t.tint, {0, 0}},
                        {{t.dst.x + t.dst.w, t.dst.y + t.dst.h * 0.3f}, Color::White(), {1, 0.2f}},
                        {{t.dst.x + t.dst.w * 0.2f, t.dst.y + t.dst.h}, t.tint.WithAlpha(0.5f), {0.1f, 1}}};
                    // Odd texture numbers draw textured and even ones in plain colour. With no
                    // index list, the three vertices are used in order.
                    out.DrawGeometry(t.texture % 2 ? &tex : nullptr, v, 3, nullptr, 0);
                    break;
                }
                case Kind::Quad:
                case Kind::TurnedQuad: {
                    // Slides each corner along its edge by 30% of the width, so a width of 40
                    // gives 12. A plain quad has a shift of 0 and keeps the corners of its
                    // rectangle.
                    float s = t.kind == Kind::TurnedQuad ? t.dst.w * 0.3f : 0;
                    Vertex v[4] = {{{t.dst.x + s, t.dst.y}, t.tint, {t.uv.x, t.uv.y}},
                                   {{t.dst.x + t.dst.w, t.dst.y + s}, t.tint, {t.uv.x + t.uv.w, t.uv.y}},
                                   {{t.dst.x + t.dst.w - s, t.dst.y + t.dst.h},
                                    t.tint,
                                    {t.uv.x + t.uv.w, t.uv.y + t.uv.h}},
                                   {{t.dst.x, t.dst.y + t.dst.h - s}, t.tint, {t.uv.x, t.uv.y + t.uv.h}}};
                    // Two triangles share the diagonal from corner 0 to corner 2.
                    int idx[6] = {0, 1, 2, 0, 2, 3};
                    out.DrawGeometry(&tex, v, 4, idx, 6);
                    break;
                }
            }
        }
        // Takes the clip off again if the last visible thing was clipped, so that it does not
        // carry over into later drawing.
        if (clipped) out.SetClip(nullptr);
        out.EndFrame();
    }

private:
    float Uniform(float a, float b) { return std::uniform_real_distribution<float>(a, b)(rng_); }

    Thing Random() {
        Thing t;
        // Of ten values, 0 to 4 give a sprite, 5 a fill, 6 and 7 a triangle, 8 a quad and 9 a
        // turned quad. Without geometry, 6 to 9 become sprites too.
        uint32_t k = rng_() % 10;
        t.kind = k < 5                ? Kind::Sprite
                 : k < 6              ? Kind::Fill
                 : !profile_.geometry ? Kind::Sprite
                 : k < 8              ? Kind::Triangle
                 : k < 9              ? Kind::Quad
                                      : Kind::TurnedQuad;
        t.texture = static_cast<int>(rng_() % 4);
        float w = Uniform(4, 90), h = rng_() % 2 ? w : Uniform(4, 90);
        // Positions start at -30, so things may hang over an edge or lie wholly outside the
        // target.
        t.dst = {Uniform(-30, kWidth), Uniform(-30, kHeight), w, h};
        // A quarter of the things show only part of their texture, where a wrong offset in a
        // partial redraw would pull in neighbouring texels.
        if (rng_() % 4 == 0) t.uv = {0.25f, 0.0f, 0.5f, 0.75f};
        t.tint = rng_() % 2 ? Color::White()
                            : Color{Uniform(0, 1), Uniform(0, 1), Uniform(0, 1), Uniform(0.1f, 1)};
        if (profile_.turn && rng_() % 3 == 0) t.angle = Uniform(-90, 90);
        t.clipped = profile_.clip && rng_() % 3 == 0;
        return t;
    }

    Profile profile_;
    std::mt19937 rng_;
    std::vector<Thing> things_;
    IntRect clip_{20, 40, 120, 160};
};

SpriteDraw At(const Rect& dst) {
    SpriteDraw d;
    d.dst = dst;
    return d;
}

// The first pixel where two targets differ, as text; empty when they are the same.
std::string FirstDifference(const SoftwareBackend& a, const SoftwareBackend& b) {
    // Both targets must have the same size, since the loops follow the first one's.
    SDL_Surface* sa = a.Surface();
    SDL_Surface* sb = b.Surface();
    for (int y = 0; y < sa->h; ++y) {
        const auto* ra = static_cast<const uint8_t*>(sa->pixels) + static_cast<size_t>(y) * sa->pitch;
        const auto* rb = static_cast<const uint8_t*>(sb->pixels) + static_cast<size_t>(y) * sb->pitch;
        // Whole rows are compared first and only a differing row is searched pixel by pixel. The
        // length is the width times 4, not the pitch, so padding at the row ends is ignored.
        if (std::memcmp(ra, rb, static_cast<size_t>(sa->w) * 4) == 0) continue;
        for (int x = 0; x < sa->w; ++x) {
            Rgba pa = a.ReadPixel(x, y), pb = b.ReadPixel(x, y);
            if (pa == pb) continue;
            std::ostringstream out;
            out << "(" << x << ", " << y << "): " << int{pa.r} << "," << int{pa.g} << "," << int{pa.b}
                << " against " << int{pb.r} << "," << int{pb.g} << "," << int{pb.b};
            return out.str();
        }
    }
    return "";
}

class PartialFrames : public testing::TestWithParam<Profile> {};

TEST_P(PartialFrames, RedrawingOnlyWhatChangedGivesTheFullPicture) {
    auto partial = SoftwareBackend::Create(kWidth, kHeight);
    auto full = SoftwareBackend::Create(kWidth, kHeight);
    ASSERT_TRUE(partial && full);
    std::vector<TexturePtr> forPartial, forFull;
    const int sizes[4][2] = {{16, 16}, {23, 17}, {64, 64}, {40, 24}};
    for (int i = 0; i < 4; ++i) {
        SDL_Surface* s = MakePicture(sizes[i][0], sizes[i][1], i);
        // Each target gets its own texture from the same surface, so both draw from identical
        // texels.
        forPartial.push_back(partial->CreateTexture(s));
        forFull.push_back(full->CreateTexture(s));
        SDL_FreeSurface(s);
    }
    int drawn = 0, partialFrames = 0;
    for (uint32_t seed = 1; seed <= 4; ++seed) {
        Scene scene(GetParam(), seed);
        // One record holds the frame on screen and the other collects the next; they trade roles
        // after a draw.
        FrameRecord records[2] = {FrameRecord(*partial), FrameRecord(*partial)};
        FrameRecord* shown = &records[0];
        FrameRecord* next = &records[1];
        FrameChanges changes;
        // The target still shows the previous seed's last frame while both records are new, so the
        // first frame has to be replayed in full.
        bool first = true;
        for (int frame = 0; frame < 60; ++frame) {
            scene.Step();
            scene.Draw(*next, forPartial);
            // An identical frame is not drawn at all, but the comparison below still runs and
            // proves that skipping it was right.
            if (first || !next->SameAs(*shown)) {
                ++drawn;
                // Find returns false when the change cannot be limited to areas, and the whole
                // record is replayed instead.
                if (!first && changes.Find(*shown, *next)) {
                    ++partialFrames;
                    next->ReplayAreas(changes.Areas());
                } else {
                    next->Replay();
                }
                // Done only after a replay, because the shown record must describe what is on the
                // target; the next frame's areas are worked out against it.
                std::swap(shown, next);
                first = false;
            }
            // Whichever record is now spare is emptied before the next scene is drawn into it.
            next->Clear();
            scene.Draw(*full, forFull);
            std::string diff = FirstDifference(*partial, *full);
            ASSERT_EQ(diff, "") << "seed " << seed << ", frame " << frame;
        }
    }
    // Redrawing everything each time would also give equal pictures, so this demands that the
    // short path is really taken. With a share of 0.5 and all 240 frames drawn, at least 120 must
    // be partial.
    EXPECT_GE(partialFrames, GetParam().minPartialShare * drawn)
        << partialFrames << " of " << drawn << " frames redrew only what changed";
}

// The values follow the field order of Profile. The two profiles that reorder things ask for a
// share of 0, because swapping overlapping draws can force a full redraw. The last argument turns
// each profile's name into the test's suffix.
INSTANTIATE_TEST_SUITE_P(
    Changes, PartialFrames,
    testing::Values(Profile{"Moving", true, false, false, false, false, false, false, 0.5},
                    Profile{"TurnedAndMirrored", true, true, false, false, false, false, false, 0.3},
                    Profile{"AppearingAndVanishing", false, false, true, false, false, false, false, 0.3},
                    Profile{"TintAndAlpha", false, false, false, true, false, false, false, 0.3},
                    Profile{"ClipChanges", true, false, false, false, true, false, false, 0.1},
                    Profile{"Geometry", true, false, true, true, false, false, true, 0.2},
                    Profile{"Reordered", true, false, false, false, false, true, false, 0},
                    Profile{"Everything", true, true, true, true, true, true, true, 0}),
    [](const testing::TestParamInfo<Profile>& info) { return info.param.name; });

// The null backend draws no pixels, so this checks only the areas worked out from the two records.
// The unchanged backdrop fills the target and must not add to them.
TEST(FrameChangesTest, OneSmallSpriteMovingRedrawsAroundItsOldAndNewPlaceOnly) {
    NullBackend target(540, 960);
    Texture picture(32, 32), backdrop(1024, 1024);
    FrameRecord a(target), b(target);
    auto draw = [&](FrameRecord& r, float x) {
        r.BeginFrame(Color::Black());
        r.DrawSprite(backdrop, At({0, 0, 540, 960}));
        r.DrawSprite(picture, At({x, 100, 30, 30}));
        r.EndFrame();
    };
    draw(a, 100);
    draw(b, 110.5f);
    FrameChanges changes;
    ASSERT_TRUE(changes.Find(a, b));
    ASSERT_FALSE(changes.Areas().empty());
    IntRect all;
    for (const IntRect& r : changes.Areas()) all = Union(all, r);
    EXPECT_TRUE(all.Contains({100, 100, 30, 30}));
    // From 110.5 to 140.5 the sprite touches pixel columns 110 to 140, which makes 31 columns, not
    // 30.
    EXPECT_TRUE(all.Contains({110, 100, 31, 30}));
    // The old and new places together span 41 by 30 pixels, or 1230; the limit of 2400 leaves room
    // for a margin but not for the backdrop.
    EXPECT_LT(changes.AreaPixels(), 60 * 40);
}

// The first record stays as the reference while the second is drawn again with one difference at a
// time. Find must return false for each.
TEST(FrameChangesTest, ASizeOrClearColourChangeOrSwappedDrawsRedrawEverything) {
    NullBackend target(200, 200);
    Texture p(8, 8), q(8, 8);
    FrameRecord a(target), b(target);
    auto draw = [&](FrameRecord& r, Color clear, bool swapped) {
        r.BeginFrame(clear);
        if (swapped) r.DrawSprite(q, At({30, 30, 50, 50}));
        r.DrawSprite(p, At({10, 10, 50, 50}));
        if (!swapped) r.DrawSprite(q, At({30, 30, 50, 50}));
        r.EndFrame();
    };
    FrameChanges changes;
    draw(a, Color::Black(), false);
    draw(b, Color::White(), false);
    EXPECT_FALSE(changes.Find(a, b)) << "clear colour";
    // The sprites overlap from 30 to 60 on both axes, so the order decides which one is on top
    // there.
    draw(b, Color::Black(), true);
    EXPECT_FALSE(changes.Find(a, b)) << "two overlapping draws swapped";
    // The first record was made at 200 by 200, so only the second one sees the new height.
    target.Resize(200, 201);
    draw(b, Color::Black(), false);
    EXPECT_FALSE(changes.Find(a, b)) << "target size";
}

TEST(FrameChangesTest, ADrawWithoutFiniteBoundsRedrawsEverything) {
    NullBackend target(200, 200);
    Texture p(8, 8);
    FrameRecord a(target), b(target);
    a.BeginFrame(Color::Black());
    a.DrawSprite(p, At({10, 10, 5, 5}));
    b.BeginFrame(Color::Black());
    b.DrawSprite(p, At({10, 10, 5, 5}));
    // Both records begin with the same sprite, so this rectangle is the only difference. With a
    // NaN position no area can be given that surely contains it.
    b.FillRect({std::numeric_limits<float>::quiet_NaN(), 0, 4, 4}, Color::White());
    FrameChanges changes;
    EXPECT_FALSE(changes.Find(a, b));
}

// The renderer in a scene: a sprite moving over a backdrop redraws a small part of the target, and the
// picture equals what a full redraw of the same scene gives.
class PartialRendererTest : public RenderTest {};

TEST_F(PartialRendererTest, AMovingSpriteRedrawsASmallPartThatMatchesAFullRedraw) {
    MakeRenderer(270, 480);
    Object* back = engine().CreateObject("Back");
    back->Add<SpriteRenderer>("ball_blue", Vec2{10, 18});
    Object* ball = engine().CreateObject("Ball");
    ball->Add<SpriteRenderer>("ball_red", Vec2{1, 1});
    // Lets the first full draw happen before the loop, which expects every move to be drawn
    // partially.
    Frames(2);
    SDL_Surface* s = backend_->Surface();
    // Sized by pitch times height, so the whole surface can be copied and compared in one go.
    std::vector<uint8_t> partialPixels(static_cast<size_t>(s->pitch) * s->h);
    for (int i = 0; i < 8; ++i) {
        ball->SetPosition({0.37f * i - 1.0f, 0.21f * i});
        Frames(1);
        ASSERT_TRUE(renderer_->LastFrameDrawn());
        EXPECT_TRUE(renderer_->LastFramePartial());
        // An eighth of the target is 16200 pixels, far less than the backdrop would need if it
        // were redrawn whole.
        EXPECT_LT(renderer_->LastRedrawnPixels(), 270 * 480 / 8);
        // The full redraw below writes to the same surface, so the partial result must be copied
        // first.
        std::memcpy(partialPixels.data(), s->pixels, partialPixels.size());
        // Nothing moves between the two frames; this alone makes the next one redraw everything,
        // which gives the picture to compare with.
        renderer_->Invalidate();
        Frames(1);
        EXPECT_FALSE(renderer_->LastFramePartial());
        EXPECT_EQ(std::memcmp(partialPixels.data(), s->pixels, partialPixels.size()), 0) << "step " << i;
    }
}

}  // namespace
}  // namespace eng::test
