#pragma once
// mainscript: the session controller of the game scene. This holds the parts the board rules use: the
// score, the combo count, the stars earned, the turn bookkeeping of matching and falling, the destruction
// guard, and the colours in play for the launcher. One live instance (Instance); a second one removes its
// own object. Its sources:
//   mainscript.cpp         lifecycle, score, combo, stars, the destruction guard
//   mainscript_board.cpp   linking, the burst sequence, falling, single destruction
//   mainscript_detach.cpp  the detachment pass and the binding of bubbles to cells
//   mainscript_turn.cpp    what one turn has set off, and its end
//   mainscript_colors.cpp  the colours in play and the launcher recolour

#include <functional>
#include <map>
#include <string>
#include <unordered_map>
#include <vector>

#include "board/ball_grid.h"
#include "board/ball_list.h"
#include "board/board_session.h"
#include "core/item_enums.h"
#include "engine/base/math.h"
#include "engine/core/component.h"
#include "engine/core/handle.h"

namespace eng {
class Object;
}

class Ball;
class Square;

class mainscript : public eng::Component, public BoardSession {
public:
    using Callback = BoardSession::Callback;

    // The live controller; tests false when there is none.
    static eng::Ref<mainscript> Instance;

    void Awake() override;
    void Start() override;
    void Update() override;
    void OnDestroy() override;

    // ---- score and combo ----
    // The session score (BoardSession::Score) starts at 0 with each session. Stars (BoardSession::stars)
    // are raised when the score reaches star1, star2, star3, never lowered.
    // Consecutive shots that made a match.
    int ComboCount() const override { return _ComboCount; }
    void ComboCount(int value) override;
    int _ComboCount = 0;
    // The newest level the player has reached, recorded by the map when it starts; 1 until then.
    // (map_levels::lastUnlockedLevel under the session's name)
    static int& lastUnlockedLevel;

    // ---- the destruction guard ----
    // Listener of Ball::OnBallDestroyed (the colour is ignored): blocks input while bubbles are being
    // destroyed or the field moves.
    void BlockGame(ItemColor color) override;
    bool block = false;
    bool blockCheckStarted = false;

    // ---- turn bookkeeping (the part the board shares is in BoardSession) ----
    // True while a detachment pass runs.
    bool destringAloneBall = false;
    // The bubbles found by the last re-linking.
    std::vector<eng::Ref<Ball>> fixedBalls;
    // The shot of the current turn (cleared at the end of the detachment pass) and the same shot (cleared
    // at its start); the settled shot is BoardSession::checkBall.
    eng::Ref<eng::Object> newBall;
    eng::Ref<eng::Object> newBall2;
    // Scene objects: the launch slot and the praise banner (the ceiling is BoardSession::TopBorder).
    eng::Ref<eng::Object> boxCatapult;
    eng::Ref<eng::Object> perfect;

    // ---- SESSION: the session's frame, sound, camera and swap hint (mainscript_session.cpp) ----
    void OnEnable() override;
    // Sound muted for this session (the stored "noSound" is 1); the controller's own volume follows it.
    bool noSound = false;
    float audioVolume = 1.0f;
    // The three star pictures of the progress bar; star i is shown once the score reaches its threshold.
    eng::Ref<eng::Object> starsObject[3];
    // The swap hint beside the launcher, shown while a swap is allowed; checked every arrowWaitTime s.
    eng::Ref<eng::Object> arrows;
    float arrowWaitTime = 0.1f;
    // Set up with the scene; no rule changes it.
    bool gameOver = false;
    // Kept for other components; no session rule reads it.
    int TargetCounter1() const { return TargetCounter; }
    void TargetCounter1(int value) { TargetCounter = value; }
    int TargetCounter = 0;
    // The end-of-level check of every frame: a complete goal in Playing or BlockedGame wins at once;
    // otherwise, between turns (Playing, no guard, no shot) with no move left, the level is out of moves.
    void CheckEndOfLevel();
    // Raises stars (never lowers them), shows the star pictures and feeds the progress bar score / star3.
    void UpdateProgress();
    // Sizes the main camera for the screen (GameCameraSize); nothing without a camera.
    void SetupGameCamera();
    // The camera's orthographic size for a screen: r = height / width rounded to two decimals; 9 r / 1.78
    // when r < 1.35, else 7.5 r / 1.78. A screen without a size gives the size for r = 1.78 (7.5).
    static float GameCameraSize(float screenWidth, float screenHeight);
    // Without `dowhile`: waits `sec` seconds, then runs `callback`. With it: runs `callback` at once and
    // ends `sec` seconds later. An empty callback is skipped.
    eng::Routine ExtraTimer(float sec, bool dowhile, Callback callback);
    // Does nothing.
    void playPop() {}

