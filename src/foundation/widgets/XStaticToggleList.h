#pragma once

#include "engine/core/Event.h"
#include "engine/scene/Component.h"

#include <string>
#include <string_view>
#include <vector>

namespace foundation {

class XToggle;

/// A fixed row of named tabs, of which some stay locked until their tutorial has been seen. It reports the tab that
/// the player switches to.
class XStaticToggleList final : public engine::Component {
public:
    struct ToggleData {
        XToggle* Toggle = nullptr;
        std::string Name;
    };

    /// One lock icon for each tab, in the same order.
    XStaticToggleList(std::vector<ToggleData> toggles, std::vector<engine::Object*> iconLocks);

    engine::Event<const ToggleData&> OnToggleTouch;

    /// Locks or unlocks every tab and selects the named one, if any. An unknown name throws `InvalidOperation`.
    void Init(std::string_view toggleSelectedName = {});
    void OnHidden();
    /// Freezes the tabs on the named one.
    void ActiveTutorial(std::string_view toggleSelectedName);
    void ActiveAllToggle(bool isActive);
    /// The first tab's object when none has that name.
    engine::Object& GetToggleByName(std::string_view name) const;

private:
    static bool lockToogleItem(std::string_view name);
    static int scoreToUnlock(std::string_view name);
    const ToggleData& findToggleDataByName(std::string_view name) const;
    void setCurrentToggle(XToggle& toggle);
    void onChange();
    void toggleOn(const ToggleData& entry);

    std::vector<ToggleData> _toggles;
    std::vector<engine::Object*> _iconLocks;
    XToggle* _currentOn = nullptr;
};

} // namespace foundation
