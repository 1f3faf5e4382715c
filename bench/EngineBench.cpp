#include "engine/Engine.h"
#include "engine/animation/Rig.h"
#include "engine/core/Random.h"
#include "engine/physics/Body.h"
#include "engine/physics/Collider.h"
#include "engine/render/BuildDrawList.h"
#include "engine/render/DrawList.h"
#include "engine/render/Particles.h"
#include "engine/render/Screenshot.h"
#include "engine/render/Sprite.h"
#include "engine/render/WorldText.h"
#include "engine/scene/Object.h"

#include <benchmark/benchmark.h>

using namespace engine;

namespace {

constexpr Vec2 HalfField{6.0f, 10.5f};

/// Walks round by position writes, as enemies do, and shows a number that each hit changes.
class Walker final : public Component {
public:
    Walker(Collider& collider, WorldText& label) : _home(GetObject().Position())
    {
        collider.OnCollisionEnter.Subscribe(this, [this, &label] { label.SetText(std::to_string(++_hits % 100)); });
    }

private:
    void Update() override { GetObject().SetPosition(_home + Direction(Time::Now() * 40.0f + _phase) * 0.5f); }

    Vec2 _home{};
    float _phase = Random::Game().Range(0.0f, 360.0f);
    int _hits = 0;
};

Object& scatter(const char* name)
{
    Object& object = Object::Create(name);
    object.SetPosition(Vec2{Random::Game().Range(-0.9f, 0.9f), Random::Game().Range(-0.9f, 0.9f)} * HalfField);
    return object;
}

/// At load 1: 200 rigs with labels, 100 bullets and 1,000 particles, all in view. Colliders shrink as the load grows,
/// so that the field is as crowded at every load.
void populate(int load)
{
    constexpr std::array Rigs{"enemies/onigiri", "enemies/salmon_nigiri", "enemies/uni", "enemies/kakigori"};
    const float shrink = 1.0f / std::sqrt(static_cast<float>(load));
    for (const Vec2& side : {Vec2{1, 0}, Vec2{-1, 0}, Vec2{0, 1}, Vec2{0, -1}}) {
        const Vec2 size = glm::abs(side) + glm::abs(Perpendicular(side)) * 30.0f;
        Object::Create("Wall").Add<Collider>({.shape = Shape::Box(size, side * (HalfField + 0.5f))});
    }
    for (int i = 0; i < 200 * load; ++i) {
        Object& enemy = scatter("Enemy");
        auto& rig = enemy.Add<Rig>({.name = Rigs[i % Rigs.size()], .order = 2 * i});
        for (const auto& [name, animation] : rig.Data().animations) {
            if (name.ends_with("idle")) {
                rig.Play(name, Loop::Yes);
            }
        }
        auto& label = enemy.AddChild("Label", {0.5f, -0.5f}).Add<WorldText>({.text = "12", .order = 2 * i + 1});
        enemy.Add<Walker>(enemy.Add<Collider>({.shape = Shape::Circle(0.25f * shrink)}), label);
    }
    for (int i = 0; i < 100 * load; ++i) {
        Object& star = scatter("Star");
        star.Add<Sprite>({.picture = "items/srk001"});
        auto& body = star.Add<Body>(star.Add<Collider>({.shape = Shape::Circle(0.15f * shrink)}));
        body.SetVelocity(Random::Game().OnUnitCircle() * 18.0f * shrink);
    }
    for (int i = 0; i < 10 * load; ++i) {
        scatter("Fountain")
            .Add<Particles>({.pictures = {"effects/particles#pop"},
                             .rate = 100.0f,
                             .prewarm = true,
                             .speed = {0.5f, 1.0f},
                             .size = 0.2f,
                             .spin = {-180.0f, 180.0f}});
    }
}

/// One frame's update and draw list.
void EngineFrame(benchmark::State& state)
{
    VirtualTimeSource clock;
    Engine engine(clock);
    populate(static_cast<int>(state.range(0)));
    DrawList list;
    const auto frame = [&] {
        clock.Advance(1.0 / 60.0);
        engine.Tick();
        BuildDrawList(list);
    };
    for (int warmUp = 0; warmUp < 120; ++warmUp) {
        frame();
    }
    for ([[maybe_unused]] auto iteration : state) {
        frame();
    }
    state.counters["draw_calls"] = Screenshot::Take().stats.drawCalls;
}

BENCHMARK(EngineFrame)->ArgName("load")->Arg(1)->Arg(4)->Iterations(1200)->Unit(benchmark::kMillisecond);

} // namespace
