#pragma once

#include "foundation/widgets/XButton.h"
#include "foundation/widgets/XImage.h"
#include "foundation/widgets/XLabel.h"
#include "foundation/widgets/XScrollRect.h"
#include "foundation/widgets/XSkeletonGraphic.h"
#include "foundation/widgets/XStaticToggleList.h"
#include "foundation/widgets/XText.h"
#include "foundation/widgets/XToggle.h"
#include "kit/Kit.h"

/// The kit's pieces, wired as the game's widgets: what layout files build with. The arguments are the kit's.
namespace widgets {

using foundation::XButton;
using foundation::XImage;
using foundation::XLabel;
using foundation::XScrollRect;
using foundation::XSkeletonGraphic;
using foundation::XStaticToggleList;
using foundation::XText;
using foundation::XToggle;

// Buttons, each with its scaler and click.

XButton& Button(kit::Parent parent, std::string_view caption, const kit::Look& look = {}, const kit::Place& place = {});
XButton& IconButton(kit::Parent parent, std::string_view icon, kit::Tone tone = kit::Quiet,
                    const kit::Place& place = {});
XButton& ArtButton(kit::Parent parent, std::string_view picture, const kit::Place& place = {});
XButton& CloseButton(kit::Parent dialog);
XButton& Tab(kit::Parent bar, std::string_view caption, std::string_view icon, const kit::Place& place = {});
XButton& PageTab(kit::Parent row, std::string_view caption, std::string_view icon = {}, const kit::Place& place = {});
/// Makes a button of a card, a row or a box. Being large, it swells only a little; 0 keeps it still.
XButton& AsButton(kit::Parent thing, float swell = 0.04f);
/// The price text of a priced button, the highlight of a tab, and so on.
const kit::ButtonView::Options& PartsOf(const XButton& button);

// Texts and pictures

XText& Text(kit::Parent parent, std::string_view text, const kit::Type& type = kit::Caption,
            const kit::Place& place = {});
/// Wraps a text that exists, such as a pill's or a dialog's title.
XText& AsText(engine::ui::Text& text);
/// The text table's entry for `key`.
XLabel& Label(kit::Parent parent, std::string key, const kit::Type& type = kit::Caption, const kit::Place& place = {});
XImage& Image(kit::Parent parent, std::string_view picture, const kit::Place& place = {});
XImage& AsImage(engine::ui::Image& image);
/// A rig on real time, about the middle of its place. An empty animation leaves it at rest.
XSkeletonGraphic& Figure(kit::Parent parent, std::string_view rig, std::string_view animation, float scale = 1.0f,
                         const kit::Place& place = {});

// Switches, tabs and carousels

XToggle& Switch(kit::Parent parent, const kit::Place& place = {});
/// A line of a settings dialog: icon, caption, and the switch, which is named after the caption.
XToggle& SwitchRow(kit::Parent column, std::string_view icon, std::string_view caption);

struct TabEntry {
    std::string_view name;
    std::string_view icon;
};
/// A row of icon tabs that exclude each other, each with a lock and its notice, and named as its entry.
XStaticToggleList& ToggleTabs(kit::Parent parent, std::initializer_list<TabEntry> tabs, const kit::Place& place = {});

/// A carousel for items of that width, by default all of the parent. Build the items in its `Content`.
XScrollRect& Carousel(kit::Parent parent, float itemWidth, float gap, const kit::Place& place = {});

} // namespace widgets
