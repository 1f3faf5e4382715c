/*
 * Opens and closes the cheat panel's pages and connects their controls. A page subscribes when it
 * is created and unsubscribes when it is destroyed, with itself as the key for both. A closed page
 * looks up the live panel to bring back its default page, and copes with finding none.
 */
#include "devtools/cheat/CheatPanel.h"

#include "engine/animation/Tweens.h"
#include "engine/core/Time.h"
#include "engine/scene/Object.h"
#include "engine/scene/Scene.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Toggle.h"

namespace devtools {

namespace {

constexpr float ShownAlpha = 0.6f;
constexpr float FadeSeconds = 1.0f;

} // namespace

void CheatBase::AddListener()
{
    // The controls are optional: a page without a close button simply subscribes nothing.
    if (BtnClose) {
        BtnClose->OnClick.Subscribe(this, [this] { CloseView(false); });
    }
}

void CheatBase::RemoveListener()
{
    if (BtnClose) {
        BtnClose->OnClick.Unsubscribe(this);
    }
}

void CheatBase::OpenView()
{
    GetObject().SetActive(true);
}

// The panel's root removes itself as it is made, so there is seldom a default page to go back to.
void CheatBase::CloseView(bool isDestroy)
{
    // A destroyed page returns early and leaves the default page as it is; only hiding brings that
    // one back.
    if (isDestroy) {
        GetObject().Destroy();
        return;
    }
    GetObject().SetActive(false);
    if (CheatTool* tool = CheatTool::Instance(); tool && tool->DefaultPanelGO) {
        tool->DefaultPanelGO->SetActive(true);
    }
}

void CheatMktClip::AddListener()
{
    // The override replaces the base's version, so without this call the close button would do
    // nothing.
    CheatBase::AddListener();
    if (ToggleIsHiddenCheat) {
        ToggleIsHiddenCheat->OnValueChanged.Subscribe(this, &CheatMktClip::ActiveCheat);
    }
    if (ToggleIsGreenBG) {
        ToggleIsGreenBG->OnValueChanged.Subscribe(this, &CheatMktClip::SetupBackgroupGreen);
    }
    if (ToggleBoosters) {
        ToggleBoosters->OnValueChanged.Subscribe(this, &CheatMktClip::HideBoosters);
    }
}

void CheatMktClip::RemoveListener()
{
    CheatBase::RemoveListener();
    // Has to name every toggle that AddListener subscribes; a new one belongs in both.
    for (const engine::Ref<engine::ui::Toggle>& toggle : {ToggleIsHiddenCheat, ToggleIsGreenBG, ToggleBoosters}) {
        if (toggle) {
            toggle->OnValueChanged.Unsubscribe(this);
        }
    }
}

void CheatMktClip::ActiveCheat(bool isHide)
{
    // True fades to 0 and false to 0.6. Real time lets the fade finish even when game time is
    // slowed or stopped.
    if (BtnShowCheat) {
        engine::tween::Fade(*BtnShowCheat, isHide ? 0.0f : ShownAlpha, FadeSeconds).OnRealTime();
    }
}

// Searches the scene on each call instead of keeping a pointer, so none is left dangling once the
// panel has removed itself.
CheatTool* CheatTool::Instance()
{
    return engine::Scene::Find<CheatTool>();
}

void CheatTool::OnCreate()
{
    GetObject().Destroy();
}

void TestFPS::Update()
{
    // Scaling by the frame's time keeps the pace independent of the frame rate: at speed 2, a
    // frame of 0.5 seconds moves the object up by 1.
    GetObject().SetPosition(GetObject().Position() + engine::Vec2{0.0f, 1.0f} * speed * engine::Time::Delta());
}

} // namespace devtools
