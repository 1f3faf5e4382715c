/*
 * Builds the item popup from top to bottom: picture, description, stat row and buttons. The item's
 * texts, picture and prices are filled in by the controller when the popup opens.
 */
#include "foundation/screens/Screen.h"
#include "foundation/widgets/Widgets.h"
#include "hub/items/TarnelItemDetail.h"

namespace hub {

void BuildTarnelItemDetail(engine::Object& root)
{
    auto& dialog = kit::Dialog(kit::ScreenCanvas(root), "Item");
    auto& stage = kit::Box(dialog, {.size = {kit::Full, 380}});
    kit::Rays(stage, kit::color::Gold.WithAlpha(0.6f), 440);
    auto& description = kit::Body(dialog, "");
    auto& stat = kit::AsRow(kit::Well(dialog, {.size = {kit::Full, 130}}), {.padding = {32, 0, 40, 0}});
    auto& buttons = kit::Row(dialog, {.gap = 16});

    // The initialisers run in the order written, which is also the order in which cells join their
    // rows. Buy, Equip, Upgrade and the note share one row, and refreshButtonStates decides which
    // of them show. Buy and Upgrade need a priced look, since the controller writes to their price
    // part.
    const TarnelItemDetail::Layout layout{
        .title = dialog.Text,
        .icon = kit::Icon(stage, "", 300),
        .description = description,
        .statRow = stat,
        .statIcon = kit::Icon(stat, "", 84),
        .statLabel = kit::Label(stat, "", kit::Strong.Left(), {.size = {kit::Full, kit::Hug}}),
        .statValue = kit::Label(stat, "", kit::Strong.Sized(58)),
        .buy = widgets::Button(buttons, "Buy", kit::Look(kit::Primary).Priced("0")),
        .equip = widgets::Button(buttons, "Equip", kit::Jade, {.size = {250, 120}}),
        .upgrade = widgets::Button(buttons, "Upgrade", kit::Look(kit::Blue).Priced("0"), {.size = {kit::Hug, 120}}),
        .equippedNote = kit::Tag(buttons, "Equipped", kit::Jade).GetObject(),
        .close = widgets::CloseButton(dialog)};
    foundation::MakeScreen<foundation::SceneLegacyAnimation>(root.Add<TarnelItemDetail>(layout), dialog.GetObject());
}

} // namespace hub
