#pragma once

#include "foundation/screens/Controller.h"

namespace foundation {

/// The screen's argument, or a blank record for one that was opened without.
template <class Data>
std::shared_ptr<Data> ArgumentOf(const foundation::Controller& screen)
{
    const std::shared_ptr<Data> data = screen.Argument<Data>();
    return data ? data : std::make_shared<Data>();
}

} // namespace foundation
