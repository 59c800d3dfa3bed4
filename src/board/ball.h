#pragma once
// Ball: one bubble. A single record whose operations are told by role, each role in its own source file:
//   ball_board.cpp    kind, set-up, neighbour links, falling (board rules)
//   ball_match.cpp    matching a landed bubble with its colour group
//   ball_destroy.cpp  bursting one bubble by item type, breakable shells
//   ball_detach.cpp   the support search of the detachment pass
//   ball_target.cpp   the flight of a freed pet to the goal icon
//   ball_score.cpp    points and pop effects of a burst
//   ball_powerup.cpp  the hand-off to the power-up a bubble carries
//   ball_registry.cpp the list of every bubble made
// Flight and landing of a shot are added to the same record by their own files.
//
// A Ball lives on a bubble object made from the template "ball_hd", next to its ColorManager, its bouncer,
// a SpriteRenderer, a BoxCollider and a CircleCollider. Main thread only. Everything that may outlive a
// frame refers to other bubbles through eng::Ref.

#include <functional>
#include <string>
#include <vector>

#include "board/ball_list.h"
#include "core/item_enums.h"
#include "core/item_kind.h"
#include "core/session_enums.h"
#include "engine/base/math.h"
#include "engine/core/component.h"
#include "engine/core/event.h"
#include "engine/core/handle.h"
#include "engine/physics/collider_index.h"

namespace ball_grid {
class BallGrid;
}

namespace eng {
class BoxCollider;
class CircleCollider;
class SpriteRenderer;
}  // namespace eng

class Square;

class Ball final : public eng::Component {
public:
    // A completion handed to the rules; may be empty.
    using Callback = std::function<void()>;

    Ball();
    ~Ball() override;
    // Every Ball made and not yet destroyed, in any engine, in the order they were made; a slot may be
    // nullptr. The board's index is made from it (ball_grid.h) instead of searching every object.
    static const std::vector<Ball*>& Registered();
    // The box and the circle of this bubble for the board's index, without a component search each time.
    eng::BoxCollider* IndexedBox();
    eng::CircleCollider* IndexedCircle();

    // Most neighbours kept by connectNearBalls.
    static constexpr size_t kMaxNearBalls = 8;
    // A bubble with more neighbours than this is taken to be held and is not searched.
    static constexpr int kMaxSearchedNeighbours = 6;
    // Points of a bubble unless the template gives another value; points of one burst while the session
    // is winning.
    static constexpr int kDefaultScore = 10;
    static constexpr int kWinScore = 100;

    // ---- notifications ----
    // Raised at every launch (by the shot rules).
    static eng::Event<> OnThrew;
    // Raised when a bubble pops, with the colour of its kind. The session's destruction guard listens.
    static eng::Event<ItemColor> OnBallDestroyed;
    // Raised when a bubble fires an animation trigger ("animal_idle" of a caged pet); the animator of the
    // bubble's picture is wired to it by the scene.
    eng::Event<const std::string&> animationTriggered;

    // ---- board state ----
    // The kind (shared catalogue entry, never owned); its colour is the colour used for matching.
    const ItemKind* itemKind = nullptr;
    // Current neighbours, at most kMaxNearBalls, as found by the last connectNearBalls.
    std::vector<eng::Ref<Ball>> nearBalls;
    // Size of nearBalls when last linked.
    int countNEarBalls = 0;
    // Bursting has begun: further burst requests are ignored.
    bool destroyStarted = false;
    // The bubble has started to fall.
    bool falling = false;
    // A caged pet that counts towards the level goal.
    bool isTarget = false;
    // A colour-boost shot: matches every colour and needs a group of two.
    bool colorBoost = false;
    // The cell the bubble occupies, if any.
    eng::Ref<Square> square;
    // Points of this bubble and their multiplier (set by the burst sequence).
    int score = kDefaultScore;
    int scoreCombo = 1;
    // Bursting shows no standard pop effect.
    bool disableBasicExplosion = false;
    // A launcher bubble in the next or third slot: slots that take it do not adopt it.
    bool NotSorting = false;
    // The bubble is in flight (shot rules); cleared when it starts to fall.
    bool setTarget = false;

    // Being destroyed. Setting true hides the picture and switches the box off; false switches the box on.
    bool Destroyed() const { return destroyed_; }
    void Destroyed(bool value);
    // The power-up the bubble carries (NONE for most).
    Powerups PowerUp() const { return powerUp_; }
    // Setting it also gives the bubble the first Extra kind of the catalogue carrying `value`, when there
    // is one (ball_powerup.cpp).
    void PowerUp(Powerups value);

