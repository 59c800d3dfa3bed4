// creatorBall: building the board when the game scene starts, making cells and bubbles, and the colour of
// new launcher bubbles.

#include <algorithm>
#include <iterator>

#include "board/ball.h"
#include "board/ball_grid.h"
#include "board/board_layers.h"
#include "board/board_session.h"
#include "board/creator_ball.h"
#include "board/grid.h"
#include "board/level_data.h"
#include "board/square.h"
#include "core/level_editor_base.h"
#include "engine/base/log.h"
#include "engine/core/engine.h"
#include "engine/physics/box_collider.h"
#include "engine/physics/collider.h"
#include "engine/physics/physics_world.h"

eng::Ref<creatorBall> creatorBall::Instance;
eng::Event<int> creatorBall::OnLevelNotLoaded;

namespace {
constexpr const char* kBallContainer = "-Ball";
constexpr const char* kField = "-Meshes";
// A bubble whose box lies this close to a cell centre is bound to the cell.
constexpr float kBuildBindRadius = 0.2f;
constexpr double kBuildBindWait = 0.5;
// Boxes are found up to this far outside their edges (the physics query's skin).
constexpr float kBoxSkin = 0.01f;
// A board bubble's box reaches no neighbouring cell's binding circle, in its row or the rows beside it: a
// bubble placed on a cell is bound to that cell alone.
static_assert(grid::kPitchX - grid::kBallBox / 2 - kBoxSkin > kBuildBindRadius);
static_assert(grid::kPitchY - grid::kBallBox / 2 - kBoxSkin > kBuildBindRadius);
}  // namespace

void creatorBall::Awake() {
    if (Instance && Instance.Get() != this) {
        engine().Destroy(&object());
        return;
    }
    Instance = this;
}

void creatorBall::OnDestroy() {
    if (Instance.Get() == this) Instance.Reset();
}

void creatorBall::Start() {
    if (Instance.Get() != this) return;
    if (!LevelEditorBase::THIS) LevelEditorBase::Create();
    if (!Meshes) Meshes = engine().Find(kBallContainer);
    if (!field) field = engine().Find(kField);
    if (!Meshes || !field) {
        eng::Log::Error("The board is not built: the game scene needs the objects \"{}\" and \"{}\"", kField,
                        kBallContainer);
        return;
    }
    originInField_ = field->InverseTransformPoint(object().Position());

    const bool loaded = LevelData::LoadLevel(
        [this](int levelRows, int levelCols) {
            maxRows = levelRows;
            maxCols = levelCols;
        },
        engine().store(), engine().random());
    BoardSession* session = BoardSession::Current();
    if (session) session->currentLevel = LevelData::currentLevel;
    if (!loaded) {
        eng::Log::Error("The board of level {} is not built because the level did not load",
                        LevelData::currentLevel);
        loadFailed = true;
        OnLevelNotLoaded.Invoke(LevelData::currentLevel);
        return;
    }

    MoveLevelDown();
    createMesh();
    LoadMap(LevelData::map);
    if (session) session->connectNearBallsGlobal();
    StartRoutine(BindingWait());
    built = true;
}

eng::Vec2 creatorBall::CellPosition(int row, int col) const {
    const eng::Vec2 local =
        originInField_ + eng::Vec2{grid::kPitchX * static_cast<float>(col) + grid::RowOffset(row),
                                   -grid::kPitchY * static_cast<float>(row)};
    const eng::Object* fieldObject = field.Get();
    return fieldObject ? fieldObject->TransformPoint(local) : object().Position() + local;
}

Square* creatorBall::MakeCell(int row, int col) {
    eng::Object* cell = engine().Instantiate(thePrefab, CellPosition(row, col), 0, field.Get());
    Square* square = cell ? cell->Get<Square>() : nullptr;
    if (!square) {
        eng::Log::Error("The cell template \"{}\" made no Square; cell ({}, {}) is missing", thePrefab, row,
                        col);
        if (cell) engine().Destroy(cell);
        squares.emplace_back(nullptr);
        return nullptr;
    }
    cell->SetLocalScale({grid::kPitchX, grid::kPitchY});
    cell->SetTag("Mesh");
    square->row = row;
    square->col = col;
    square->offset = grid::RowOffset(row);
    if (!square->boxCollider) square->boxCollider = cell->Get<eng::BoxCollider>();
    squares.emplace_back(square);
    return square;
}

void creatorBall::createMesh() {
    if (!engine().HasTemplate(thePrefab)) {
        eng::Log::Error("The cell template \"{}\" is not registered; the board has no cells", thePrefab);
        return;
    }
    // One build for the whole grid: the boxes switched off below are never put into the physics world.
    engine().BeginBuild();
    squares.clear();
    squares.reserve(static_cast<size_t>((grid::kStartLastRow + 1) * columns));
    for (int r = 0; r <= grid::kStartLastRow; ++r) {
        for (int c = 0; c < columns; ++c) MakeCell(r, c);
        lastRow = r;
    }
    OffGridColliders();
    engine().EndBuild();
}

