#include "engine/render/Particles.h"

#include "engine/core/Random.h"
#include "engine/render/DrawList.h"
#include "engine/scene/Object.h"

namespace engine {

namespace {

constexpr float PrewarmStep = 0.1f;
constexpr float SwayRadiansPerSecond = 2.2f;

/// Inline: three a particle, most of them on curves of a few keys.
template <class T>
inline T sample(std::span<const T> keys, float t, T otherwise)
{
    if (keys.empty()) {
        return otherwise;
    }
    const float place = t * float(keys.size() - 1);
    const auto key = std::size_t(place);
    return LerpUnclamped(keys[key], keys[std::min(key + 1, keys.size() - 1)], place - float(key));
}

template <class T>
T pick(const std::vector<T>& choices)
{
    return choices.empty() ? T{} : choices[Random::Cosmetic().Range(0, int(choices.size()))];
}

float roll(Between range)
{
    return Lerp(range.min, range.max, Random::Cosmetic().Value());
}

} // namespace

Particles::Particles(Options options) : Renderer(White, options.layer, options.order), _options(std::move(options))
{
    SetPictures(_options.pictures);
}

void Particles::SetPictures(const std::vector<std::string>& names)
{
    _pictures.clear();
    for (const std::string& name : names) {
        _pictures.push_back(Picture::Load(name));
    }
}

void Particles::Play()
{
    _emitting = true;
    _starting = true;
    _elapsed = 0.0f;
    _owed = 0.0f;
}

void Particles::Stop()
{
    _emitting = false;
    _starting = false;
}

void Particles::Emit(int count)
{
    spawn(emitter(), count);
}

void Particles::OnEnable()
{
    if (_options.playOnEnable) {
        Play();
    }
}

void Particles::OnDisable()
{
    Stop();
    Clear();
}

void Particles::Animate()
{
    if (!_starting && !_emitting && _particles.empty()) {
        return;
    }
    if (std::exchange(_starting, false)) {
        Emit(_options.burst);
        const int warmingSteps = _options.prewarm ? CeilToInt(_options.lifetime.max / PrewarmStep) : 0;
        for (int step = 0; step < warmingSteps; ++step) {
            emitFor(PrewarmStep);
            advance(PrewarmStep);
        }
    }
    const float seconds = Time::Delta(_options.clock);
    advance(seconds);
    emitFor(seconds);
}

bool Particles::AnimateApart()
{
    // Emitting draws on the shared cosmetic numbers, in the order of the hooks; moving what was emitted does not.
    if (_starting || _emitting) {
        return false;
    }
    advance(Time::Delta(_options.clock));
    return true;
}

void Particles::advance(float seconds)
{
    if (_particles.empty()) {
        return;
    }
    // An emitter's list is too short for the processor's own prefetching to catch up with, and has mostly left the
    // caches since the last frame: asked for all at once, its lines come in together.
    for (const Particle& particle : _particles) {
        __builtin_prefetch(&particle, 1);
    }
    const Vec2 pull = _options.gravity * seconds;
    const float kept = std::exp(-_options.drag * seconds);
    // One pass both moves the particles and closes the gaps of those that have lived out their lives, so that each is
    // read once: at a fight's few thousand particles the list is far larger than the nearest cache.
    auto living = _particles.begin();
    for (auto particle = _particles.begin(); particle != _particles.end(); ++particle) {
        particle->age += seconds;
        if (particle->age >= particle->lifetime) {
            continue;
        }
        particle->velocity = (particle->velocity + pull) * kept;
        particle->position += particle->velocity * seconds;
        particle->rotation += particle->spin * seconds;
        if (living != particle) {
            *living = *particle;
        }
        ++living;
    }
    _particles.erase(living, _particles.end());
}

void Particles::emitFor(float seconds)
{
    if (!_emitting) {
        return;
    }
    if (_options.duration > 0.0f && seconds >= _options.duration - _elapsed) {
        seconds = _options.duration - _elapsed;
        _emitting = false;
    }
    _emitting = _emitting && _options.rate > 0.0f;
    _elapsed += seconds;
    _owed += _options.rate * seconds;
    if (const int count = FloorToInt(_owed); count > 0) {
        _owed -= float(count);
        Emit(count);
    }
}

Affine Particles::emitter() const
{
    return _options.space == Space::World ? GetObject().DrawTransform() : Affine{};
}

void Particles::spawn(const Affine& emitter, int count)
{
    const float scale = std::sqrt(std::abs(Cross(emitter.x, emitter.y)));
    for (; count > 0 && int(_particles.size()) < _options.maxCount; --count) {
        const Vec2 heading = Direction(_options.direction + _options.spread * roll({-0.5f, 0.5f}));
        const Vec2 inBox = Vec2{roll({-0.5f, 0.5f}), roll({-0.5f, 0.5f})} * _options.box;
        // The root spreads them evenly over the disc.
        const float distance = Lerp(_options.radius.min, _options.radius.max, std::sqrt(roll({0.0f, 1.0f})));
        _particles.push_back({.position = emitter.Point(inBox + heading * distance),
                              .velocity = emitter.Vector(heading * roll(_options.speed)),
                              .lifetime = roll(_options.lifetime),
                              .size = roll(_options.size) * scale,
                              .rotation = roll(_options.rotation),
                              .spin = roll(_options.spin),
                              .swayPhase = roll({0.0f, 2.0f * Pi}),
                              .color = pick(_options.colors),
                              .picture = pick(_pictures)});
    }
}

void Particles::FetchForDraw() const
{
    // Each emitter's particles lie apart, and so do the options that drawing reads, past the first lines. Most of
    // the field's emitters have played out.
    if (_particles.empty()) {
        return;
    }
    FetchLines(_particles.data(), _particles.size() * sizeof(Particle));
    const auto* looks = reinterpret_cast<const char*>(&_options.sway);
    FetchLines(looks, reinterpret_cast<const char*>(&_options.blend + 1) - looks);
}

void Particles::Draw(DrawList& list, const DrawContext& context)
{
    SetDrawCost(_particles.size() + 1);
    if (_particles.empty()) {
        return;
    }
    // Taken out of the options once: for all that the compiler knows, each sprite added could change them.
    const Affine toCanvas = context.From(_options.space);
    const Color tint = context.Faded(GetColor());
    const float artScale = context.artScale;
    const std::span<const Color> colorOverLife = _options.colorOverLife;
    const std::span<const float> alphaOverLife = _options.alphaOverLife;
    const std::span<const float> sizeOverLife = _options.sizeOverLife;
    const bool faceMotion = _options.faceMotion;
    const float sway = _options.sway;
    const Blend blend = _options.blend;
    for (const Particle& particle : _particles) {
        if (!(particle.age >= 0.0f && particle.age < particle.lifetime)) {
            continue;
        }
        const float t = particle.age / particle.lifetime;
        Color color = tint * particle.color * sample(colorOverLife, t, White);
        color.a *= sample(alphaOverLife, t, 1.0f);
        const float size = particle.size * sample(sizeOverLife, t, 1.0f) * artScale;
        const float degrees = particle.rotation + (faceMotion ? AngleOf(particle.velocity) : 0.0f);
        Vec2 position = particle.position;
        if (sway != 0.0f) {
            position.x += sway * std::sin(particle.swayPhase + particle.age * SwayRadiansPerSecond);
        }
        list.AddSprite(particle.picture, toCanvas * Affine::From(position, degrees, {size, size}), {color, blend});
    }
}

} // namespace engine
