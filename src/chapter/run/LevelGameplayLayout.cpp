#include "battle/Arena.h"
#include "chapter/draft/TarnelSkillDraft.h"
#include "chapter/run/LevelGameplayController.h"
#include "chapter/run/RunHud.h"
#include "chapter/screens/TarnelChapterComplete.h"
#include "chapter/screens/TarnelLevelFail.h"
#include "common/CoinCounter.h"
#include "common/TopBarGamePlayUI.h"
#include "common/UIBackground.h"
#include "engine/scene/Object.h"
#include "engine/ui/Image.h"
#include "engine/ui/Slider.h"
#include "foundation/screens/Screen.h"
#include "foundation/widgets/Widgets.h"
#include "kit/Kit.h"

namespace chapter {

using engine::Object;

namespace {

constexpr engine::Color XpGlowColor{1.0f, 0.9f, 0.25f, 0.0f};

void addChapterGround(battle::Arena& arena)
{
    const std::vector<std::string> grounds{"field/ground_garden", "field/ground_bamboo", "field/ground_harbour",
                                           "field/ground_snow", "field/ground_volcano"};
    const auto show = [&arena](const std::string& picture) { arena.SetGround(picture); };
    arena.GetObject().Add<common::UIBackground>(grounds, show);
}

} // namespace

RunHud& BuildRunHud(Object& root)
{
    Object& top = kit::Box(kit::ScreenCanvas(root), {.name = "TopBar"});
    top.Add<common::TopBarGamePlayUI>();
    common::TopBarGamePlayUI::AddShade(top);

    auto& pause = widgets::IconButton(top, "ui/pause", kit::Quiet,
                                      {.name = "Pause", .anchor = kit::TopLeft, .at = {58, -54}, .size = {112, 112}});
    // A plate under the wave count, so that an enemy walking in beneath it never mixes its number into the count.
    kit::Capsule(top, kit::color::Backing,
                 {.name = "WavePlate", .anchor = kit::Top, .at = {0, -26}, .size = {300, 150}});
    kit::Label(top, "WAVE", kit::Accent.Sized(38), {.anchor = kit::Top, .at = {0, -48}});
    auto& wave = kit::Label(top, "", kit::Heading.Sized(54), {.anchor = kit::Top, .at = {0, -86}, .size = {300, 96}});
    common::CoinCounter::Build(top);

    auto& xp = kit::Bar(top, kit::Jade, {.name = "Xp", .anchor = kit::Top, .at = {22, -196}, .size = {876, 40}});
    auto& glow = kit::Capsule(*xp.GetObject().FindChild("Groove")->FindChild("Fill"), XpGlowColor);
    // It keeps pulsing under the pause and the draft, over a run that stands still.
    glow.SetPulsing(true);
    auto& level =
        kit::Badge(xp, "1", kit::Jade, {.name = "Level", .anchor = kit::Left, .at = {-66, 0}, .size = {84, 84}});
    return top.Add<RunHud>(RunHud::Layout{pause, wave, level.Text, xp, glow});
}

void BuildGameplayLevel(Object& root)
{
    auto& arena = root.AddChild("Arena").Add<battle::Arena>();
    addChapterGround(arena);
    const player::Stage stage(root, arena);
    foundation::MakeScreen(root.Add<LevelGameplayController>(arena, stage, BuildRunHud(root)));
    // The screens that open in the middle of the fight. Drawn first there, their pictures (the draft's skill icons
    // and large glows above all) held their opening frames; with the run's other pictures they are drawn while it
    // loads.
    PreloadTarnelSkillDraft();
    PreloadTarnelLevelFail();
    PreloadTarnelChapterComplete();
}

} // namespace chapter
