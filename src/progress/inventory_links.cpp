/*
 * Holds two optional hooks, each tested before its call because calling an empty std::function
 * throws std::bad_function_call.
 */
#include "progress/inventory_links.h"

std::function<bool()> InventoryLinks::isVip;
std::function<void()> InventoryLinks::applyScreenSettings;

bool InventoryLinks::IsVip() {
    return isVip && isVip();
}

void InventoryLinks::ApplyScreenSettings() {
    if (applyScreenSettings) applyScreenSettings();
}

void InventoryLinks::Clear() {
    isVip = nullptr;
    applyScreenSettings = nullptr;
}