    // ---- SCORE: the floating score text is shown by Ball::PopupScore (src/board/ball_score.cpp) from
    //      BoardSession::isPopupScoreEnabled and popupScore ----

    // ---- the shot (mainscript_shot.cpp) ----
    // Where the last shot stopped (the shot itself is BoardSession::latestLaunchedBall).
    static eng::Vec2 lastBall;
    // The next slot and the third slot (the launch slot is boxCatapult above).
    eng::Ref<eng::Object> boxSecond;
    eng::Ref<eng::Object> boxFirst;
    // The bubbles already reached by the current push-back wave.
    std::unordered_map<uint64_t, eng::Ref<eng::Object>> animTable;
    // The container whose first child is the reference bubble of the ceiling rule.
    eng::Ref<eng::Object> Balls;
    // Field borders, set up with the scene.
    float bottomBorder = -6.5f;
    float leftBorder = -3.6f;
    float rightBorder = 3.6f;
    // Lowest y of a valid release point.
    float lowerLineAngle = -2.5f;
    // Speed control waits until the game time has passed it; reset to 0 once passed.
    float dropDownTime = 0;
    // Speed control runs only while this is clear.
    bool isPaused = false;
    // Swaps the two front launcher bubbles.
    void ChangeBoost();
    // Deals a new launcher bubble at `position`.
    eng::Object* createFirstBall(eng::Vec2 position);

    // ---- the aim line's predictions, per aim line 0-2 (written by DrawLineOptimal, read by the shot) ----
    // The predicted target bubble is BoardSession::BallOnLine.
    // The prediction comes after a side-wall contact.
    bool touchTheBorder[3] = {false, false, false};
    // The last wall contact point of the line.
    eng::Vec2 collidingPoints[3] = {};
    // The predicted top cell (only line 0's entry is used by the shot).
    eng::Ref<Square> reverseMesh[3];

    // ---- POWER: the power-up effects (mainscript_power.cpp, mainscript_blast.cpp, mainscript_grow.cpp,
    //      mainscript_line.cpp, mainscript_wash.cpp) ----
    // Template of the FIRE and TRIPLE blast visual.
    std::string fireEffect = "fire_effect";
    // Gives the bubble held by the launch slot the power-up `p` (nothing when the slot is empty).
    void SetPower(Powerups p);
    // Starts the blast of `radius` rings around `thisBall` (DestroyAroundCor); `callback` runs when the
    // bubbles reached have burst.
    void DestroyAround(Ball* thisBall, int radius, Callback callback) override;
    eng::Routine DestroyAroundCor(eng::Ref<Ball> thisBall, int radius, Callback callback);
    // Starts the growth from `thisBall` up its column (GrowEffect); `callback` runs at its end.
    void GrowEffectPub(Ball* thisBall, Callback callback) override;
    eng::Routine GrowEffect(eng::Ref<Ball> thisBall, Callback callback);
    // `ball` first, then every other board bubble of its row from left to right; empty for nullptr.
    std::vector<eng::Ref<Ball>> GetLine(Ball* ball);
    // Clears the row of `ball`: with `waterEffect` through the wash, otherwise through the burst sequence
    // (one more combo). `callback` runs when it is over (at once for nullptr or a bubble without a cell).
    void DestroyLine(Ball* ball, bool waterEffect, Callback callback) override;
    // The wash of `cells` running outwards from `ball`; bursts everything in them except the power of
    // other WATER bubbles. Destroys the last launched shot.
    eng::Routine WaterEffectCor(eng::Ref<Ball> ball, std::vector<eng::Ref<Square>> cells, Callback callback);

