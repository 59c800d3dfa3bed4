/*
 * Keeps layer names in a fixed array of 32 slots, where a name's index is its layer number and its
 * bit in a mask.
 */
#include "engine/core/layers.h"

namespace eng {

int Layers::Define(std::string_view name) {
    int existing = NameToLayer(name);
    if (existing >= 0) return existing;
    for (int i = 1; i < kMax; ++i)
        if (names_[i].empty()) {
            names_[i] = std::string(name);
            return i;
        }
    return -1;
}

int Layers::NameToLayer(std::string_view name) const {
    // Free slots hold empty strings, so an empty name would otherwise match the first of them.
    if (name.empty()) return -1;
    for (int i = 0; i < kMax; ++i)
        if (names_[i] == name) return i;
    return -1;
}

const std::string& Layers::LayerToName(int layer) const {
    static const std::string none;
    return layer >= 0 && layer < kMax ? names_[layer] : none;
}

uint32_t Layers::Mask(std::initializer_list<std::string_view> names) const {
    uint32_t m = 0;
    for (auto n : names)
        if (int l = NameToLayer(n); l >= 0) m |= 1u << l;
    // Names in slots 1 and 3 give 2 + 8 = 10.
    return m;
}

}  // namespace eng
