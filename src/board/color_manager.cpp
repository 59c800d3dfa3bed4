/*
 * Recolours a bubble by changing its Ball's kind, and destroys the object once it drops out of the
 * field.
 */
#include "board/color_manager.h"

#include "board/ball.h"
#include "board/creator_ball.h"
#include "core/level_editor_base.h"
#include "engine/core/engine.h"

void ColorManager::SetColor(ItemColor color) {
    Ball* ball = object().Get<Ball>();
    if (!ball) return;
    const LevelEditorBase* catalogue = LevelEditorBase::THIS;
    ball->SetKind(catalogue ? catalogue->GetSimpleKind(color) : nullptr);
}

void ColorManager::ChangeRandomColor() {
    creatorBall* board = creatorBall::Instance.Get();
    if (!board) return;
    SetColor(board->GetRandomColor());
}

void ColorManager::Update() {
    eng::Object& o = object();
    // A parented bubble stays whatever its height; only a detached one is tested, and exactly -16
    // already counts as out.
    if (o.Parent() || o.Destroying()) return;
    if (o.Position().y <= kOutOfFieldY) engine().Destroy(&o);
}
