/*
 * Builds and fills a card that has two faces, one for an unlocked enemy and one for a locked one.
 * Build lays both over the same card with empty texts; a later call for either state fills its
 * face and lets showFace swap them. The animated figure is created on the first unlocked filling
 * and then kept.
 */
#include "classic/progress/ItemEnemyTutorial.h"

#include "battle/blocks/BlockLevel.h"
#include "classic/progress/EnemyKinds.h"
#include "foundation/utils/TextHelper.h"
#include "foundation/widgets/Widgets.h"

namespace classic {

using foundation::TextHelper;

namespace {

constexpr engine::Color ColorBGUnlock = engine::Color::Hex(0xe0b396);
constexpr engine::Color ColorBGLocked = engine::Color::Hex(0xc49274);
constexpr float FigureScale = 0.8f;
constexpr float PortraitZoom = 1.45f;

} // namespace

ItemEnemyTutorial& ItemEnemyTutorial::Build(kit::Parent list)
{
    // Shared by both faces, so the figure and the silhouette stand in the same spot.
    constexpr kit::Place Portrait{.anchor = kit::Left, .at = {15, 0}, .size = {190, 190}};
    constexpr kit::Flow Lines{.gap = 4, .padding = {220, 10, 24, 10}, .align = kit::Left};
    auto& card = kit::Rounded(list, ColorBGUnlock, {.name = "EnemyCard", .size = {kit::Full, 205}});

    auto& unlocked = kit::Column(card, Lines, kit::Cover);
    auto& stage = kit::Box(unlocked, Portrait);
    stage.SetLocalScale(PortraitZoom);
    auto& name = kit::Label(unlocked, "", kit::Strong.Sized(44).Left(), {.size = {kit::Full, 60}});
    auto& description = kit::Label(unlocked, "", kit::Note.In(kit::color::Plum).Left());

    auto& locked = kit::Column(card, Lines, kit::Cover);
    // Has no picture yet: SetDataItemLocked sets it, and the dark tint given here stays.
    auto& silhouette = kit::Art(locked, "", Portrait);
    silhouette.SetColor(LockedEnemyTint.WithAlpha(0.8f));
    kit::Label(locked, "Unlocks at score", kit::Note.In(kit::color::Plum).Left());
    auto& price = kit::Row(locked, {.gap = 14});
    kit::Icon(price, "ui/lock", 64);
    auto& score = kit::Label(price, "", kit::Heading);

    const Layout layout{card, unlocked, stage, name, description, locked, silhouette, score};
    return card.GetObject().Add<ItemEnemyTutorial>(layout);
}

void ItemEnemyTutorial::SetDataItemUnlocked(const EnemyKind& kind)
{
    showFace(true);
    const std::string name = TextHelper::GetTextByKey(fmt::format("howto_name_{}", kind.TextKey()));
    const int level = battle::BlockLevel::GetCurrentLevel(kind.shown);
    // Levels count from zero and the first goes unmentioned: level 0 shows the name alone, level 2
    // shows "Level 3".
    _layout.txtNameEnemy.SetText(level > 0 ? fmt::format("{} - Level {}", name, level + 1) : name);
    _layout.txtDescriptionEnemy.SetText(TextHelper::GetTextByKey(fmt::format("howto_des_{}", kind.TextKey())));
    // A card always shows the same kind, so one figure serves every filling.
    if (!_objectEnemy) {
        _objectEnemy = &widgets::Figure(_layout.parentEnemies, kind.Figure(), kind.Idle(), FigureScale).GetObject();
    }
}

void ItemEnemyTutorial::SetDataItemLocked(int score, const EnemyKind& kind)
{
    showFace(false);
    _layout.txtScoreUnlock.SetText(std::to_string(score));
    _layout.imgEnemyLock.SetPicture(kind.Figure());
}

// Switches both faces and the background together, so that exactly one face is active. Build
// itself switches neither face off, so one of the SetDataItem calls has to follow it.
void ItemEnemyTutorial::showFace(bool unlocked) const
{
    _layout.objectUnlock.SetActive(unlocked);
    _layout.objectLock.SetActive(!unlocked);
    _layout.imgBackground.SetColor(unlocked ? ColorBGUnlock : ColorBGLocked);
}

} // namespace classic
