#include "battle/Arena.h"
#include "battle/blocks/Block.h"
#include "battle/blocks/BlockPool.h"
#include "battle/field/Destroyer.h"
#include "battle/spawning/BlockSpawnerHolder.h"
#include "chapter/LevelData.h"
#include "chapter/LevelLaunchData.h"
#include "chapter/draft/SkillDef.h"
#include "chapter/run/LevelGameplayController.h"
#include "drive/Autoplay.h"
#include "drive/Device.h"
#include "engine/audio/Mixer.h"
#include "engine/core/Log.h"
#include "engine/core/Random.h"
#include "engine/core/Shared.h"
#include "engine/core/Time.h"
#include "engine/render/BuildDrawList.h"
#include "engine/render/DrawList.h"
#include "engine/render/Window.h"
#include "engine/scene/Object.h"
#include "engine/scene/Scene.h"
#include "foundation/C.h"
#include "foundation/screens/SceneManager.h"

#include <benchmark/benchmark.h>
#include <chrono>
#include <cmath>
#include <cstdlib>
#include <numeric>
#include <span>

namespace {

using battle::Block;
using data::BlockType;
using foundation::SceneManager;

constexpr int EnemiesAtLoadOne = 150;
constexpr int ShurikensAtLoadOne = 60;
/// Enough that a few hits and a skill or two are needed, so that the field stays crowded but enemies still die.
constexpr int EnemyHp = 40;
constexpr int MeasuredFrames = 1200;
constexpr float SecondsToLearnEverything = 600.0f;
constexpr float SecondsToFillTheField = 8.0f;
/// How often the throw is widened or narrowed to hold the number of shurikens in flight, and by how much of the
/// shortfall or excess. A throw's shurikens fly for a few seconds, so what was thrown shows only long after: a full
/// step each time would overshoot, and the number in flight would swing between twice and half the aim.
constexpr int FramesBetweenAdjustments = 20;
constexpr float AdjustmentGain = 0.1f;
constexpr std::uint64_t Seed = 7;
/// The usual window is 540 wide, where the draw calls and first loads are counted as a player meets them. The timed
/// fight opens a quarter of it and draws nothing there; both build the same lists, as their digests show.
constexpr int TimedWidth = 270;
constexpr int UsualWidth = 540;
constexpr float WindowAspect = 16.0f / 9.0f;

/// What the chapters send, bosses and the roe that hatches from the egg nigiri aside.
constexpr std::array Kinds{BlockType::Onigiri,
                           BlockType::OnigiriSankakuBottomLeft,
                           BlockType::OnigiriSankakuTopRight,
                           BlockType::SalmonNigiri,
                           BlockType::ZigZagSushi,
                           BlockType::Uni,
                           BlockType::DashingRiceball,
                           BlockType::LaserSushi,
                           BlockType::ShieldSushi,
                           BlockType::MochiMizuSakura,
                           BlockType::CaptainSushi,
                           BlockType::Kakigori,
                           BlockType::NegikiriSakura,
                           BlockType::SalmonEggNigiri,
                           BlockType::Tamago,
                           BlockType::Gummybear,
                           BlockType::Onigiri,
                           BlockType::OnigiriSankakuTopLeft};

std::string topScreen()
{
    const auto names = SceneManager::StackNames();
    return names.empty() ? std::string() : names.back();
}

bool isFighting()
{
    return topScreen() == C::Scenes::GameplayLevel && SceneManager::TopTakesInput() && engine::Time::Scale() > 0.0f;
}

/// Folds everything that a frame's list asks to be drawn into a running digest (FNV-1a over the bytes), so that two
/// builds whose timed frames draw the same to the last bit give the same digest. Pictures count by name.
class ListDigest {
public:
    void Add(const engine::DrawList& frame)
    {
        for (const engine::DrawPiece& piece : frame.Pieces()) {
            for (const engine::DrawCommand& command : piece.commands) {
                add(*piece.list, command);
            }
        }
        add(frame.BlurredCount());
    }

