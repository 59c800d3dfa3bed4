#pragma once
// Packaged resources: the `assets/` folder next to the executable, in the build tree or installed.

#include <optional>
#include <string>

namespace eng {

class Resources {
public:
    // The assets folder in use. Found once: POMELIA_ASSETS (set by tests), next to the executable,
    // one or two folders up from it, the source tree the build came from, then the installed share folder.
    static const std::string& Root();
    // Uses `folder` as the assets root from now on (tests and tools).
    static void SetRoot(const std::string& folder);
    // Full path of a resource, e.g. Path("art/ball_red.svg").
    static std::string Path(const std::string& relative);
    // Text of a resource named without its extension ("Levels/12" reads assets/Levels/12.txt),
    // or with it ("LevelEditorBase.json"). Empty optional (and no log line) when missing: callers log
    // their own fixed message.
    static std::optional<std::string> LoadText(const std::string& name);
    static bool Exists(const std::string& name);
    // Serves the file at `path` under the resource `name` (as LoadText and Exists name it, e.g. "Levels/1")
    // until Unmount; lets a tool play a level file from anywhere. An empty path unmounts.
    static void Mount(const std::string& name, const std::string& path);
    static void Unmount(const std::string& name) { Mount(name, ""); }
};

}  // namespace eng
