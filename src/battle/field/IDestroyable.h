#pragma once

namespace battle {

/// The component that knows how its battle object leaves the scene.
class IDestroyable {
public:
    virtual void DestroyIt() = 0;

protected:
    ~IDestroyable() = default;
};

} // namespace battle
