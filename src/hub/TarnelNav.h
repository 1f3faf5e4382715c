#pragma once

#include "engine/core/Shared.h"
#include "hub/TarnelMainMenu.h"

namespace hub {

/// Lets the pages switch the tabs of the menu that is showing.
class TarnelNav {
public:
    static void SetHub(TarnelMainMenu& hub) { engine::Shared<TarnelNav>()._hub = hub; }
    static void Go(TarnelMainMenu::Tab tab)
    {
        if (TarnelMainMenu* hub = engine::Shared<TarnelNav>()._hub.Get()) {
            hub->ShowTab(tab);
        }
    }

private:
    engine::Ref<TarnelMainMenu> _hub;
};

} // namespace hub
