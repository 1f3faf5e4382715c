#pragma once

#include "engine/render/ParticleOptions.h"
#include "engine/render/Picture.h"

#include <span>

namespace engine {

/// Emits, moves and draws many small pictures. It runs without a window too, and takes its chances from
/// `Random::Cosmetic`. Deactivating it stops and clears it.
class Particles final : public Renderer {
public:
    using Options = ParticleOptions;

    struct Particle {
        /// In the space of the options.
        Vec2 position{};
        Vec2 velocity{};
        float age = 0.0f;
        float lifetime = 0.0f;
        float size = 1.0f;
        float rotation = 0.0f;
        float spin = 0.0f;
        float swayPhase = 0.0f;
        Color color;
        Picture picture;
    };

    explicit Particles(Options options);

    /// Starts the emission over, burst first, in the next animation phase. Living particles stay.
    void Play();
    /// Ends the emission and lets the particles live out their lives.
    void Stop();
    void Clear() { _particles.clear(); }
    /// That many at once, now, playing or not, around the object.
    void Emit(int count);

    bool IsEmitting() const { return _emitting; }
    /// Emitting, or with particles left.
    bool IsAlive() const { return _emitting || !_particles.empty(); }

    /// May be changed at any time, but for the pictures, the layer and the order, which have setters.
    Options& Settings() { return _options; }
    void SetPictures(const std::vector<std::string>& names);
    /// For code that steers them. One whose age has reached its lifetime is not drawn again.
    std::span<Particle> Living() { return _particles; }

    void Draw(DrawList& list, const DrawContext& context) override;
    void FetchForDraw() const override;

private:
    void OnEnable() override;
    void OnDisable() override;
    void Animate() override;
    bool AnimateApart() override;

    void advance(float seconds);
    void emitFor(float seconds);
    /// From the object's local space to the particles'.
    Affine emitter() const;
    void spawn(const Affine& emitter, int count);

    // What an idle emitter is asked each frame comes first, next to the renderer's own fields, which the walk has just
    // read: most of the field's emitters have played out and wait for their effect to end.
    std::vector<Particle> _particles;
    bool _emitting = false;
    bool _starting = false;
    Options _options;
    std::vector<Picture> _pictures;
    float _elapsed = 0.0f;
    /// The fraction of a particle that the rate has earned.
    float _owed = 0.0f;
};

} // namespace engine
