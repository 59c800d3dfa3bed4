/*
 * Fills a level button from stored progress once, at Start, and passes presses on to InitScript; a
 * second component takes a number out of its grandparent's name. Child objects and components that
 * are absent are skipped.
 */
#include "progress/map/level_button.h"

#include <string>

#include "core/session_keys.h"
#include "engine/core/engine.h"
#include "engine/core/object.h"
#include "engine/render/text_renderer.h"
#include "engine/store/store.h"
#include "engine/ui/button.h"
#include "engine/ui/text.h"
#include "progress/init_script.h"
#include "progress/map/levels_map.h"
#include "progress/map/map_progress_manager.h"

namespace {
constexpr int kStarPictures = 3;
constexpr std::string_view kLevelWord = "Level";
}  // namespace

void Level::Start() {
    if (eng::Object* label = object().Find("Number"))
        if (auto* t = label->Get<eng::Text>()) t->text = std::to_string(number);
    // The lock here goes by the previous level's stored score, while LevelsMap::IsLevelLocked goes
    // by its stars.
    const bool previousScored = engine().store().GetInt(session_keys::ScoreKey(number - 1)) > 0;
    if (eng::Object* lock = object().Find("Lock"); lock && previousScored) lock->SetActive(false);
    const int stars = LevelsMap::MapProgressManager().LoadLevelStarsCount(number);
    // With 2 stars stored, Star1 and Star2 are shown and Star3 is hidden.
    for (int k = 1; k <= kStarPictures; ++k)
        if (eng::Object* star = object().Find("Star" + std::to_string(k))) star->SetActive(k <= stars);
}

void Level::OnEnable() {
    if (auto* button = object().Get<eng::Button>()) {
        button->onClick.Add(this, &Level::Press);
        // Records that the handler was added, so OnDisable removes it only in that case.
        listening_ = true;
    }
}

void Level::OnDisable() {
    if (!listening_) return;
    if (auto* button = object().Get<eng::Button>()) button->onClick.Remove(this, &Level::Press);
    listening_ = false;
}

void Level::Press() {
    InitScript::SelectLevel(number);
}

std::string MapLevelNumber::Number() const {
    const eng::Object* parent = object().Parent();
    const eng::Object* grand = parent ? parent->Parent() : nullptr;
    if (!grand) return "";
    std::string name = grand->Name();
    // Cuts every occurrence, searching from the start each time; a name without the word comes
    // back whole.
    for (size_t at = name.find(kLevelWord); at != std::string::npos; at = name.find(kLevelWord))
        name.erase(at, kLevelWord.size());
    return name;
}

void MapLevelNumber::Start() {
    const std::string n = Number();
    if (auto* t = object().Get<eng::Text>()) t->text = n;
    if (auto* t = object().Get<eng::TextRenderer>()) t->text = n;
}
