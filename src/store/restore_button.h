#pragma once
// RestoreButton: the restore-purchases button. It is only offered where the store asks for one (macOS,
// iOS and tvOS); elsewhere it hides itself when shown. Its click asks the purchase service to restore.

#include <string>

#include "engine/core/component.h"

class RestoreButton : public eng::Component {
public:
    // The platform name to decide by; empty reads the device's.
    std::string platformOverride;

    // True on the platforms that offer the button.
    static bool Offered(const std::string& platform);
    // Asks the purchase service to restore purchases.
    void Restore();

    void OnEnable() override;
};
