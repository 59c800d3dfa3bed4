#pragma once
// TreasureHunt: the treasure-hunt mini-game. The player taps one of the closed chests; a started round
// shakes that chest, throws its lid open and lifts the prize drawn out of it with a glow, then the slot's
// handler runs and the end is reported (MiniGameController). An opened chest stays open until a new game.
// Time is real time. Main thread only.

#include <string>
#include <vector>

#include "engine/base/math.h"
#include "engine/core/handle.h"
#include "platform/minigames/mini_game_controller.h"

namespace eng {
class Object;
}

namespace plat {

class TreasureHunt : public MiniGameController {
public:
    // One chest: its object (an Image with the closed art and a Button), the prize picture and label
    // inside it (hidden until it opens) and the glow behind it.
    struct Chest {
        eng::Ref<eng::Object> chest;
        eng::Ref<eng::Object> prize;
        eng::Ref<eng::Object> label;
        eng::Ref<eng::Object> glow;
    };
    // ---- scene data ----
    std::vector<Chest> chests;
    std::string closedArt = "chest_closed";
    std::string openArt = "chest_open";
    float openSeconds = 1.3f;

    // Taps chest `index`: starts a round on it (ValidateRound) unless it is open or a round runs.
    // False when no round started.
    bool Pick(int index);
    bool IsOpen(int index) const;
    // The chest the running or last round opened (-1 before any).
    int PickedChest() const { return picked_; }

    void Update() override;
    void OnDisable() override;

protected:
    void PlayRound(int slot) override;
    void OnNewGame() override;

private:
    void Pose(double t);
    void Land();
    std::vector<bool> open_;
    int picked_ = -1;
    int aiming_ = -1;
    eng::Vec2 home_{};
    double elapsed_ = 0;
};

}  // namespace plat
