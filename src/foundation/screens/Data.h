#pragma once

#include "engine/core/Callback.h"

#include <memory>

namespace foundation {

class Controller;

/// The base of every screen's argument. The screen keeps it until it is next opened.
struct Data {
    using CallbackDelegate = engine::Callback<Controller&>;

    Data() = default;
    Data(CallbackDelegate onShown, CallbackDelegate onHidden)
        : OnShown(std::move(onShown)), OnHidden(std::move(onHidden))
    {
    }
    virtual ~Data() = default;

    /// Each runs after the controller's own hook of that name.
    CallbackDelegate OnShown;
    CallbackDelegate OnHidden;
};

using DataPtr = std::shared_ptr<Data>;

} // namespace foundation
