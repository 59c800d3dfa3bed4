// DrawLineOptimal: lifecycle, the per-frame rule and fixing a line's colour and bounce length.
#include "play/draw_line_optimal.h"

#include "board/ball.h"
#include "board/square.h"
#include "engine/base/log.h"
#include "engine/core/engine.h"
#include "engine/core/object.h"
#include "engine/input/input.h"
#include "engine/render/camera.h"
#include "play/boost_variables.h"
#include "play/game_event.h"
#include "play/mainscript.h"

namespace {

// How far above the launch slot the line points before the first computation.
constexpr float kInitialReach = 5.0f;

eng::Vec2 ScreenSize(eng::Engine& engine) {
    if (const eng::Input* input = engine.Get<eng::Input>())
        return {static_cast<float>(input->ScreenWidth()), static_cast<float>(input->ScreenHeight())};
    return {540.0f, 960.0f};
}

}  // namespace

bool DrawLineOptimal::remoteAllwaysMaximumAimRange = false;

bool DrawLineOptimal::RemoteAllwaysMaximumAimRange() {
    return remoteAllwaysMaximumAimRange;
}

void DrawLineOptimal::Start() {
    allwaysMaximumAimRange = RemoteAllwaysMaximumAimRange();
    // Scales the scene's value in place, so running Start twice would scale it twice: with a
    // viewport 540 pixels wide, a width of 8 becomes 6.
    if (const eng::Camera* camera = MainCamera())
        lineWidth *= camera->ViewFor(ScreenSize(engine())).viewport.w / kReferenceScreenWidth;
    if (eng::Object* slot = engine().Find(Square::kLaunchSlot)) {
        waypoints[0] = slot->Position();
    } else {
        eng::Log::Error(
            "DrawLineOptimal: no launch slot \"{}\" in the scene; the aim line starts at the origin",
            Square::kLaunchSlot);
    }
    waypoints[1] = waypoints[0] + eng::Vec2{0, kInitialReach};
    waypoints[2] = waypoints[1];
    InitLines();
}

void DrawLineOptimal::Update() {
    const eng::Input* input = engine().Get<eng::Input>();
    if (!input) return;
    if (input->PointerDown()) draw = true;
    // Tested after the press, so a press and a release seen in the same frame leave draw false.
    if (input->PointerUp()) draw = false;
    if (!draw) {
        HideAllPoints();
        return;
    }
    // Returns without hiding: a line already shown keeps its last shape and stops scrolling while
    // the state is not Playing.
    if (GameEvent::Status() != GameState::Playing) return;
    Draw(waypoints, 0);
    AnimateLine(0);
    mainscript* session = mainscript::Instance.Get();
    const Ball* launching = session ? session->lauchingBall.Get() : nullptr;
    if (launching && launching->PowerUp() == Powerups::TRIPLE) {
        Draw(waypoints, 1);
        Draw(waypoints, 2);
        AnimateLine(1);
        AnimateLine(2);
    }
}

void DrawLineOptimal::GeneratePositionsPoints(eng::Vec2* waypoints_, int num) {
    if (num < 0 || num >= kLines) return;
    // With no session, slot or waiting bubble, col keeps the colour used last.
    if (mainscript* session = mainscript::Instance.Get())
        if (eng::Object* slot = session->boxCatapult.Get())
            if (const Square* square = slot->Get<Square>(); square && square->Busy())
                col = square->Busy()->GetColor();
    HidePoints(num);
    if (GetAimPoints() == kShortAimPoints) {
        // A line that ended on a bubble has both points on it: the zero direction keeps it there.
        const eng::Vec2 dir = (waypoints_[2] - waypoints_[1]).Normalized();
        // Keeps the bounce direction and replaces only its length: from (2, 3) along (-0.6, 0.8)
        // the end becomes (1.28, 3.96).
        waypoints_[2] = waypoints_[1] + dir * kShortBounce;
    }
    DrawAimLine(waypoints_, num);
}

int DrawLineOptimal::GetAimPoints() const {
    // The number only chooses between the full and the shortened second segment; DrawAimLine takes
    // three points either way.
    return (BoostVariables::AimBoost || allwaysMaximumAimRange) ? kLongAimPoints : kShortAimPoints;
}

bool DrawLineOptimal::PointerWorld(eng::Vec2& out) const {
    const eng::Input* input = engine().Get<eng::Input>();
    const eng::Camera* camera = MainCamera();
    if (!input || !camera) {
        // Draw asks again on each playing frame while the pointer is held; the flag prevents
        // repeated entries.
        if (!cameraErrorLogged_)
            eng::Log::Error("DrawLineOptimal: no camera or input; the aim line cannot follow the pointer");
        cameraErrorLogged_ = true;
        return false;
    }
    out = camera->ScreenToWorld(input->PointerPosition(), ScreenSize(engine()));
    return true;
}

eng::Camera* DrawLineOptimal::MainCamera() const {
    eng::Camera* camera = camera_.Get();
    if (!camera || !camera->IsActiveAndEnabled()) {
        camera = eng::Camera::Main(engine());
        camera_ = camera;
    }
    return camera;
}

float DrawLineOptimal::LineWorldWidth() const {
    const eng::Camera* camera = MainCamera();
    if (!camera) return 0;
    const float ppu = camera->ViewFor(ScreenSize(engine())).PixelsPerUnit();
    // For example, 12 pixels at 80 pixels per unit give 0.15. A result of 0 also counts as hidden
    // in LineShown, so Draw then does not skip the redraw for an unmoved pointer.
    return ppu > 0 ? lineWidth / ppu : 0;
}