    std::string Hex() const { return fmt::format("{:016x}", _hash); }

private:
    void add(const engine::DrawList& list, const engine::DrawCommand& command)
    {
        add(command.transform);
        add(command.part);
        add(command.paint.color);
        add(command.paint.blend);
        add(command.paint.silhouette);
        add(command.kind);
        add(command.scale);
        add(list.ClipOf(command));
        if (command.picture) {
            addBytes(command.picture->name.data(), command.picture->name.size());
        }
        if (command.kind == engine::DrawCommand::Kind::Mesh) {
            for (const engine::MeshVertex& vertex : list.VerticesOf(command)) {
                add(vertex);
            }
            const std::span<const int> indices = list.IndicesOf(command);
            addBytes(indices.data(), indices.size_bytes());
        } else if (command.kind == engine::DrawCommand::Kind::Glyphs) {
            add(list.RunOf(command).outline);
            for (const engine::PlacedGlyph& glyph : list.GlyphsOf(command)) {
                add(glyph.code);
                add(glyph.position);
                add(glyph.size);
                add(glyph.color.value_or(engine::Color{-1.0f, -1.0f, -1.0f, -1.0f}));
            }
        }
    }

    /// For values without padding: numbers, and structures of floats alone.
    template <class T>
    void add(const T& value)
    {
        addBytes(&value, sizeof value);
    }

    void addBytes(const void* data, std::size_t size)
    {
        for (const auto byte : std::span(static_cast<const unsigned char*>(data), size)) {
            _hash = (_hash ^ byte) * 0x100000001b3ull;
        }
    }

    std::uint64_t _hash = 0xcbf29ce484222325ull;
};

/// The objects active in the tree below and with `object`: enemies and shurikens, and all that they bring with them.
int activeObjects(const engine::Object& object)
{
    if (!object.IsActiveSelf()) {
        return 0;
    }
    int count = 1;
    for (const engine::Object* child : object.Children()) {
        count += activeObjects(*child);
    }
    return count;
}

double percentile(std::vector<double> values, double share)
{
    if (values.empty()) {
        return 0.0;
    }
    const auto rank = static_cast<std::size_t>(share * static_cast<double>(values.size() - 1));
    std::ranges::nth_element(values, values.begin() + static_cast<std::ptrdiff_t>(rank));
    return values[rank];
}

/// A chapter run in the real game, driven by the bot, with every skill learnt to its last rank. Between frames the
/// field is kept at its number of enemies through the ring of spawn points, and each throw is widened or narrowed so
/// that about as many shurikens fly as asked.
class HeavyFight final : public engine::Owner {
public:
    HeavyFight(drive::Device& device, int load)
        : _device(device), _enemies(EnemiesAtLoadOne * load), _shurikens(ShurikensAtLoadOne * load)
    {
        startRun();
        _arena->Field().OnRemoved.Subscribe(this, [this] { ++_removals; });
        learnEverySkill();
    }

    /// Between two frames, and not measured.
    void Feed()
    {
        ++_frames;
        _inFlight += flying();
        if (_frames % FramesBetweenAdjustments == 0) {
            const float mean = std::max(static_cast<float>(_inFlight) / FramesBetweenAdjustments, 1.0f);
            _perThrow = std::max(1.0f, _perThrow * std::pow(static_cast<float>(_shurikens) / mean, AdjustmentGain));
            _inFlight = 0;
        }
        // Each frame the throw takes the whole number of shurikens below or above `_perThrow`, in the proportion that
        // gives it on average.
        int perThrow = engine::FloorToInt(_perThrow);
        _owed += _perThrow - static_cast<float>(perThrow);
        if (_owed >= 1.0f) {
            _owed -= 1.0f;
            ++perThrow;
        }
        if (perThrow != _thrown) {
            const_cast<chapter::RunStats&>(_run->Stats())
                .Add({chapter::StatType::ProjectileCount, static_cast<float>(perThrow - _thrown)});
            _thrown = perThrow;
        }
        battle::BlockSpawnerHolder& ring = _arena->Ring();
        for (int missing = _enemies - _arena->Field().CountBlocks(); missing > 0; --missing) {
            const BlockType kind = Kinds.at(static_cast<std::size_t>(_random.Range(0, std::ssize(Kinds))));
            if (Block* block = ring.SpawnWaveBlock(_random.Range(0, ring.SpawnPointCount()), kind, 1.0f)) {
                block->ApplyWaveHealth(EnemyHp);
            }
        }
    }

