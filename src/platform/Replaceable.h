#pragma once

#include "engine/core/Shared.h"

#include <memory>

namespace platform {

/// The base of an interface to an outside service, of which the process has one. Unless a phone build or a test has
/// installed another first, it is the local stand-in that the interface's `MakeLocal()` supplies.
template <class Interface>
class Replaceable {
public:
    virtual ~Replaceable() = default;

    static Interface& Instance()
    {
        std::unique_ptr<Interface>& current = engine::Shared<Slot>().current;
        if (!current) {
            current = Interface::MakeLocal();
        }
        return *current;
    }

    template <class T, class... Args>
    static T& Install(Args&&... args)
    {
        auto made = std::make_unique<T>(std::forward<Args>(args)...);
        T& installed = *made;
        engine::Shared<Slot>().current = std::move(made);
        return installed;
    }

private:
    struct Slot {
        std::unique_ptr<Interface> current;
    };
};

} // namespace platform
