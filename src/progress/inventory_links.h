#pragma once
// The calls the inventory makes into features that live above it: VIP status and the device's screen
// settings. Each feature installs its link when it starts; a link that is not installed does nothing
// (and a missing VIP link means "not VIP").

#include <functional>

struct InventoryLinks {
    // True while VIP status is active.
    static std::function<bool()> isVip;
    // Applies the frame-rate and screen-sleep settings.
    static std::function<void()> applyScreenSettings;

    // Helpers that call a link only when it is installed.
    static bool IsVip();
    static void ApplyScreenSettings();
    // Uninstalls every link (tests and tools).
    static void Clear();
};
