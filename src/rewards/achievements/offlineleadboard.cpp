/*
 * Reads the score afresh on each enable, so a level chosen since the last showing takes effect,
 * and does nothing when the label is missing.
 */
#include "rewards/achievements/offlineleadboard.h"

#include <string>

#include "core/session_keys.h"
#include "engine/core/engine.h"
#include "engine/store/store.h"
#include "engine/ui/text.h"

namespace {
eng::Text* ScoreText(eng::Object& o) {
    eng::Object* t = o.Find(Offlineleadboard::kScorePath);
    return t ? t->Get<eng::Text>() : nullptr;
}
}  // namespace

void Offlineleadboard::OnEnable() {
    eng::Text* text = ScoreText(object());
    if (!text) return;
    const eng::Store& store = engine().store();
    const int level = store.GetInt(session_keys::kOpenLevel, 0);
    // A level without a stored score shows "0"; with no stored level the key is built for level 0.
    const int best = store.GetInt(session_keys::ScoreKey(level), 0);
    text->text = std::to_string(best);
}

void Offlineleadboard::OnDisable() {
    if (eng::Text* text = ScoreText(object())) text->text.clear();
}
