/*
 * Scans the engine's objects and cross-casts each component, since SessionMenus is not a component
 * type; disabled ones are passed over.
 */
#include "progress/menus/session_menus.h"

#include "engine/core/engine.h"

SessionMenus* SessionMenus::Find(eng::Engine& engine) {
    for (eng::Object* o : engine.AllObjects()) {
        if (!o->ActiveInHierarchy()) continue;
        for (const auto& c : o->Components())
            if (auto* menus = dynamic_cast<SessionMenus*>(c.get()); menus && c->Enabled()) return menus;
    }
    return nullptr;
}
