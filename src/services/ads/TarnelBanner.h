#pragma once

#include "engine/core/Owner.h"

#include <string>
#include <vector>

namespace foundation {
class Controller;
}

namespace services {

/// Lets the banner show only while a screen that has room for it is on top.
class TarnelBanner final : public engine::Owner {
public:
    /// Starts following the screens. Only the first call counts.
    static void Install();
    static bool AllowedNow();

private:
    void onOpen(const foundation::Controller& controller);
    void onClose(const foundation::Controller& controller);
    static void apply();

    /// The open screens, the top one last.
    std::vector<std::string> _stack;
    bool _installed = false;
};

} // namespace services
