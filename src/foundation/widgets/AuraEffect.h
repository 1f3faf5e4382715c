/*
 * Restarts a fixed set of three effects with one call, keeping pointers to systems that it does
 * not own.
 */
#pragma once

#include "engine/render/Particles.h"
#include "engine/scene/Object.h"

#include <array>

namespace foundation {

/// Three particle systems that are played together.
class AuraEffect final : public engine::Component {
public:
    AuraEffect(engine::Particles& aura, engine::Particles& spore, engine::Particles& lights)
        : _systems{&aura, &spore, &lights}
    {
    }

    void Play()
    {
        // Each object is switched on before its system is told to play.
        for (engine::Particles* system : _systems) {
            system->GetObject().SetActive(true);
            system->Play();
        }
    }

private:
    std::array<engine::Particles*, 3> _systems{};
};

} // namespace foundation
