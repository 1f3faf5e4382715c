/*
 * Builds the menu's object tree and gives its controller references to the parts it changes. The
 * Home page holds three identical slides, the motes, PLAY, the arrows and the lock notice, and the
 * Items and Shop pages build themselves on the same canvas. Pictures, chapter texts and visibility
 * are left to TarnelMainMenu, which sets them when it becomes active.
 */
#include "engine/animation/Rig.h"
#include "engine/animation/Tweens.h"
#include "foundation/screens/Screen.h"
#include "foundation/widgets/Widgets.h"
#include "hub/DriftingMotes.h"
#include "hub/PageFrame.h"
#include "hub/TarnelShopPage.h"
#include "hub/items/TarnelItemsPage.h"

namespace hub {

using engine::Object;

namespace {

// Builds one slide; whether it is the left, centre or right one depends only on its place in the
// array.
TarnelMainMenu::Island island(Object& page)
{
    auto& slide = kit::Box(page, {.name = "Slide"});
    auto& background = kit::Backdrop(slide);

    auto& land = kit::Art(slide, "", {.at = {0, 20}, .size = {990, 1144}});
    // The island bobs without end between its place and a local y of 38. Both figures are its
    // children and so ride along.
    engine::tween::LocalMoveY(land.GetObject(), 38, 2.4f)
        .SetEase(engine::Ease::InOutSine)
        .SetLoops(engine::Tween::Endless, engine::LoopType::Yoyo);
    auto& ninja = widgets::Figure(land, "characters/ninja", "idle", 1.25f, {.at = {-50, -4}});
    widgets::Figure(land, "enemies/onigiri", "sushi_idle", 0.7f, {.at = {140, -52}});

    return {.slide = slide,
            .background = background,
            .island = land,
            .number = kit::Label(slide, "", kit::Accent.Sized(54), {.at = {0, 716}}),
            .name = kit::Label(slide, "", kit::Headline.Sized(104), {.at = {0, 622}, .size = {960, 150}}),
            .ninja = ninja.Rig()};
}

// Sits almost where PLAY does, at -560 against -570. updateIslandData shows one or the other,
// never both.
Object& lockNotice(Object& page)
{
    auto& lock = kit::Column(page, {.gap = 10}, {.name = "Lock", .at = {0, -560}});
    kit::Icon(lock, "ui/lock", 170);
    kit::Label(lock, "Clear the chapter before it to unlock");
    return lock;
}

} // namespace

void BuildTarnelMainMenu(Object& root)
{
    auto& canvas = kit::ScreenCanvas(root);
    auto& home = kit::Box(canvas, {.name = "HomePage"});
    const std::array islands{island(home), island(home), island(home)};
    AddDriftingMotes(home, 4.0f);
    // The controller copies this struct, so it may be local; what its references point to lives in
    // the scene. The pages follow the order of the Tab enum, by which ShowTab indexes them.
    const TarnelMainMenu::Layout layout{
        .pages = {&home, &TarnelItemsPage::Build(canvas), &TarnelShopPage::Build(canvas)},
        .islands = islands,
        .play = widgets::Button(home, "PLAY", kit::Primary, {.at = {0, -570}, .size = {520, 200}}),
        .arrowLeft = widgets::ArtButton(home, "ui/arrow_left",
                                        {.name = "Previous", .anchor = kit::Left, .at = {4, -40}, .size = {140, 170}}),
        .arrowRight = widgets::ArtButton(home, "ui/arrow_right",
                                         {.name = "Next", .anchor = kit::Right, .at = {-4, -40}, .size = {140, 170}}),
        .lock = lockNotice(home)};
    // The returned coin counter is not needed here; the shop page is the one that passes its own
    // on.
    BuildPageFrame(home, TarnelMainMenu::Tab::Home);
    foundation::MakeScreen(root.Add<TarnelMainMenu>(layout));
}

} // namespace hub