    int Flying() const { return flying(); }
    int Enemies() const { return _arena->Field().CountBlocks(); }
    /// Enemies that have left the field, killed or not, since the run began.
    int Removals() const { return _removals; }

private:
    void startRun()
    {
        if (!_device.WaitUntil([] { return SceneManager::TopTakesInput(); }, 60.0f)) {
            throw std::runtime_error("the game did not boot");
        }
        SceneManager::Scene(C::Scenes::GameplayLevel, true, std::make_shared<chapter::LevelLaunchData>());
        _device.WaitUntil([] { return topScreen() == C::Scenes::GameplayLevel; }, 10.0f);
        _run = SceneManager::Top()->As<chapter::LevelGameplayController>();
        _run->SetStartLives(std::numeric_limits<int>::max());
        if (!_device.WaitUntil(isFighting, 10.0f)) {
            throw std::runtime_error("the run did not start");
        }
        _arena = *_run->GetObject().FindInChildren<battle::Arena>(true);
    }

    /// Earns a level for every rank of every skill and lets the bot take the drafts, which it does at random, until
    /// nothing is left to offer.
    void learnEverySkill()
    {
        int ranks = 0;
        for (const chapter::SkillDef& skill : chapter::LevelData::Skills().Skills) {
            ranks += skill.MaxPicks;
        }
        const int goal = _run->Xp().Level() + ranks;
        while (_run->Xp().Level() < goal) {
            Block& block = _arena->PoolOf(BlockType::Onigiri).Spawn();
            block.GetObject().SetPosition({5.0f, 5.0f});
            block.Init({}, 1, 1);
            _arena->Field().Add(block);
            block.Destroyer().DoDestroy();
        }
        drive::Autoplay bot(_device, drive::Autoplay::Style::Fight);
        int picked = 0;
        for (float played = 0.0f; picked < ranks && played < SecondsToLearnEverything; played += 1.0f) {

            bot.Play(1.0f);
            while (_device.TakeLogLine("Skill picked")) {
                ++picked;
            }
        }
        if (picked < ranks) {
            throw std::runtime_error(fmt::format("only {} of {} ranks were learnt", picked, ranks));
        }
    }

    int flying() const { return _arena->ShurikensInFlight(); }

