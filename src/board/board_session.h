#pragma once
// BoardSession: what the board rules need of the session that plays the level, declared here and
// implemented by the session controller (mainscript, src/play). The board never includes the session: it
// asks BoardSession::Current() and calls through this interface, as a physics world calls a contact
// listener it does not know.
//
// It holds the turn bookkeeping both sides read and write (the bubbles being destroyed, the bubbles
// proven to hang, the counters of the last match), the scene settings the board reads (the ceiling, the
// score text template, the pet template) and the operations a bubble sets off in the session (bursts,
// blasts, the detachment pass). Main thread only.

#include <functional>
#include <map>
#include <string>
#include <vector>

#include "board/ball_list.h"
#include "core/item_enums.h"
#include "engine/core/handle.h"

namespace eng {
class Component;
class Object;
}  // namespace eng

class Ball;

class BoardSession {
public:
    using Callback = std::function<void()>;

    // The session of the level being played, or nullptr when there is none (or it has been destroyed).
    static BoardSession* Current();

    // ---- the score and the colours in play (one session at a time) ----
    // The session score; 0 at the start of each session.
    static int Score() { return score; }
    static void Score(int value) { score = value; }
    static int score;
    // The colours of the board's Simple and Cub bubbles (keys 0, 1, … in order found), as last recomputed.
    static std::map<int, ItemColor> colorsDict;

    // ---- turn bookkeeping shared by matching, falling and the shot ----
    // Bubbles whose bursting or falling is under way this turn.
    BallList destroyingBalls;
    // Bubbles proven to hang from the ceiling during the current detachment pass.
    BallList controlArray;
    // Size of the last matching group, repeats counted.
    int countOfPreparedToDestroy = 0;
    // Links followed by the last detachment pass.
    int arraycounter = 0;
    int bounceCounter = 0;
    bool dropingDown = false;
    // The shot once settled (cleared when matching begins).
    eng::Ref<eng::Object> checkBall;
    // The bubble in the launch slot.
    eng::Ref<Ball> lauchingBall;
    // The last shot that stopped.
    eng::Ref<Ball> latestLaunchedBall;
    // The aim line's predicted target bubble, per aim line 0-2.
    eng::Ref<Ball> BallOnLine[3];
    // Stars earned so far (0-3).
    int stars = 0;
    // The level being played.
    int currentLevel = 1;

    // ---- scene settings the board reads ----
    // The ceiling of the field.
    eng::Ref<eng::Object> TopBorder;
    // Template of the freed pet character.
    std::string cubPrefab = "cub_character";
    // Show a floating text over every bubble that scores (the score grows either way), and its template:
    // an object with a TextRenderer among its children.
    bool isPopupScoreEnabled = false;
    std::string popupScore = "popup_score";

    // ---- what the board sets off in the session ----
    // Consecutive shots that made a match.
    virtual int ComboCount() const = 0;
    virtual void ComboCount(int value) = 0;
    // Blocks input while bubbles are being destroyed or the field moves (the colour is ignored).
    virtual void BlockGame(ItemColor color) = 0;
    // Re-links every board bubble to its neighbours.
    virtual void connectNearBallsGlobal() = 0;
    // The burst sequence of `b`, one bubble per physics step; `callback` runs when all have burst.
    virtual void destroyBallsArray(std::vector<eng::Ref<Ball>> b, float speed, bool byPower = false,
                                   Callback callback = {}) = 0;
    // Starts the detachment pass of the turn (or asks the running one to go round once more).
    virtual void SeekAndDestroyAloneBall() = 0;
    // The power-up effects: a blast of `radius` rings, the growth up a column, the clearing of a row.
    // Each `callback` runs when its effect is over.
    virtual void DestroyAround(Ball* thisBall, int radius, Callback callback) = 0;
    virtual void GrowEffectPub(Ball* thisBall, Callback callback) = 0;
    virtual void DestroyLine(Ball* ball, bool waterEffect, Callback callback) = 0;

protected:
    BoardSession() = default;
    ~BoardSession() = default;
    BoardSession(const BoardSession&) = delete;
    BoardSession& operator=(const BoardSession&) = delete;
    // Makes `session` (living on component `owner`) the current one; Current() turns nullptr once the
    // owner is destroyed. Called by the implementation when it becomes the live session.
    static void SetCurrent(BoardSession* session, eng::Component* owner);
    // Forgets `session` if it is the current one.
    static void ClearCurrent(const BoardSession* session);
};