    // ---- kind and set-up (ball_board.cpp) ----
    // Gives the bubble `kind`: its picture and its colour for matching. A bubble that had a kind before
    // spawns that kind's onDestroyEffect; an Extra kind gives its power-up; a Rotation kind tags the bubble
    // "centerball". A hidden picture is shown again when the new kind has no decoration. nullptr (a colour
    // without a Simple kind in the catalogue) leaves the bubble without a kind, with an error logged.
    void SetKind(const ItemKind* kind);
    // Sets a new bubble up: a launcher bubble (`newball`) goes to the layer "NewBall", runs its per-frame
    // behaviour and gets a body without gravity; a board bubble stops its per-frame behaviour, gets its
    // 0.65 x 0.65 box and is marked isTarget when `kind` is a Cub (which starts its idle animation).
    void SetupBall(bool newball, int row, const ItemKind* kind);
    // Fits the box to the cell the bubble was adopted by: widened to 1.0 and moved 0.2 towards the wall in
    // the last column of an unshifted row and in column 0 of a shifted row; unchanged elsewhere.
    void SetupCollider();
    // Re-links this bubble to the bubbles whose boxes overlap a 0.5 circle around its centre.
    void connectNearBalls();
    // The same, answered from a snapshot of the board bubbles' shapes. Links made from an earlier build of
    // the same snapshot are kept as they are when this bubble has not moved and nothing within their reach
    // has changed since.
    void connectNearBalls(const ball_grid::BallGrid& grid);
    // Makes the bubble fall out of the field (nothing if it already falls). A caged pet of a RescuePets
    // level also starts its flight to the goal icon.
    void StartFall();
    // Whether `ball` is in `list`.
    static bool findInArray(const BallList& list, const Ball* ball);
    // Appends to `into` each bubble of `from` that `into` lacks; returns `into`.
    static BallList& addFrom(const BallList& from, BallList& into);

    // ---- matching (ball_match.cpp) ----
    // Matches this landed bubble; when the turn's bursting is over the detachment pass starts. Clears the
    // session's checkBall.
    void DestroyMatchColors();
    // Builds the group of this bubble's colour and bursts it when it is large enough (3, or 2 for a
    // colour-boost bubble); `callback` runs once the turn's bursting is over (at once when nothing bursts).
    void checkNearestColor(Callback callback = {});
    // Every board bubble (tag "Ball") of kind Simple or Cub that ColorComparision accepts, in creation order.
    std::vector<Ball*> FindBallsByColor(ItemColor color);
    // The same out of `tagged`, the bubbles tagged "Ball" in creation order (a snapshot's list).
    std::vector<Ball*> FindBallsByColor(ItemColor color, const std::vector<Ball*>& tagged);
    // True when this bubble is a colour-boost bubble or `ball`'s kind has colour `color`.
    bool ColorComparision(const Ball* ball, ItemColor color) const;
    // The flood fill from this bubble: appends every adjacent Simple or Cub bubble of this bubble's colour
    // that `list` lacks and fills on from it. `counter` is the depth reached so far. `grid` is the snapshot
    // of the board bubbles' boxes the fill looks around in.
    void checkNextNearestColor(std::vector<eng::Ref<Ball>>& list, BallList& members, int counter,
                               const ball_grid::BallGrid& grid);

    // ---- bursting (ball_destroy.cpp) ----
    // Bursts this bubble by its item type (see ball_destroy.cpp). `callback` runs exactly once unless
    // bursting had already begun. `destroyAnyway` also bursts unbreakable bubbles and shells; a power-up
    // listed in `disablePower` is not set off.
    void destroy(bool destroyAnyway = false, std::vector<Powerups> disablePower = {}, Callback callback = {});
    // Opens every breakable shell next to this landed Simple bubble; then a colour-boost bubble bursts.
    void CheckNearBreakable();
    // Opens this shell into its follow-up kind (a random level colour for a random follow-up), or bursts it
    // when it has none.
    void OpenBreakableBall();
    void PrepareOpenBreakableBall() { OpenBreakableBall(); }

    // ---- detaching (ball_detach.cpp) ----
    // The support search: true when this bubble hangs from the ceiling through bubbles of the layer
    // "Ball". `list` collects the bubbles reached; on success they are added to the session's controlArray
    // and `list` is emptied.
    bool checkNearestBall(BallList& list);
    // The same within the detachment pass, right after every board bubble was linked from `linked`
    // (nothing has moved since): the bubbles it linked are read where it found them.
    bool checkNearestBall(BallList& list, const ball_grid::BallGrid& linked);

    // ---- the freed pet (ball_target.cpp) ----
    // Starts the flight of this pet to the object "Target_Icon", counting one rescue unless the goal is
    // already complete. A bubble flies (and counts) at most once.
    void FlyToTarget();
    bool FlyStarted() const { return flyStarted_; }