void creatorBall::AddMesh() {
    if (!engine().HasTemplate(thePrefab)) return;
    engine().BeginBuild();
    const int row = lastRow + 1;
    for (int c = 0; c < columns; ++c)
        if (Square* square = MakeCell(row, c); square && square->boxCollider)
            square->boxCollider->SetEnabled(false);
    lastRow = row;
    engine().EndBuild();
}

void creatorBall::LoadMap(const std::array<int32_t, 770>& map) {
    const LevelEditorBase* catalogue = LevelEditorBase::THIS;
    if (!catalogue) return;
    const int kinds = static_cast<int>(catalogue->items.size());
    engine().BeginBuild();
    for (int r = 0; r < rows; ++r)
        for (int c = 0; c < columns; ++c) {
            const int code = map[static_cast<size_t>(columns * r + c)];
            if (code < 1 || code >= kinds) continue;
            const ItemKind& kind = catalogue->items[static_cast<size_t>(code)];
            Square* square = GetSquare(r, c);
            if (!square) continue;
            // The bubble stands on its cell and its box reaches no other cell's binding circle, so it is
            // the one bubble the binding query would give this cell. Binding inside the build shapes the
            // wall bubbles' boxes before they go into the physics world.
            if (Ball* made = createBall(square->object().Position(), kind.color, false, r, &kind))
                square->Busy(made);
        }
    engine().EndBuild();
}

Ball* creatorBall::createBall(eng::Vec2 vec, ItemColor color, bool newball, int row,
                              const ItemKind* itemKind) {
    ItemColor working = color;
    if (newball)
        working = DealLauncherColor();
    else if (working == ItemColor::random)
        working = GetRandomColor();

    if (!engine().HasTemplate(ball)) {
        eng::Log::Error("The bubble template \"{}\" is not registered; no bubble is made", ball);
        return nullptr;
    }
    eng::Object* o = engine().Instantiate(ball, object().Position(), object().Rotation());
    Ball* made = o ? o->Get<Ball>() : nullptr;
    if (!made) {
        eng::Log::Error("The bubble template \"{}\" made no Ball; no bubble is made", ball);
        if (o) engine().Destroy(o);
        return nullptr;
    }
    o->SetPosition(vec);
    if (eng::Object* container = Meshes.Get()) o->SetParent(container, true);

    const ItemKind* kind = itemKind;
    if (!kind || (kind->itemType == ItemTypes::Simple && kind->color == ItemColor::random))
        kind = GetItemKindByColor(working);
    made->SetKind(kind);
    made->SetupBall(newball, row, kind);
    return made;
}

ItemColor creatorBall::DealLauncherColor() {
    const std::map<int, ItemColor>& inPlay = BoardSession::colorsDict;
    if (inPlay.empty()) return GetRandomColor();
    eng::Random& random = engine().random();
    auto drawFrom = [&random](const std::vector<ItemColor>& colors) {
        return colors[static_cast<size_t>(random.Range(0, static_cast<int>(colors.size())))];
    };
    std::vector<ItemColor> colors;
    for (const auto& [key, color] : inPlay) colors.push_back(color);
    ItemColor drawn = drawFrom(colors);
    if (colors.size() > 1) {
        lastColors[0] = lastColors[1];
        lastColors[1] = drawn;
        if (lastColors[0] == lastColors[1]) {
            // Drawing again until the colour differs is a uniform draw among the other colours.
            std::erase(colors, lastColors[0]);
            drawn = drawFrom(colors);
            lastColors[1] = drawn;
        }
    }
    return drawn;
}

eng::Routine creatorBall::getBallsForMesh() {
    // One snapshot of the bubbles' boxes answers every cell's question, as the physics query would. Binding
    // widens the boxes of wall bubbles towards their wall only, never into another cell's circle, so the
    // snapshot taken before the first binding gives the answers the live world would.
    ball_grid::BallGrid boxes;
    boxes.Build(engine());
    std::vector<Ball*> hits;
    for (eng::Object* cell : engine().FindWithTag("Mesh")) {
        Square* square = cell->GetFinal<Square>();
        if (!square) continue;
        boxes.Overlap(cell->Position(), kBuildBindRadius, hits);
        for (Ball* bubble : hits) square->Busy(bubble);
    }
    co_await eng::Seconds(kBuildBindWait);
}

eng::Routine creatorBall::BindingWait() {
    co_await eng::Seconds(kBuildBindWait);
}
