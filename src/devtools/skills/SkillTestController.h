#pragma once

#include "data/tables/items/Shuriken.h"
#include "devtools/sandbox/SkillKit.h"
#include "engine/core/Ref.h"
#include "engine/core/TaskGroup.h"
#include "foundation/screens/Controller.h"

#include <array>
#include <optional>

namespace battle {
class Arena;
class Ball;
class Block;
class IBattleObject;
} // namespace battle

namespace player {
class Gun;
class Stage;
} // namespace player

namespace devtools {

/// Waits for the game's services, a moment more, and then loads the skill test's arena, once.
class SkillTestBoot final : public foundation::Controller {
public:
    static constexpr std::string_view Scene = "SkillTest";

    void OnShown() override;
    void OnKeyBack() override {}

private:
    engine::Task<> boot();

    float _extraDelay = 0.6f;
    bool _loaded = false;
};

/// The skill test: four training dummies around the character, the gun firing at them, and two panels with which the
/// developer picks any skill once or five times, sets the dummies' hit points, changes the time scale, toggles three
/// switches of the skill configuration and restarts the run. Shots per second are measured, so that the effect of the
/// fire-rate skills can be read off.
class SkillTestController final : public foundation::Controller {
public:
    static constexpr std::string_view Scene = "SkillTestArena";
    static constexpr int ShotWindowSize = 10;

    SkillTestController(battle::Arena& arena, const player::Stage& stage);

    void OnActive(const foundation::DataPtr& /*data*/) override {}
    void OnShown() override;
    void OnHidden() override;
    void OnKeyBack() override {}

    bool IsReady() const { return _ready; }
    /// Game shots a second, measured on the real clock over the last ten shots; null before the second shot.
    std::optional<float> ShotsPerSecond() const;
    int RecordedShots() const { return _shotCount; }
    std::vector<battle::Block*> Dummies() const;
    SkillKit& Skills() { return _skills; }

    void SetDummyHp(int hp);
    void RespawnFormation() { spawnDummies(); }
    void Pick(const chapter::SkillDef& def, int times);
    void ResetRun();
    void FireOne() { shoot(); }
    void SetAutoFire(bool on);

private:
    void Update() override;
    void OnCreate() override;
    void OnDestroy() override;

    engine::Task<> tickSkills();
    void setup();
    void spawnDummies();
    void clearDummies();
    void aimAtDummies();
    void onDummyDead();
    engine::Task<> respawnSoon();
    void setDummiesHp(int hp);
    void shoot();
    void recordShot();
    battle::Ball* createBall(std::optional<engine::Vec2> at);
    void spawnAoe(engine::Vec2 centre, float radius, int damage);
    void applyStatsToGun();
    void handleAimInput();
    engine::Vec2 characterPosition() const;
    float baseFireRate() const;

    // The panels, in SkillTestPanel.cpp
    void drawPanels();
    void drawSandbox();
    void drawPicks();

    battle::Arena& _arena;
    player::Gun& _gun;
    SkillKit _skills;
    int _dummyHp = 50;
    float _formationHalfW = 2.5f;
    float _formationHalfH = 3.0f;
    float _fireRate = 4.0f;
    bool _autoFire = true;
    std::optional<data::Shuriken> _shuriken;
    engine::Vec2 _dir{0.0f, 1.0f};
    std::vector<engine::Ref<battle::Block>> _dummies;
    int _dummyWave = 0;
    bool _ready = false;
    bool _paused = false;
    bool _freeAim = true;
    std::array<float, ShotWindowSize> _shotTimes{};
    int _shotHead = 0;
    int _shotCount = 0;
    float _measuredSps = 0.0f;
    bool _respawnPending = false;
    engine::TaskGroup _cts;
};

void BuildSkillTest(engine::Object& root);
void BuildSkillTestArena(engine::Object& root);

} // namespace devtools
