#pragma once

#include <string>

namespace services {

/// A screen whose opener may choose the name under which it is reported.
class INamedScreen {
public:
    /// Empty for the usual one.
    virtual std::string ScreenName() const = 0;

protected:
    ~INamedScreen() = default;
};

} // namespace services
