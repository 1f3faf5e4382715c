#pragma once

#include "engine/core/Ref.h"
#include "engine/scene/Component.h"

namespace engine {
class Collider;
class Object;
} // namespace engine

namespace engine::ui {
class Button;
class Image;
class TextField;
class Toggle;
} // namespace engine::ui

// The developer cheat panel as the game keeps it: a shell of pages that open and close, whose root removes itself as
// soon as it is made, so that no page ever shows. Its controls have no cheats behind them.

namespace devtools {

/// A page of the cheat panel, shown and hidden by activating its object.
class CheatBase : public engine::Component {
public:
    engine::Ref<engine::ui::Button> BtnClose;

    virtual void AddListener();
    virtual void RemoveListener();
    virtual void OpenView();
    /// Destroys the page, or hides it and shows the panel's default page.
    virtual void CloseView(bool isDestroy);

protected:
    void OnCreate() override { AddListener(); }
    void OnDestroy() override { RemoveListener(); }
};

class CheatGamePlay final : public CheatBase {
public:
    engine::Ref<engine::ui::Button> BtnPrevLevel;
    engine::Ref<engine::ui::Button> BtnNextLevel;
    engine::Ref<engine::ui::TextField> NumberLevel;
    engine::Ref<engine::ui::Button> BtnFinishLevelWin;
    engine::Ref<engine::ui::Button> BtnFinishLevelLose;
    engine::Ref<engine::ui::Toggle> ToggleCheatImmortal;
    engine::Ref<engine::ui::Button> BtnForceSkillDraft;
    engine::Ref<engine::ui::Button> BtnShowEnemiesOnScreen;
    engine::Ref<engine::ui::Toggle> ToggleAutoAim;
    engine::Ref<engine::ui::Toggle> ToggleAutoPickSkill;
    engine::Ref<engine::ui::Toggle> ToggleShowBombAoeDebug;
    engine::Ref<engine::ui::Toggle> ToggleBounceColorDebug;
};

class CheatLevelSet final : public CheatBase {
public:
    void ShowCheat() { OpenView(); }
};

class CheatResources final : public CheatBase {
public:
    engine::Ref<engine::ui::Button> BtnApply;
    engine::Ref<engine::ui::TextField> NumberCoin;
    engine::Ref<engine::ui::TextField> NumberHeart;
};

/// The clip page, whose first switch fades the panel's show button.
class CheatMktClip final : public CheatBase {
public:
    engine::Ref<engine::ui::Toggle> ToggleIsHiddenCheat;
    engine::Ref<engine::ui::Toggle> ToggleIsGreenBG;
    engine::Ref<engine::ui::Toggle> ToggleBoosters;
    engine::Ref<engine::ui::Image> BtnShowCheat;

    void AddListener() override;
    void RemoveListener() override;
    /// Fades the show button out, or back to 0.6, over a second of real time.
    void ActiveCheat(bool isHide);
    void SetupBackgroupGreen(bool /*isHide*/) {}
    void HideBoosters(bool /*isHide*/) {}
};

/// The panel's root. Made, it removes its own object at once.
class CheatTool final : public engine::Component {
public:
    /// The live panel, which there never is for long.
    static CheatTool* Instance();

    engine::Ref<engine::ui::Button> BtnShowCheat;
    engine::Ref<engine::Object> CheatGO;
    engine::Ref<engine::Object> DefaultPanelGO;
    engine::Ref<engine::ui::Button> BtnX;
    engine::Ref<engine::Collider> LockCollider;
    engine::Ref<engine::ui::Button> BtnCheatGamePlay;
    engine::Ref<CheatGamePlay> CheatGamePlayIns;
    engine::Ref<engine::ui::Button> BtnCheatResources;
    engine::Ref<CheatResources> CheatResourcesIns;
    engine::Ref<engine::ui::Button> BtnMktCheat;
    engine::Ref<CheatMktClip> CheatMktClipIns;
    engine::Ref<engine::ui::Button> BtnMediationCheat;
    engine::Ref<engine::Object> DebugObj;
    engine::Ref<engine::ui::Toggle> ToggleDebug;

private:
    void OnCreate() override;
};

/// Moves its object up at a constant speed, in game time.
class TestFPS final : public engine::Component {
public:
    float speed = 1.0f;

private:
    void Update() override;
};

} // namespace devtools
