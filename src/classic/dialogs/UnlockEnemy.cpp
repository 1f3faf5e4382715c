/*
 * Announces an unlocked enemy with its name and an animated figure, then closes itself. OnActive
 * turns the position from the argument into an enemy id, which leads to the name in the data
 * tables and to the figure's rig. It then starts closeLater, which ends the notice through the
 * same OnKeyBack as the back key. The figure is made anew for each announcement and held in
 * _currentIcon until OnHidden destroys it.
 */
#include "classic/dialogs/UnlockEnemy.h"

#include "battle/blocks/BlockKinds.h"
#include "data/tables/DataService.h"
#include "engine/animation/Rig.h"
#include "foundation/C.h"
#include "foundation/G.h"
#include "foundation/screens/Screen.h"
#include "foundation/screens/animations/PirroSceneAnimationUnlockEnemies.h"
#include "foundation/widgets/Widgets.h"

namespace classic {

namespace {

constexpr float ShownSeconds = 2.0f;

/// The two first kinds count as one: the rice balls show as the sushi roll.
std::string_view enemyAt(int position)
{
    const auto order = battle::BlockOrder();
    // Positions outside the order are pulled to its ends: with ten kinds, -3 gives 0 and 99 gives
    // 9.
    const int shown = std::clamp(position, 0, int(order.size()) - 1);
    // Positions 0 and 1 both give the first kind, while 2 and above stay as they are.
    return order[static_cast<std::size_t>(shown == 1 ? 0 : shown)];
}

/// Lets the enemy's figure breathe as it does on the field.
void playIdle(engine::Rig& rig, std::string_view path)
{
    const auto& kinds = battle::BlockKinds();
    // The kind is found by its rig path, so the path built in OnActive must match the Rig entry of
    // the kind exactly, folder included.
    const auto kind = std::ranges::find(kinds, path, &battle::BlockKind::Rig);
    const std::string idle = kind == kinds.end() ? "" : std::string(kind->AnimPrefix) + "idle";
    // The clip's name is the kind's prefix followed by "idle". If the rig has no such clip, the
    // figure simply isn't started here.
    if (rig.HasAnimation(idle)) {
        rig.Play(idle, engine::Loop::Yes);
    }
}

} // namespace

void UnlockEnemy::OnActive(const foundation::DataPtr&)
{
    if (const auto data = Argument<Data>()) {
        const std::string_view id = enemyAt(data->BlockType);
        const auto& enemies = G::DataService().Enemies();
        const auto enemy = std::ranges::find(enemies, id, &data::Enemy::Id);
        // An id missing from the tables leaves the name blank, but the figure is still made.
        _name.SetText(enemy == enemies.end() ? "" : enemy->Name);
        // This drops the figure of an earlier announcement, so that two never overlap if the
        // notice is activated again without having been hidden.
        OnHidden();
        const std::string rig = fmt::format("enemies/{}", id);
        auto& figure = widgets::Figure(_icon, rig, "", 1.3f);
        playIdle(figure.Rig(), rig);
        _currentIcon = figure.GetObject();
    }
    // The timer also starts without an argument, so the notice closes by itself in that case too.
    StartRoutine(closeLater());
}

void UnlockEnemy::OnHidden()
{
    if (_currentIcon) {
        _currentIcon->Destroy();
    }
    // Clearing the reference lets OnHidden run again without destroying the same figure twice.
    _currentIcon = {};
}

void UnlockEnemy::OnKeyBack()
{
    foundation::SceneManager::Close(true, SceneName());
}

engine::Task<> UnlockEnemy::closeLater()
{
    co_await engine::RealSeconds(ShownSeconds);
    OnKeyBack();
}

void BuildUnlockEnemy(engine::Object& root)
{
    auto& notice = kit::Box(kit::ScreenCanvas(root), {.anchor = kit::Top, .at = {0, -280}, .size = {820, 260}});
    auto& glow = kit::Glow(notice, kit::color::Gold, 700).GetObject();
    auto& sheet = kit::Sliced(notice, kit::CardPicture(kit::Quiet), 48, {.size = {820, 260}}).GetObject();
    // The rays are the box's first child, and the figure is added to the same box on activation.
    auto& icon = kit::Box(sheet, {.at = {-250, 0}, .size = {220, 220}});
    kit::Rays(icon, kit::color::Gold, 250);
    kit::Label(sheet, "NEW ENEMY!", kit::Accent.Sized(52), {.at = {130, 50}});
    auto& name = kit::Label(sheet, "", kit::Strong.Sized(60), {.at = {130, -36}, .size = {480, 90}});
    auto& light = kit::Glow(notice, engine::White, 500).GetObject();
    // The light starts switched off and is handed to the screen's animation together with the
    // sheet and the glow.
    light.SetActive(false);
    foundation::MakeScreen<foundation::PirroSceneAnimationUnlockEnemies>(root.Add<UnlockEnemy>(name, icon), sheet, glow,
                                                                         light);
}

} // namespace classic
