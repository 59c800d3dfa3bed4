#include "progress/inventory_links.h"

std::function<void(std::string_view)> InventoryLinks::playSound;
std::function<bool()> InventoryLinks::isVip;
std::function<void()> InventoryLinks::applyScreenSettings;
std::function<void(eng::Object&)> InventoryLinks::restartMusic;

void InventoryLinks::PlaySound(std::string_view clip) {
    if (playSound) playSound(clip);
}

bool InventoryLinks::IsVip() {
    return isVip && isVip();
}

void InventoryLinks::ApplyScreenSettings() {
    if (applyScreenSettings) applyScreenSettings();
}

void InventoryLinks::RestartMusic(eng::Object& music) {
    if (restartMusic) restartMusic(music);
}

void InventoryLinks::Clear() {
    playSound = nullptr;
    isVip = nullptr;
    applyScreenSettings = nullptr;
    restartMusic = nullptr;
}
