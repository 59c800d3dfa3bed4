#pragma once
// Scenes: named collections of root objects, built by registered builder functions.

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "engine/core/object.h"

namespace eng {

enum class LoadMode { Single, Additive };

class Scene {
public:
    Scene(Engine& engine, std::string name) : engine_(engine), name_(std::move(name)) {}
    const std::string& Name() const { return name_; }
    const std::vector<std::unique_ptr<Object>>& Roots() const { return roots_; }
    // Root object by name (inactive included), or nullptr.
    Object* FindRoot(std::string_view name) const;
    bool IsLoaded() const { return loaded_; }
    Engine& engine() const { return engine_; }

private:
    friend class Engine;
    friend class Object;
    Engine& engine_;
    std::string name_;
    std::vector<std::unique_ptr<Object>> roots_;
    bool loaded_ = false;
};

using SceneBuilder = std::function<void(Engine&, Scene&)>;

// A scene load or unload in progress; done on a later frame.
struct AsyncOperation {
    bool done = false;
    std::string sceneName;
};

}  // namespace eng
