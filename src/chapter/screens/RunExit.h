#pragma once

#include "engine/core/Callback.h"

#include <memory>

namespace chapter {

/// The ways out of a run's popups. Each takes one of the argument's callbacks, which replaces the screen; where there
/// is none, the popup closes instead.
class RunExit {
public:
    template <class Data>
    static void Now(const std::shared_ptr<Data>& data, engine::Callback<> Data::*way)
    {
        leave((*data).*way);
    }

    /// After the interstitial, if one is due. The callback is read only then, as hiding the screen clears it.
    template <class Data>
    static void AfterAd(const std::shared_ptr<Data>& data, engine::Callback<> Data::*way)
    {
        showAd([data, way] { Now(data, way); });
    }

private:
    static void leave(const engine::Callback<>& way);
    static void showAd(const engine::Callback<>& then);
};

} // namespace chapter
