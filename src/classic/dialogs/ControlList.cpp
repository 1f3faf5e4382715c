/*
 * Builds a touchable card per aiming style and keeps its invitation and tick, of which one shows
 * at a time. Choose() is the single place that switches them and writes the profile, for touches
 * as well as for callers. Names, pictures and analytics names come from one table, which the
 * static helpers read without needing a list.
 */
#include "classic/dialogs/ControlList.h"

#include "data/profile/ProfileService.h"
#include "foundation/G.h"
#include "foundation/widgets/Widgets.h"

namespace classic {

using data::JoystickType;

namespace {

/// The right end of a row: the invitation to choose it, or the tick once chosen.
constexpr float StateWidth = 190.0f;
constexpr float InviteHeight = 76.0f;

struct Style {
    std::string_view name;
    std::string_view description;
    std::string_view picture;
    std::string_view analyticsName;
};

const Style& describe(JoystickType style)
{
    // Indexed by the value of the style, so the order has to match JoystickType, and a value
    // beyond the table makes at() throw. Being static, the entries outlive the references handed
    // out.
    static constexpr std::array<Style, 5> Styles{{
        {"Basic", "The stick stays in its place", "ui/joystick_styles#basic", "basic"},
        {"Touch", "The stick jumps to your finger", "ui/joystick_styles#touch", "touch"},
        {"Drag", "The stick follows your finger", "ui/joystick_styles#drag", "drag"},
        {"Tap", "Point at what you want to hit", "ui/joystick_styles#tap", "center"},
        {"Hidden", "Like Drag, with no stick to see", "ui/joystick_styles#hidden", "hidden"},
    }};
    return Styles.at(static_cast<std::size_t>(style));
}

} // namespace

ControlList::ControlList(std::span<const JoystickType> styles)
{
    for (const JoystickType style : styles) {
        const Style& about = describe(style);
        auto& card = kit::Card(GetObject(), kit::Quiet, {.name = about.name, .size = {kit::Full, 200}});
        kit::AsRow(card, {.gap = 20, .padding = {30, 0, 30, 8}});
        kit::Icon(card, about.picture, 136);
        auto& texts = kit::Column(card, {.gap = 0, .align = kit::Left}, {.size = {kit::Full, kit::Hug}});
        kit::Label(texts, about.name, kit::Strong.Left());
        kit::Label(texts, about.description, kit::Note.Left());
        auto& state = kit::Box(card, {.size = {StateWidth, 100}});
        auto& invite = kit::Tag(state, "Select", kit::Blue, {.size = {kit::Hug, InviteHeight}});
        _rows.push_back({style, invite.GetObject(), kit::Icon(state, "ui/check", 100).GetObject()});
        widgets::AsButton(card, 0.02f).OnClicked.Subscribe(this, [this, style] {
            // Stored before the event is raised, so that a listener asking the profile finds the
            // new style.
            Choose(style);
            OnChosen.Raise();
        });
    }
}

void ControlList::Choose(JoystickType style)
{
    for (const UIController& row : _rows) {
        row.TxtSelect.SetActive(row.style != style);
        row.ImgTick.SetActive(row.style == style);
    }
    G::ProfileService().SetTypeJoystick(style);
}

std::string_view ControlList::PictureOf(JoystickType style)
{
    return describe(style).picture;
}

std::string ControlList::ButtonName(JoystickType style, std::string_view prefix)
{
    // The comparison relies on TAP and HIDDEN being the last styles. With the prefix
    // "btn_help_ctrl_", DRAG gives "btn_help_ctrl_drag", while TAP ignores the prefix and gives
    // "btn_switch_popup_ctrl_center".
    return fmt::format("{}{}", style >= JoystickType::TAP ? "btn_switch_popup_ctrl_" : prefix,
                       describe(style).analyticsName);
}

} // namespace classic
