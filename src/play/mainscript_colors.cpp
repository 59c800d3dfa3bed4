// mainscript: the colours in play on the board and the recolour of the launch bubble.

#include "board/ball.h"
#include "board/board_layers.h"
#include "board/color_manager.h"
#include "board/square.h"
#include "engine/core/engine.h"
#include "play/mainscript.h"

// Rebuilds colorsDict from scratch in the order bubbles are found. Keys run from 0 without gaps,
// which the random pick in SetColorsForNewBall relies on.
void mainscript::GetColorsInGame() {
    colorsDict.clear();
    const int launcherLayer = engine().layers().NameToLayer(board_layers::kNewBall);
    for (eng::Object* o : engine().FindWithTag("Ball")) {
        const Ball* ball = Ball::Of(o);
        if (!ball || !ball->itemKind) continue;
        if (ball->Type() != ItemTypes::Simple && ball->Type() != ItemTypes::Cub) continue;
        const ItemColor color = ball->Color();
        // A bubble on the launcher layer must not count, or a bubble waiting there would keep its
        // own colour in play after the board has lost it.
        if (color == ItemColor::Unbreakable || ball->Destroyed() || o->Layer() == launcherLayer) continue;
        bool known = false;
        for (const auto& [key, value] : colorsDict) known = known || value == color;
        if (!known) {
            const int next = static_cast<int>(colorsDict.size());
            colorsDict[next] = color;
        }
    }
}

void mainscript::SetColorsForNewBall() {
    GetColorsInGame();
    eng::Object* slot = boxCatapult.Get();
    if (!slot) slot = engine().Find(Square::kLaunchSlot);
    const Square* launch = slot ? slot->Get<Square>() : nullptr;
    Ball* ball = launch ? launch->Busy() : nullptr;
    // With no colours left on the board there is nothing to draw from, so the bubble stays as it
    // is.
    if (!ball || colorsDict.empty()) return;
    for (const auto& [key, color] : colorsDict)
        if (color == ball->Color()) return;
    // The upper bound is exclusive: three colours have keys 0 to 2, and Range(0, 3) yields one of
    // them, so the lookup below never inserts a new entry.
    const int pick = engine().random().Range(0, static_cast<int>(colorsDict.size()));
    if (ColorManager* colors = ball->object().Get<ColorManager>()) colors->SetColor(colorsDict[pick]);
}
