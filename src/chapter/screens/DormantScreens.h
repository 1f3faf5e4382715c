#pragma once

#include "foundation/screens/Controller.h"

// Four screens that keep their names reserved. No run opens them, and their buttons do no more than log and close.
namespace chapter {

/// A heads-up display apart from the run's own.
class TarnelActionHUD final : public foundation::Controller {
public:
    void OnPause();
    void OnKeyBack() override { OnPause(); }
};

/// Asks whether to take an interrupted run up again.
class TarnelContinuePlay final : public foundation::Controller {
public:
    void OnConfirm();
};

/// Asks whether to leave the run.
class TarnelExitBattle final : public foundation::Controller {
public:
    void OnConfirm();
};

/// The wave, its progress and the coins.
class TarnelWavePanel final : public foundation::Controller {
public:
    void OnKeyBack() override {}
};

void BuildTarnelActionHUD(engine::Object& root);
void BuildTarnelContinuePlay(engine::Object& root);
void BuildTarnelExitBattle(engine::Object& root);
void BuildTarnelWavePanel(engine::Object& root);

} // namespace chapter