    drive::Device& _device;
    int _enemies = 0;
    int _shurikens = 0;
    engine::Ref<chapter::LevelGameplayController> _run;
    engine::Ref<battle::Arena> _arena;
    engine::Random _random{Seed};
    int _frames = 0;
    int _inFlight = 0;
    /// The shurikens a throw should have on average.
    float _perThrow = 1.0f;
    /// The fractions of a shuriken that the frames so far have been owed and not yet given.
    float _owed = 0.0f;
    /// What the throw has now.
    int _thrown = 1;
    int _removals = 0;
};

/// Plays the heavy fight and times 1,200 frames of it: the game's update and the building of its draw list. With
/// `drawn`, every frame is also drawn, unmeasured, in a window without a display, to count its draw calls and
/// whatever is first loaded in the middle of the fight. OpenGL's rasteriser is still at work on its threads during
/// the next frame, so only an undrawn fight is timed truly.
void playHeavyFight(benchmark::State& state, bool drawn)
{
    setenv("SDL_VIDEODRIVER", "offscreen", 1);
    setenv("SDL_AUDIODRIVER", "dummy", 1);
    engine::Log::PrintFrom(engine::LogLevel::Warning);
    drive::Device device({.seed = Seed});
    const auto width = static_cast<int>(state.range(1));
    const int height = engine::RoundToInt(static_cast<float>(width) * WindowAspect);
    // As the game has one, even when nothing is drawn in it.
    std::optional<engine::Window> window(std::in_place, engine::Window::Options{.width = width, .height = height});
    engine::Mixer::Open();

    const auto load = static_cast<int>(state.range(0));
    HeavyFight fight(device, load);
    drive::Autoplay bot(device, drive::Autoplay::Style::Fight);
    device.AfterFrame = [&] {
        fight.Feed();
        if (drawn) {
            // As in the window, so that what the fight has shown so far has been rasterised.
            window->Draw();
        }
    };
    bot.Play(SecondsToFillTheField);

    const engine::DrawStats before = window->Stats();
    const int lateSoundsBefore = engine::Shared<engine::Mixer>().LateDecodes();
    engine::DrawList list;
    ListDigest digest;
    std::vector<double> frameMs;
    double updateMs = 0.0;
    double drawCalls = 0.0;
    int mostDrawCalls = 0;
    double enemies = 0.0;
    double flying = 0.0;
    double objects = 0.0;
    double removals = 0.0;
    int removalsSoFar = fight.Removals();
    int skipped = 0;
    device.AfterFrame = [&] {
        const int removed = fight.Removals() - std::exchange(removalsSoFar, fight.Removals());
        if (!isFighting()) {
            ++skipped;
            fight.Feed();
            return;
        }
        removals += removed;
        const auto start = std::chrono::steady_clock::now();
        engine::BuildDrawList(list);
        const double seconds =
            device.LastFrameSeconds() + std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
        frameMs.push_back(seconds * 1000.0);
        digest.Add(list);
        updateMs += device.LastFrameSeconds() * 1000.0;
        enemies += fight.Enemies();
        flying += fight.Flying();
        for (const engine::Object* root : engine::Scene::Roots()) {
            objects += activeObjects(*root);
        }
        if (drawn) {
            window->Draw();
            drawCalls += window->Stats().drawCalls;
            mostDrawCalls = std::max(mostDrawCalls, window->Stats().drawCalls);
        }
        fight.Feed();
    };
    while (frameMs.size() < MeasuredFrames) {
        bot.Play(1.0f);
    }
    std::size_t next = 0;
    for ([[maybe_unused]] auto iteration : state) {
        state.SetIterationTime(frameMs.at(next++) / 1000.0);
    }
    device.AfterFrame = nullptr;

    const auto frames = static_cast<double>(frameMs.size());
    const double meanMs = std::accumulate(frameMs.begin(), frameMs.end(), 0.0) / frames;
    state.counters["mean_ms"] = meanMs;
    state.counters["p99_ms"] = percentile(frameMs, 0.99);
    state.counters["update_ms"] = updateMs / frames;
    state.counters["draw_list_ms"] = meanMs - updateMs / frames;
    state.counters["enemies"] = enemies / frames;
    state.counters["shurikens"] = flying / frames;
    state.counters["objects"] = objects / frames;
    state.counters["removals"] = removals / frames;
    state.counters["skipped_frames"] = skipped;
    state.counters["late_sounds"] = engine::Shared<engine::Mixer>().LateDecodes() - lateSoundsBefore;
    if (drawn) {
        state.counters["draw_calls"] = drawCalls / frames;
        state.counters["most_draw_calls"] = mostDrawCalls;
        state.counters["late_pictures"] = window->Stats().firstLoads - before.firstLoads;
        state.counters["late_glyphs"] = window->Stats().glyphLoads - before.glyphLoads;
    }
    state.SetLabel("digest=" + digest.Hex());
    window.reset();
    device.Quit();
}

/// The timed fight, in a window of a quarter of the usual size and never drawn.
void HeavyFightFrame(benchmark::State& state)
{
    playHeavyFight(state, false);
}

/// The same fight drawn in the usual window, for the draw calls and first loads as a player meets them. Its times are
/// disturbed by the drawing.
void HeavyFightDrawn(benchmark::State& state)
{
    playHeavyFight(state, true);
}

BENCHMARK(HeavyFightFrame)
    ->ArgNames({"load", "width"})
    ->Args({1, TimedWidth})
    ->Args({4, TimedWidth})
    ->Iterations(MeasuredFrames)
    ->UseManualTime()
    ->Unit(benchmark::kMillisecond);

BENCHMARK(HeavyFightDrawn)
    ->ArgNames({"load", "width"})
    ->Args({1, UsualWidth})
    ->Iterations(MeasuredFrames)
    ->UseManualTime()
    ->Unit(benchmark::kMillisecond);

} // namespace
