#pragma once

#include <string>

namespace battle {

/// A component that chooses among the animation sets of its block's rig.
class IBlockAnimPrefix {
public:
    virtual std::string AnimPrefix() const = 0;
    virtual bool FlipX() const = 0;

protected:
    ~IBlockAnimPrefix() = default;
};

} // namespace battle
