/*
 * Keeps one list of functions and runs them over a fresh JSON object for each dump.
 */
#include "scenes/rewards_dump.h"

#include <nlohmann/json.hpp>

#include <algorithm>
#include <vector>

namespace pomelia::rewards_dump {
namespace {

std::vector<Part>& Parts() {
    // Created on first use, so AddPart works even when called during another file's static
    // initialisation.
    static std::vector<Part> parts;
    return parts;
}

}  // namespace

void AddPart(Part part) {
    if (!part) return;
    std::vector<Part>& parts = Parts();
    if (std::find(parts.begin(), parts.end(), part) == parts.end()) parts.push_back(part);
}

nlohmann::json Dump(eng::Engine& engine) {
    nlohmann::json rewards = nlohmann::json::object();
    for (Part part : Parts()) part(engine, rewards);
    return rewards;
}

}  // namespace pomelia::rewards_dump
