#pragma once
// Ball: one bubble. A single record whose operations are told by role, each role in its own source file:
//   ball_board.cpp    kind, set-up, neighbour links, falling (board rules)
//   ball_match.cpp    matching a landed bubble with its colour group
//   ball_destroy.cpp  bursting one bubble by item type, breakable shells
//   ball_detach.cpp   the support search of the detachment pass
//   ball_target.cpp   the flight of a freed pet to the goal icon
//   ball_score.cpp    points and pop effects of a burst
//   ball_powerup.cpp  the hand-off to the power-up a bubble carries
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
#include "engine/base/math.h"
#include "engine/core/component.h"
#include "engine/core/event.h"
#include "engine/core/handle.h"

namespace eng {
class BoxCollider;
class CircleCollider;
class SpriteRenderer;
}  // namespace eng

class Square;

class Ball : public eng::Component {
public:
    // A completion handed to the rules; may be empty.
    using Callback = std::function<void()>;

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
    void PowerUp(Powerups value) { powerUp_ = value; }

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
    // True when this bubble is a colour-boost bubble or `ball`'s kind has colour `color`.
    bool ColorComparision(const Ball* ball, ItemColor color) const;
    // The flood fill from this bubble: appends every adjacent Simple or Cub bubble of this bubble's colour
    // that `list` lacks and fills on from it. `counter` is the depth reached so far.
    void checkNextNearestColor(std::vector<eng::Ref<Ball>>& list, BallList& members, int counter);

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

    // ---- the freed pet (ball_target.cpp) ----
    // Starts the flight of this pet to the object "Target_Icon", counting one rescue unless the goal is
    // already complete. A bubble flies (and counts) at most once.
    void FlyToTarget();
    bool FlyStarted() const { return flyStarted_; }

    // ---- scoring and effects (ball_score.cpp) ----
    // Adds `value` to the session score. The floating score text is added by the score rules.
    void PopupScore(int value, eng::Vec2 pos);
    // Places a pop effect coloured after this bubble on it.
    void SetExplEffectPositionAndRotation();

    // ---- power-ups (ball_powerup.cpp) ----
    // Sets off the power-up this bubble carries; `callback` runs when its effect is over.
    void ExecutePowerup(Callback callback);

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
    eng::Routine PetIdle();
    eng::Routine FlyToTargetRoutine(eng::Vec2 start, eng::Vec2 icon);
    void SpawnEffect(const std::string& templateName) const;

    bool destroyed_ = false;
    bool flyStarted_ = false;
    Powerups powerUp_ = Powerups::NONE;
};