    // ---- board operations (mainscript_board.cpp) ----
    // connectNearBalls on every board bubble (tag "Ball", layer "Ball"); they are kept in fixedBalls.
    void connectNearBallsGlobal() override;
    // Starts the burst sequence of `b`: one bubble per physics step with rising scoreCombo; `callback` runs
    // when all have burst. `speed` has no effect.
    void destroyBallsArray(std::vector<eng::Ref<Ball>> b, float speed, bool byPower = false,
                           Callback callback = {}) override;
    // Makes every bubble of `b` fall, listing it in destroyingBalls.
    void FallBalls(const BallList& b);
    // Bursts the bubble on `obj` at once. `speed` has no effect.
    void DestroySingle(eng::Object* obj, float speed = 0);
    static bool findInArray(const BallList& list, const Ball* ball);

    // ---- the detachment pass (mainscript_detach.cpp) ----
    // Starts the detachment pass: after a wait, re-links the board, lets every bubble that no longer hangs
    // from the ceiling fall, binds bubbles to cells, scrolls the field and returns the session to Playing.
    void SeekAndDestroyAloneBall() override;
    // Steps 2 and 3 of the pass, at once: re-links the board and lets every bubble that does not hang from
    // the ceiling fall. Linear in the number of bubbles.
    void DropUnsupportedBalls();
    // True while a detachment pass routine runs (from its start to its very end). A pass asked for while
    // one runs is not started beside it: the running pass goes round once more instead.
    bool DetachmentRunning() const;

    // ---- the turn (mainscript_turn.cpp) ----
    // One turn runs from a launch until everything it set off has settled: its shots have landed (or are
    // gone), the bursts, blasts, growths and washes they started are over, and a detachment pass has run
    // after the last of them. Only then does the turn end, once: newBall and newBall2 are cleared and the
    // session goes from BlockedGame back to Playing.
    // Counts `shot` (the main shot or an extra bubble of a TRIPLE) as in play until it has been handed
    // over to the board rules or is gone.
    void AddTurnShot(Ball* shot);
    // Starts `routine` as work of the current turn: the turn does not end while it runs.
    eng::RoutineHandle StartTurnWork(eng::Routine routine);
    // True while a shot of the turn is still in play or work of the turn runs.
    bool TurnWorkPending();
    // True from a launch to the end of its turn.
    bool TurnInProgress();
    // Ends the turn: clears newBall and newBall2, returns BlockedGame to Playing and recolours the launch
    // bubble if its colour has left the board.
    void EndTurn();
    // A turn that has not settled after this long is ended anyway (an error is logged).
    static constexpr double kTurnSettleLimit = 30.0;

    // ---- the colours in play (mainscript_colors.cpp) ----
    // Recomputes colorsDict (BoardSession::colorsDict) from the board.
    void GetColorsInGame();
    // Recomputes the colours in play and turns the launch slot's bubble into one of them when its colour
    // has left the board.
    void SetColorsForNewBall();

private:
    eng::Routine GameBlocker();
    eng::Routine DestroyBallsArrayRoutine(std::vector<eng::Ref<Ball>> group, bool byPower, Callback callback);
    eng::Routine SeekAndDestroyAloneBallRoutine();
    eng::Routine BindBallsToMeshes();
    void UpdateStars();

    eng::RoutineHandle detachRoutine_;
    // A pass was asked for while one was running.
    bool detachAgain_ = false;
    std::vector<eng::Ref<Ball>> turnShots_;
    std::vector<eng::RoutineHandle> turnWork_;
    // The snapshot of the board bubbles' boxes the neighbour links are read from (kept for its buffers).
    ball_grid::BallGrid nearGrid_;
};
