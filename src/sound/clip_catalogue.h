#pragma once
// The game's own sounds: every effect the sound bank holds and the two music themes, made at start-up
// from recipes instead of being shipped as files. Which field of the bank plays which clip is set in
// sound_base.h.

#include <string_view>
#include <vector>

#include "engine/audio/tune.h"
#include "sound/clip_recipe.h"

// An effect of the catalogue.
struct CatalogueClip {
    std::string_view name;
    ClipRecipe clip;
};

// A music theme of the catalogue.
struct CatalogueTune {
    std::string_view name;
    eng::TuneRecipe tune;
};

// Every effect, in a fixed order, with unique names (see clip_catalogue.cpp for what each is for).
const std::vector<CatalogueClip>& ClipCatalogue();
// The looping themes "music_map" (the level map) and "music_game" (a level in play).
const std::vector<CatalogueTune>& MusicCatalogue();
// The recipe of an effect, or null when the catalogue has no such name.
const ClipRecipe* FindClipRecipe(std::string_view name);
// The recipe of a theme, or null when the catalogue has no such name.
const eng::TuneRecipe* FindTuneRecipe(std::string_view name);