    // ---- scoring and effects (ball_score.cpp) ----
    // Adds `value` to the session score and, when the session's isPopupScoreEnabled is set, shows the
    // session's popupScore template at `pos` under "CanvasScore" with `value` in GetScoreColor(); the text
    // is removed 1.0 s later. Without a session only the score grows.
    void PopupScore(int value, eng::Vec2 pos);
    // The colour of this bubble's floating score text (ScoreColor of its kind).
    eng::Color GetScoreColor() const;
    // The floating-text colour of `kind`: RED or Extra, YELLOW or TRIPLE, GREEN or GROW, BLUE or WATER or
    // Breakable, VIOLET, ORANGE or FIRE, tested in that order; red (255, 0, 0) otherwise or for nullptr.
    static eng::Color ScoreColor(const ItemKind* kind);
    // Places `effect` (a pooled pop effect; nothing for nullptr) on this bubble, shows it and colours it
    // after this bubble's colour.
    void SetExplEffectPositionAndRotation(eng::Object* effect);
    // The same with the next free effect of the pop effect pool (nothing without a pool).
    void SetExplEffectPositionAndRotation();

    // ---- POWER: power-ups and the rainbow bubble (ball_powerup.cpp, src/play/ball_rainbow.cpp,
    //      src/play/ball_light.cpp) ----
    // Sets off the power-up this bubble carries, at most once (executed); `callback` runs when its effect
    // is over (at once for NONE, an executed bubble or a bubble without a cell).
    void ExecutePowerup(Callback callback);
    // Its power-up has been set off.
    bool executed = false;
    // boosts[0]: the picture of a rainbow bubble.
    std::vector<std::string> boosts{"ball_rainbow"};
    // Templates of the leaf grown by GROW and of the wave placed by WATER.
    std::string LeafEffect = "leaf_effect";
    std::string waterEffect = "water_effect";
    // Re-tags the bubble "Ball"; ColorBallBoost also makes it a rainbow bubble (colorBoost, its picture
    // boosts[0], the "Particles/Rainbow" visual as a child, local scale 0.5).
    void SetBoost(BoostType kind);
    // The neighbour rule of a matched bubble: of the first 10 board bubbles within 0.5, one tagged "light"
    // clears its row and bursts together with `activatedByBall`; one tagged "cloud" takes a random level
    // colour. Both only while the session is Playing.
    void FindLight(Ball* activatedByBall);

    // ---- aim line: the line colour (ball_color.cpp) ----
    // The aim line's colour for this bubble's kind (GetColor(itemKind)); for a kind: its colour for a
    // Simple kind, its power-up's colour for an Extra kind, black for anything else or nullptr.
    eng::Color GetColor() const;
    static eng::Color GetColor(const ItemKind* kind);

    // ---- SHOT: the launcher bubble, its flight and its landing (src/play/ball_launch.cpp,
    //      ball_flight.cpp, ball_contact.cpp, ball_landing.cpp, ball_hit_wave.cpp, ball_push_out.cpp) ----
    // Takes the copies of the session's borders and pause flag, and where the bubble was made.
    void Awake() override;
    // Enabled bubbles only (the launcher and flying ones): the release check and the out-of-field rules.
    void Update() override;
    // Enabled bubbles only: the jump onto a chosen cell, then, in flight, speed control, floor and walls.
    void FixedUpdate() override;
    // The contact rule of a shot in flight; trigger and collision contacts are handled alike.
    void OnTriggerEnter(const eng::Contact& contact) override;
    void OnCollisionEnter(const eng::Contact& contact) override;

    // Unit direction of the launch (cosine and sine of the launch angle).
    eng::Vec2 speed{250, 250};
    // Where the shot is heading; zero whenever the bubble is not flying.
    eng::Vec2 target{};
    // Game time of the launch.
    double startTime = 0;
    // Fired: a launched bubble ignores further releases.
    bool launched = false;
    // Sits in the launch slot and may be fired; cleared by the hand-over after landing.
    bool newBall = false;
    // Stopped and searching for a cell.
    bool findMesh = false;
    // A free cell was chosen; the bubble jumps onto meshPos at the next physics step.
    bool stopedBall = false;
    // Position of the chosen cell; (-1000, -1000) until one is chosen.
    eng::Vec2 meshPos{-1000, -1000};
    // Where the bubble was made; the launch position at launch; the stop position when the search begins.
    eng::Vec2 dropTarget{};
    // The predicted target bubble handed over at launch.
    eng::Ref<Ball> targetBall;
    // The aim line predicted a side-wall bounce before targetBall.
    bool touchTheBorder = false;
    // The aim line (0-2) this shot follows: 0, or 1 and 2 for the extra shots of a TRIPLE bubble.
    int num = 0;
    // Aim point minus launch position, and the cosine and sine of its angle.
    float mTouchOffsetX = 0, mTouchOffsetY = 0;
    float xOffset = 0, yOffset = 0;
    // Position at launch.
    eng::Vec2 startPos{};
    // A push-back nudge of this bubble is running.
    bool animStarted = false;
    // Copies of the session's field borders and pause flag, taken when the bubble is made.
    float bottomBorder = -6.5f;
    float leftBorder = -3.6f;
    float rightBorder = 3.6f;
    bool isPaused = false;
    // The pet picture shown while a freed pet flies to the goal icon (optional).
    eng::Ref<eng::Object> cubGui;

