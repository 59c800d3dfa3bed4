#pragma once
// The game's own sounds as recipes: every effect and the two music themes, made at start-up instead
// of being shipped as files. Which game event plays which name is up to the sound bank.

#include <string_view>
#include <vector>

#include "engine/audio/synth.h"
#include "engine/audio/tune.h"

namespace eng {

class AudioSystem;

// An effect of the catalogue.
struct CatalogueSound {
    std::string_view name;
    SoundRecipe recipe;
};

// A music theme of the catalogue.
struct CatalogueTune {
    std::string_view name;
    TuneRecipe tune;
};

// Every effect, in a fixed order, with unique names (see the .cpp for what each is for).
const std::vector<CatalogueSound>& SoundCatalogue();
// The looping themes "music_map" (the level map) and "music_game" (a level in play).
const std::vector<CatalogueTune>& MusicCatalogue();
// The recipe of an effect, or null when the catalogue has no such name.
const SoundRecipe* FindSoundRecipe(std::string_view name);
// The recipe of a theme, or null when the catalogue has no such name.
const TuneRecipe* FindTuneRecipe(std::string_view name);
// Synthesises and registers every effect and theme with `audio` (silent or not). Returns false when
// one of them could not be registered (its error is in the log).
bool RegisterCatalogue(AudioSystem& audio);

}  // namespace eng
