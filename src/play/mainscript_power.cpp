// mainscript: giving the launch bubble a power-up.

#include "board/ball.h"
#include "board/square.h"
#include "engine/core/object.h"
#include "play/mainscript.h"

void mainscript::SetPower(Powerups p) {
    const eng::Object* slot = boxCatapult.Get();
    const Square* launch = slot ? slot->Get<Square>() : nullptr;
    if (Ball* ball = launch ? launch->Busy() : nullptr) ball->PowerUp(p);
}
