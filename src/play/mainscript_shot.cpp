// mainscript: the shot's bookkeeping in the session controller (launcher swap, dealing new bubbles).
#include "play/mainscript.h"

eng::Vec2 mainscript::lastBall{};
