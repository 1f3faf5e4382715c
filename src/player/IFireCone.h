#pragma once

namespace engine {
class Object;
}

namespace player {

/// The flames of the fire breath, as the gun that carries them sees them.
class IFireCone {
public:
    virtual ~IFireCone() = default;

    /// What the gun holds and turns to the aim.
    virtual engine::Object& ConeObject() const = 0;
    virtual void Init(int damage, int damageFrequency, float rotate) = 0;
    /// Lets the flames die down, after which the cone removes itself.
    virtual void DestroyAttack() = 0;
};

} // namespace player
