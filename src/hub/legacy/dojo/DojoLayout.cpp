/*
 * Builds the object tree of the equipment room, adds the components to it and hands Dojo
 * references to the parts it drives. The page is stacked in order of creation: the room with panel
 * and carousel, then the shade, then the tabs, the close button and the action buttons. That order
 * lets a tutorial dim the room while its targets stay bright. The action buttons therefore lie
 * outside the panel, although the panel's component controls them.
 */
#include "common/CoinPanel.h"
#include "engine/ui/Mask.h"
#include "foundation/C.h"
#include "foundation/screens/Screen.h"
#include "foundation/widgets/Widgets.h"
#include "hub/legacy/dojo/Dojo.h"
#include "hub/legacy/dojo/DojoItemInfo.h"
#include "hub/legacy/dojo/DojoItemList.h"
#include "hub/legacy/dojo/StatPanel.h"

namespace hub::legacy {

using engine::Object;

namespace {

// Shared by the cell and the carousel, which must agree on it.
constexpr float CellWidth = 240.0f;
/// Cell icons are laid out at a shuriken picture's own size and then enlarged.
constexpr float CellIconSize = 96.0f;
// An icon of 96 comes out 182.4 wide, which fits the cell's 240.
constexpr float CellIconZoom = 1.9f;

// Runs as the template for each cell that DojoItemList adds. The lock and the check mark share one
// corner, so they are meant to be shown one at a time.
void buildCell(Object& cell)
{
    kit::Put(cell, {.size = {CellWidth, 270}});
    auto& card = kit::Card(cell, kit::Quiet);
    // The zoom sits on a holder of its own, so the card, the marks and the outline keep their
    // size.
    Object& holder = kit::Box(card, {.at = {0, 6}});
    holder.SetLocalScale(CellIconZoom);
    cell.Add<DojoSelectableItem>(DojoSelectableItem::Layout{
        .button = widgets::AsButton(cell),
        .icon = widgets::AsImage(kit::Icon(holder, "", CellIconSize)),
        .lock = kit::Icon(card, "ui/lock", 72, {.anchor = kit::BottomRight, .at = {-14, 22}}).GetObject(),
        .equippedMark = kit::Icon(card, "ui/check", 72, {.anchor = kit::BottomRight, .at = {-14, 22}}).GetObject(),
        .selectionFrame = kit::Outline(card).GetObject()});
}

StatPanel& statPanel(Object& column, std::string_view caption)
{
    return kit::Row(column, {.gap = 8}, {.size = {kit::Hug, 52}}).Add<StatPanel>(caption);
}

// Builds two alternative contents in one panel, one for backgrounds and one for everything else;
// DojoItemInfo switches between them. Both buttons come from the caller, since they belong above
// the shade.
DojoItemInfo& itemInfo(Object& room, DojoButton& button, foundation::XButton& upgrade)
{
    auto& panel = kit::Panel(room, {.anchor = kit::Top, .at = {0, -460}, .size = {980, 1040}});
    auto& name = kit::Ribbon(panel, "", kit::Primary, {.anchor = kit::Top, .at = {0, 56}, .size = {760, 130}});

    Object& item = kit::Box(panel);
    Object& stage = kit::Box(item, {.anchor = kit::Top, .at = {0, -90}, .size = {400, 400}});
    kit::Rays(stage, kit::color::Gold.WithAlpha(0.6f), 440);
    // A shuriken shows the most rows at once: three of 52 with two gaps of 6 make 168, within the
    // height of 180.
    Object& stats = kit::Column(item, {.gap = 6}, {.anchor = kit::Top, .at = {0, -650}, .size = {860, 180}});

    Object& ground = kit::Box(panel);
    Object& window = kit::Box(ground, {.anchor = kit::Top, .at = {0, -110}, .size = {860, 700}});
    // The mask is on an inner box, so it clips the picture and the figure but not the outline,
    // which belongs to the window. The picture is 1529 high and the window 700.
    Object& view = kit::Box(window);
    view.Add<engine::ui::Mask>();
    kit::Outline(window, kit::color::Plum);

    const DojoItemInfo::Layout layout{
        .name = name.Text,
        .itemDojo = item,
        .icon = widgets::AsImage(kit::Icon(stage, "", 280)),
        .description = kit::Body(item, "", {.anchor = kit::Top, .at = {0, -500}, .size = {840, 140}}),
        .description2 = kit::Body(item, "", {.anchor = kit::Top, .at = {0, -480}, .size = {840, 240}}),
        .powerPanel = statPanel(stats, "Power"),
        .fireratePanel = statPanel(stats, "Fire rate"),
        .speedPanel = statPanel(stats, "Speed"),
        .sizePanel = statPanel(stats, "Size"),
        .levelUp = widgets::Figure(stage, "pickups/gun_upgrade", "", 1.8f).Rig(),
        .backgroundDojo = ground,
        .background = widgets::Image(view, "", {.size = {860, 1529}}),
        .character = widgets::Figure(view, "characters/ninja", "idle", 1.8f).Rig(),
        .descriptionBG = kit::Body(ground, "", {.anchor = kit::Bottom, .at = {0, 60}, .size = {840, 140}}),
        .button = button,
        .upgrade = upgrade};
    return panel.GetObject().Add<DojoItemInfo>(layout);
}

/// Pointing at the button's right end, where it hides neither its caption nor its price.
foundation::XSkeletonGraphic& handOver(kit::Parent button)
{
    return widgets::Figure(button, "pickups/hand", "", 1.2f, {.name = "Hand", .anchor = kit::Centre, .at = {100, -30}});
}

} // namespace

void BuildDojo(Object& root)
{
    namespace Tab = C::GameConfig::Dojo::ItemTabName;

    auto& canvas = kit::ScreenCanvas(root);
    kit::Backdrop(canvas);
    Object& page = kit::Box(canvas);
    Object& room = kit::Box(page);
    kit::Title(room, "Dojo", {.anchor = kit::Top, .at = {0, -44}});
    auto& coins = kit::Pill(room, "ui/coin", "0", {.anchor = kit::TopRight, .at = {-40, -58}});
    auto& carousel =
        widgets::Carousel(room, CellWidth, 24, {.anchor = kit::Bottom, .at = {0, 50}, .size = {kit::Full, 330}});

    // What a tutorial points at lies above its shade.
    auto& shade = kit::Shade(page, kit::color::Plum.WithAlpha(0.45f));
    // The tabs stand in an order of their own, with power-ups first, so code must find them by
    // name and not by their DojoKind value.
    auto& tabs = widgets::ToggleTabs(page,
                                     {{Tab::PowerUp, "ui/bolt"},
                                      {Tab::Katana, "ui/sword"},
                                      {Tab::Shuriken, "ui/shuriken"},
                                      {Tab::Character, "items/chr001"},
                                      {Tab::Background, "items/bg000"}},
                                     {.anchor = kit::Top, .at = {0, -200}, .margin = {50, 0}});
    std::vector<Object*> focusIcons;
    // Goes through DojoTab::All to fill the list in the order of DojoKind, whatever the order on
    // screen.
    for (const DojoTab& tab : DojoTab::All()) {
        auto& mark =
            kit::Icon(tabs.GetToggleByName(tab.name), "ui/arrow_down", 56, {.anchor = kit::Bottom, .at = {0, -44}});
        focusIcons.push_back(&mark.GetObject());
    }
    auto& close =
        widgets::IconButton(page, "ui/close", kit::Primary, {.name = "Close", .anchor = kit::TopLeft, .at = {40, -40}});
    // Placed on the page and not in the panel, so if the panel moves, this row has to be moved
    // with it.
    Object& buttons = kit::Row(page, {.gap = 40}, {.anchor = kit::Top, .at = {0, -1310}});
    auto& upgrade = widgets::Button(buttons, "0", {kit::Blue, "ui/coin"}, {.name = "Upgrade"});
    kit::Icon(upgrade, "ui/arrow_up", 64);
    auto& action = widgets::Button(buttons, "0", {kit::Jade, "ui/coin"}, {.name = "BuyOrEquip"});

    // Members are initialised in the order written, so each hand is created before the outline on
    // the same button.
    Dojo::Layout layout{.close = close,
                        .coinPanel = coins.GetObject().Add<common::CoinPanel>(widgets::AsText(coins.Text)),
                        .itemTypes = tabs,
                        .itemInfo = itemInfo(room, action.GetObject().Add<DojoButton>(action), upgrade),
                        .items =
                            carousel.GetObject().Add<DojoItemList>(foundation::Template{"Cell", buildCell}, carousel),
                        .tabFocusIcons = std::move(focusIcons),
                        .tutorial = shade.GetObject(),
                        .upgradeHand = handOver(upgrade),
                        .equipHand = handOver(action),
                        .closeHand = handOver(close),
                        .upgradeMask = kit::Outline(upgrade).GetObject(),
                        .equipMask = kit::Outline(action).GetObject(),
                        .typeMask = kit::Outline(tabs.GetToggleByName(Tab::PowerUp), engine::White).GetObject()};
    // The outlines came later and would cover the hands, so both hands are brought to the front.
    // The close button has no outline and needs no such step.
    layout.upgradeHand.GetObject().SetAsLastSibling();
    layout.equipHand.GetObject().SetAsLastSibling();
    foundation::MakeScreen<foundation::SceneCanvasAnimation>(root.Add<Dojo>(std::move(layout)), page);
}

} // namespace hub::legacy
