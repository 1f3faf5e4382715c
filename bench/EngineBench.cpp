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
#include "engine/scene/Camera.h"
#include "engine/scene/Object.h"

#include <benchmark/benchmark.h>
#include <chrono>
#include <numeric>

using namespace engine;

namespace {

/// One field is as large as the game's, inside walls of its own.
constexpr Vec2 HalfField{6.0f, 10.5f};
constexpr float WallThickness = 1.0f;
constexpr Vec2 FieldStride = (HalfField + WallThickness) * 2.0f;
/// Every field is laid out alike, so that each load does exactly that much more of the same work.
constexpr std::uint64_t LayoutSeed = 17;
constexpr int RigsPerField = 200;
constexpr int BulletsPerField = 100;
/// A hundred particles a second living a second each: a thousand in all.
constexpr int FountainsPerField = 10;
constexpr float BulletSpeed = 18.0f;
constexpr int WarmUpFrames = 120;
constexpr int MeasuredFrames = 1200;

/// Walks round by position writes, as enemies do, and shows a number that each hit changes.
class Walker final : public Component {
public:
    Walker(Collider& collider, WorldText& label, float phase) : _home(GetObject().Position()), _phase(phase)
    {
        collider.OnCollisionEnter.Subscribe(this, [this, &label] {
            ++Hits;
            label.SetText(std::to_string(++_hits % 100));
        });
    }

    /// By all walkers, to show that each load does its share of the work.
    static inline int Hits = 0;

private:
    void Update() override { GetObject().SetPosition(_home + Direction(Time::Now() * 40.0f + _phase) * 0.5f); }

    Vec2 _home{};
    float _phase = 0.0f;
    int _hits = 0;
};

/// 200 rigs with labels, 100 bullets and 1,000 particles, in a walled field around `centre`.
void populateField(Vec2 centre)
{
    constexpr std::array Rigs{"enemies/onigiri", "enemies/salmon_nigiri", "enemies/uni", "enemies/kakigori"};
    Random layout(LayoutSeed);
    const auto scatter = [&](const char* name) -> Object& {
        Object& object = Object::Create(name);
        object.SetPosition(centre + Vec2{layout.Range(-0.9f, 0.9f), layout.Range(-0.9f, 0.9f)} * HalfField);
        return object;
    };
    for (const Vec2& side : {Vec2{1, 0}, Vec2{-1, 0}, Vec2{0, 1}, Vec2{0, -1}}) {
        const Vec2 size = glm::abs(side) * WallThickness + glm::abs(Perpendicular(side)) * FieldStride;
        const Vec2 middle = centre + side * (HalfField + WallThickness * 0.5f);
        Object::Create("Wall").Add<Collider>({.shape = Shape::Box(size, middle)});
    }
    for (int i = 0; i < RigsPerField; ++i) {
        Object& enemy = scatter("Enemy");
        auto& rig = enemy.Add<Rig>({.name = Rigs[i % Rigs.size()], .order = 2 * i});
        for (const auto& [name, animation] : rig.Data().animations) {
            if (name.ends_with("idle")) {
                rig.Play(name, Loop::Yes);
            }
        }
        auto& label = enemy.AddChild("Label", {0.5f, -0.5f}).Add<WorldText>({.text = "12", .order = 2 * i + 1});
        enemy.Add<Walker>(enemy.Add<Collider>({.shape = Shape::Circle(0.25f)}), label, layout.Range(0.0f, 360.0f));
    }
    for (int i = 0; i < BulletsPerField; ++i) {
        Object& star = scatter("Star");
        star.Add<Sprite>({.picture = "items/srk001"});
        auto& body = star.Add<Body>(star.Add<Collider>({.shape = Shape::Circle(0.15f)}));
        body.SetVelocity(layout.OnUnitCircle() * BulletSpeed);
    }
    for (int i = 0; i < FountainsPerField; ++i) {
        scatter("Fountain")
            .Add<Particles>({.pictures = {"effects/particles#pop"},
                             .rate = 100.0f,
                             .prewarm = true,
                             .speed = {0.5f, 1.0f},
                             .size = 0.2f,
                             .spin = {-180.0f, 180.0f}});
    }
}

/// Load N is N fields side by side in a square, and the camera backs off until it sees them all.
void populate(int load)
{
    const int side = static_cast<int>(std::ceil(std::sqrt(static_cast<float>(load))));
    const Vec2 extent = FieldStride * static_cast<float>(side);
    for (int i = 0; i < load; ++i) {
        const Vec2 cell{static_cast<float>(i % side), static_cast<float>(i / side)};
        populateField((cell + 0.5f) * FieldStride - extent * 0.5f);
    }
    Camera& camera = Camera::Main();
    camera.SetHalfHeight(std::max(extent.y, extent.x / Camera::Aspect()) * 0.5f);
}

/// One frame's update and draw list: the mean, the slowest hundredth, and the share of each.
void EngineFrame(benchmark::State& state)
{
    using Clock = std::chrono::steady_clock;
    const auto milliseconds = [](Clock::duration duration) {
        return std::chrono::duration<double, std::milli>(duration).count();
    };
    VirtualTimeSource clock;
    Engine engine(clock);
    populate(static_cast<int>(state.range(0)));
    DrawList list;
    for (int warmUp = 0; warmUp < WarmUpFrames; ++warmUp) {
        clock.Advance(1.0 / 60.0);
        engine.Tick();
        BuildDrawList(list);
    }
    std::vector<double> frames;
    frames.reserve(MeasuredFrames);
    double updating = 0.0;
    for ([[maybe_unused]] auto iteration : state) {
        const auto start = Clock::now();
        clock.Advance(1.0 / 60.0);
        engine.Tick();
        const auto updated = Clock::now();
        BuildDrawList(list);
        frames.push_back(milliseconds(Clock::now() - start));
        updating += milliseconds(updated - start);
    }
    const double total = std::accumulate(frames.begin(), frames.end(), 0.0);
    std::ranges::sort(frames);
    state.counters["p99_ms"] = frames[frames.size() * 99 / 100];
    state.counters["update_share"] = updating / total;
    state.counters["hits_per_frame"] =
        static_cast<double>(std::exchange(Walker::Hits, 0)) / (WarmUpFrames + MeasuredFrames);
    state.counters["draw_calls"] = Screenshot::Take().stats.drawCalls;
}

BENCHMARK(EngineFrame)->ArgName("load")->Arg(1)->Arg(4)->Iterations(MeasuredFrames)->Unit(benchmark::kMillisecond);

} // namespace
