#pragma once
// Named physics layers (at most 32). Layer 0 is "Default"; names are defined by the game at start-up.

#include <array>
#include <cstdint>
#include <initializer_list>
#include <string>
#include <string_view>

namespace eng {

class Layers {
public:
    static constexpr int kMax = 32;
    Layers() { names_[0] = "Default"; }
    // The layer called `name`, defining it in the first free slot when it is new; -1 when all are taken.
    int Define(std::string_view name);
    // The layer called `name`, or -1.
    int NameToLayer(std::string_view name) const;
    const std::string& LayerToName(int layer) const;
    // A mask of the named layers; unknown names are left out.
    uint32_t Mask(std::initializer_list<std::string_view> names) const;
    static constexpr uint32_t kAll = 0xFFFFFFFFu;

private:
    std::array<std::string, kMax> names_{};
};

}  // namespace eng
