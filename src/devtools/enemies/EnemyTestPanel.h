#pragma once

#include "engine/scene/Component.h"

namespace devtools {

class EnemyTestConfig;

/// The enemy test's inspector: every field of its config, the triggers as buttons, and the texts that the scene
/// writes back. It only edits the config; the scene acts on it in its next frame.
class EnemyTestPanel final : public engine::Component {
public:
    explicit EnemyTestPanel(EnemyTestConfig& config) : _cfg(config) {}

private:
    void OnCreate() override;
    void draw();
    void drawSpawning();
    void drawScenarios();
    void drawFiring();
    void drawStatus();
    void drawSkills();
    void drawHorde();
    void drawTuning();
    void drawKindRows();

    EnemyTestConfig& _cfg;
};

} // namespace devtools
