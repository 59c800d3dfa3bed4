#pragma once
// DrawLineOptimal: the aim line of the game scene. While the player holds the pointer on the field it
// draws a textured line from the launch slot to the first thing the shot would meet and, when that is a
// side wall, a segment along the bounce. The same computation leaves the predictions the shot follows in
// the session controller (mainscript::BallOnLine, touchTheBorder, collidingPoints, reverseMesh). A launch
// bubble carrying TRIPLE gets two more lines aimed 1.5 units to each side of the pointer.
//
// One per game scene. Its sources:
//   draw_line_optimal.cpp          lifecycle, the per-frame rule, fixing a line's colour and length
//   draw_line_optimal_predict.cpp  the line cast, the wall bounce and the predicted top cell
//   draw_line_optimal_lines.cpp    the three line objects: drawing, hiding, texture scrolling
//   ball_color.cpp (board/)        the line colour of a bubble
// The three lines are eng::LineRenderer components on child objects "AimLine0".."AimLine2", created once
// and hidden by a width of 0. Main thread only.

#include <string>
#include <vector>

#include "engine/base/math.h"
#include "engine/core/component.h"
#include "engine/core/handle.h"

namespace eng {
class Camera;
class LineRenderer;
}  // namespace eng

class DrawLineOptimal : public eng::Component {
public:
    // Number of aim lines: the main line and the two extra lines of a TRIPLE bubble.
    static constexpr int kLines = 3;
    // Sideways distance of the extra lines' aim points from the pointer, world units.
    static constexpr float kTripleSpread = 1.5f;
    // Length of the bounce segment without the aim boost, world units.
    static constexpr float kShortBounce = 1.2f;
    // GetAimPoints values: the long bounce segment and the short stub.
    static constexpr int kLongAimPoints = 25;
    static constexpr int kShortAimPoints = 3;
    // Reference screen width of lineWidth, pixels.
    static constexpr float kReferenceScreenWidth = 720.0f;

    // ---- tuning (set by the scene) ----
    // Long bounce segment even without the aim boost; copied from the remote setting at Start.
    bool allwaysMaximumAimRange = false;
    // Art name of the texture repeated along the lines.
    std::string lineTexture = "aim_dot";
    // Width of every line in screen pixels: set by the scene for a 720-pixel-wide screen, multiplied by
    // (viewport width / 720) at Start, so the line keeps its share of the screen on any resolution.
    float lineWidth = 1.0f;
    // World units along the line per repeat of the texture; 0 repeats it once per line width.
    float tileLength = 0.0f;
    // Scrolling speed of the texture, repeats per second.
    float moveSpeed = 1.0f;
    // Drawing order of the lines (world space).
    int sortingOrder = 3;

    // ---- state ----
    // The line being computed: [0] the launch point (fixed at Start), [1] the first contact, [2] the end
    // of the second segment.
    eng::Vec2 waypoints[3] = {};
    // Offset angle of the bounce, degrees: 180, or 10 when waypoints[1] lies left of x = 0.
    float addAngle = 180.0f;
    // The pointer's world position of the previous frame (line 0 only).
    eng::Vec2 lastMousePos{};
    // The pointer has not moved since the previous frame while line 0 was shown: the lines are not redrawn.
    bool startAnim = false;
    // The primary button is held.
    bool draw = false;
    // Colour of the lines, from the launch bubble.
    eng::Color col = eng::Color::White();
    // The drawn lines 0-2.
    eng::Ref<eng::LineRenderer> vectorLines[kLines];
    // The points last handed to a line.
    std::vector<eng::Vec2> points;
    // Current scrolling offset of the texture, shared by the three lines; runs from 0 down to -10.
    float textureOffset = 0.0f;

    void Start() override;
    void Update() override;

    // ---- operations ----
    // Computes line `num` (0-2) from the pointer: its predictions and, unless startAnim, its drawing.
    void Draw(eng::Vec2* waypoints_, int num = 0);
    // Sets mainscript::reverseMesh[num] to the first free cell whose box the segment from `firstPos` to
    // `endPos` crosses (nearest to firstPos first), or to none.
    void GetReversSquare(eng::Vec2 firstPos, eng::Vec2 endPos, int num);
    // Fixes the colour and the bounce length of line `num` and draws it.
    void GeneratePositionsPoints(eng::Vec2* waypoints_, int num = 0);
    // 25 while the aim boost is active or allwaysMaximumAimRange is set, else 3 (the short stub).
    int GetAimPoints() const;
    // Hands the three points to line `num` and shows it with lineWidth and col.
    void DrawAimLine(eng::Vec2* waypoints_, int num);
    // Scrolls the shared texture offset by one frame; nothing when line `num` does not exist.
    void AnimateLine(int num = 0);
    // Hides line `num` (width 0); HideAllPoints hides all three.
    void HidePoints(int num = 0);
    void HideAllPoints();
    // Creates each of the three lines that does not exist yet.
    void InitLines();
    // Kept for the scene's wiring; they do nothing.
    void Show(int) {}
    void Hide(int) {}

    // The second point of a bounce at wall contact `p` for a line from `start`: a vector of length 100
    // (kept as a point) turned from straight up by the angle of the incoming path plus `addAngle`,
    // clockwise as seen by the player.
    static eng::Vec2 BounceVector(eng::Vec2 start, eng::Vec2 p, float addAngle);
    // The remote setting "AllwaysMaximumAimRange" (the stored or downloaded value in force): the remote
    // settings write it (false until they do), the aim line reads it.
    static bool remoteAllwaysMaximumAimRange;
    static bool RemoteAllwaysMaximumAimRange();
    // The line width in world units for the current view (0 without a camera).
    float LineWorldWidth() const;

private:
    // The main camera, looked up again only when the one found before is gone or switched off (the look-up
    // walks every object of the scene).
    eng::Camera* MainCamera() const;
    // The pointer's world position; false (error logged once) without a camera.
    bool PointerWorld(eng::Vec2& out) const;
    eng::LineRenderer* CreateLine(int num, eng::Color color);
    bool LineShown(int num) const;

    mutable eng::Ref<eng::Camera> camera_;
    mutable bool cameraErrorLogged_ = false;
};