    // Launches this bubble towards `worldPos`, or towards the centre of `targetBall_` when one is given and
    // no wall bounce comes first. `loseMove` spends one move. Sets the session to BlockedGame (outside
    // WinProccess) and makes this bubble the shot of the turn.
    void StartBall(eng::Vec2 worldPos, Ball* targetBall_ = nullptr, bool touchTheBorder_ = false,
                   bool loseMove = false);
    // Ends the flight; with `pulltoMesh` the cell search starts. `otherBall` is the touched bubble, if any.
    void StopBall(bool pulltoMesh = false, eng::Object* otherBall = nullptr);
    // The cell search and snap; `callback` runs at its very end (0.5 s after the hand-over).
    eng::Routine pullToMesh(eng::Ref<eng::Object> otherBall, Callback callback);
    // Judges one candidate object found by the search against the cell chosen so far; returns the choice.
    // A free cell at least as high as the choice wins; a candidate that is not a cell destroys the shot.
    Square* SetMesh(eng::Object* candidate, Square* chosen);
    // The hand-over of a landed shot: matching, the power-ups around it, shells next to it.
    void AfterStopBall();
    // The landing rule of power-ups: this shot's own power-up, then (for a Simple shot) those of its
    // neighbours; `callback` runs after each (at once when there is none).
    void ExecutPowerupsAround(Callback callback);
    // Opens the cell colliders ahead of the shot, five times a second while it flies.
    eng::Routine DetectSquare(eng::Vec2 dir);
    // The floor and side-wall rules, every physics step in flight.
    void triggerEnter();
    // Reflection at a side wall; homes on targetBall when a wall bounce was predicted.
    void SwitchVelocity();
    // Spreads the push-back wave from this bubble with impact point `newBallPos`, through the session's
    // animTable (at most 50 bubbles).
    void PlayHitAnim(eng::Vec2 newBallPos);
    // Nudges this bubble (unless a nudge already runs) and spreads the wave on from it.
    void PlayHitAnimCorStart(eng::Vec2 newBallPos, float force);
    // The nudge: out from the impact point and back, over a few frames.
    eng::Routine PlayHitAnimCor(eng::Vec2 newBallPos, float force);
    // Pushes an unused bubble out after a win; it is destroyed (and scored) 0.6 s later.
    void PushBallAFterWin();
    eng::Routine WaitDestroy();

    // ---- helpers ----
    // The colour of the kind; Unbreakable when the bubble has no kind.
    ItemColor Color() const;
    ItemTypes Type() const;
    eng::Vec2 Position() const;
    // The Ball on `o`, or nullptr.
    static Ball* Of(const eng::Object* o);
    // Shows or hides the bubble's picture.
    void ShowPicture(bool on);
    bool PictureShown() const;
    eng::BoxCollider* Box() const;
    eng::CircleCollider* Circle() const;
    eng::SpriteRenderer* Picture() const;

private:
    struct SupportSearch;
    bool checkNearestBall(BallList& list, const ball_grid::BallGrid* linked);
    bool SearchSupport(BallList& list, const SupportSearch& search);
    eng::Routine PetIdle();
    eng::Routine FlyToTargetRoutine(eng::Vec2 start, eng::Vec2 icon);
    void SpawnEffect(const std::string& templateName) const;

    bool destroyed_ = false;
    bool flyStarted_ = false;
    size_t registrySlot_ = 0;  // this bubble's slot in Registered()
    // The bubble's box and circle as the board's index last found them (looked up again once gone).
    eng::Ref<eng::BoxCollider> indexedBox_;
    eng::Ref<eng::CircleCollider> indexedCircle_;
    // The snapshot that last made or confirmed nearBalls and where this bubble stood then (connectNearBalls
    // with a grid).
    eng::ColliderIndex::Stamp linkStamp_;
    eng::Vec2 linkPosition_{};
    Powerups powerUp_ = Powerups::NONE;
};
