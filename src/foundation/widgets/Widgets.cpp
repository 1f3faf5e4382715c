/*
 * Builds pieces with the kit, adds the game's component to the object that holds them and returns
 * that component. The buttons share wire, which links view, scaler and XButton. Texts and images
 * pass through AsText and AsImage, so existing ones are wrapped in the same way. ToggleTabs makes
 * its tabs with toggleTab and collects the toggles and locks for one list component.
 */
#include "foundation/widgets/Widgets.h"

#include "engine/render/CanvasGroup.h"
#include "engine/ui/Mask.h"
#include "foundation/widgets/XButtonScaler.h"

namespace widgets {

using engine::Object;
using foundation::XButtonScaler;
namespace ui = engine::ui;

namespace {

/// Tabs stand shoulder to shoulder, and would cover each other if they swelled as buttons do.
constexpr float TabSwell = 0.05f;
constexpr float ToggleTabHeight = 150.0f;
constexpr float ToggleTabBorder = 56.0f;

// The scaler and the button point at each other, so the scaler is made first and gets its link to
// the button afterwards. A swell of exactly 0 makes no scaler, and the button is given null in its
// place.
XButton& wire(kit::ButtonView& view, float swell = XButtonScaler::UsualDeltaChange)
{
    view.SetGives(false);
    XButtonScaler* scaler = swell == 0.0f ? nullptr : &view.GetObject().Add<XButtonScaler>(swell);
    auto& button = view.GetObject().Add<XButton>({.image = view.Parts.background,
                                                  .button = &view.Control,
                                                  .text = view.Parts.caption,
                                                  .scaler = scaler,
                                                  .icon = view.Parts.icon});
    if (scaler) {
        scaler->Button = &button;
    }
    // The caption is null on a piece without a text; otherwise the button starts with the words
    // that the kit put there.
    if (view.Parts.caption) {
        button.SetText(view.Parts.caption->GetText());
    }
    return button;
}

// All tabs of a row have to be given the same group, since joining it is what makes them exclude
// each other. The picture that the face is built with becomes the off state, and the gold one
// stands for on.
XToggle& toggleTab(Object& row, const TabEntry& entry, ui::ToggleGroup& group)
{
    auto& face = kit::Sliced(row, kit::ButtonPicture(kit::Indigo), ToggleTabBorder, {.name = entry.name});
    kit::Icon(face, entry.icon, 96, {.at = {0, 8}});
    // ToggleTabs finds the lock by this name, so the two have to change together.
    kit::Icon(face, "ui/lock", 64, {.name = "Lock", .anchor = kit::TopRight, .at = {6, 14}});

    auto& notice =
        kit::Card(face, kit::Quiet, {.name = "Notice", .anchor = kit::Top, .at = {0, 112}, .size = {196, 104}});
    kit::AsRow(notice, {.gap = 8, .padding = {16, 0, 16, 8}});
    kit::Icon(notice, "ui/trophy", 56);
    auto& score = kit::Label(notice, "", kit::Strong);

    auto& toggle = face.GetObject().Add<ui::Toggle>();
    toggle.Join(group);
    auto& tab = face.GetObject().Add<XToggle>({.toggle = toggle,
                                               .icon = face,
                                               .spriteOn = kit::ButtonPicture(kit::Gold),
                                               .spriteOff = face.GetPicture(),
                                               .lockInfo = &notice.GetObject().Add<engine::CanvasGroup>(),
                                               .scoreToUnlock = &score});
    tab.HideInfoBeforeShow();
    return tab;
}

} // namespace

XButton& Button(kit::Parent parent, std::string_view caption, const kit::Look& look, const kit::Place& place)
{
    return wire(kit::Button(parent, caption, look, place));
}

XButton& IconButton(kit::Parent parent, std::string_view icon, kit::Tone tone, const kit::Place& place)
{
    return wire(kit::IconButton(parent, icon, tone, place));
}

XButton& ArtButton(kit::Parent parent, std::string_view picture, const kit::Place& place)
{
    return wire(kit::ArtButton(parent, picture, place));
}

XButton& CloseButton(kit::Parent dialog)
{
    return wire(kit::CloseButton(dialog));
}

XButton& Tab(kit::Parent bar, std::string_view caption, std::string_view icon, const kit::Place& place)
{
    return wire(kit::Tab(bar, caption, icon, place), TabSwell);
}

XButton& PageTab(kit::Parent row, std::string_view caption, std::string_view icon, const kit::Place& place)
{
    return wire(kit::PageTab(row, caption, icon, place), TabSwell);
}

XButton& AsButton(kit::Parent thing, float swell)
{
    return wire(kit::AsButton(thing), swell);
}

// Works on buttons made by wire, which puts the XButton on the object that has the ButtonView.
const kit::ButtonView::Options& PartsOf(const XButton& button)
{
    return button.GetObject().Get<kit::ButtonView>().Parts;
}

XText& Text(kit::Parent parent, std::string_view text, const kit::Type& type, const kit::Place& place)
{
    return AsText(kit::Label(parent, text, type, place));
}

// Adds a component on each call, so wrap a text once and keep the reference.
XText& AsText(ui::Text& text)
{
    return text.GetObject().Add<XText>(text);
}

XLabel& Label(kit::Parent parent, std::string key, const kit::Type& type, const kit::Place& place)
{
    // Made empty, because the words are left to the XLabel, which gets the key.
    ui::Text& text = kit::Label(parent, "", type, place);
    return text.GetObject().Add<XLabel>(text, std::move(key));
}

XImage& Image(kit::Parent parent, std::string_view picture, const kit::Place& place)
{
    return AsImage(kit::Art(parent, picture, place));
}

XImage& AsImage(ui::Image& image)
{
    return image.GetObject().Add<XImage>(image, &image.GetRect());
}

XToggle& Switch(kit::Parent parent, const kit::Place& place)
{
    // The kit is given XToggle's own ThumbTravel, so both sides share one figure for the thumb's
    // way.
    const kit::SwitchParts parts = kit::Switch(parent, XToggle::ThumbTravel, place);
    return parts.toggle.GetObject().Add<XToggle>({.toggle = parts.toggle,
                                                  .icon = parts.track,
                                                  .spriteOn = parts.on,
                                                  .spriteOff = parts.off,
                                                  .thumb = &parts.thumb});
}

// Returns the switch, not the row. Two rows with the same caption get switches of the same name.
XToggle& SwitchRow(kit::Parent column, std::string_view icon, std::string_view caption)
{
    Object& row = kit::Row(column, {}, {.size = {kit::Full, kit::Hug}});
    kit::Icon(row, icon);
    kit::Label(row, caption, kit::Strong.Sized(52).Left(), {.size = {kit::Full, kit::Hug}});
    return Switch(row, {.name = caption});
}

XStaticToggleList& ToggleTabs(kit::Parent parent, std::initializer_list<TabEntry> tabs, const kit::Place& place)
{
    Object& row = kit::Row(parent, {.gap = 10}, place.Or("Tabs", {kit::Full, ToggleTabHeight}));
    auto& group = row.Add<ui::ToggleGroup>();
    std::vector<XStaticToggleList::ToggleData> toggles;
    std::vector<Object*> locks;
    // Both lists grow together, so a tab and its lock share an index. The name is copied, because
    // an entry only views its text.
    for (const TabEntry& entry : tabs) {
        XToggle& tab = toggleTab(row, entry, group);
        toggles.push_back({&tab, std::string(entry.name)});
        locks.push_back(tab.GetObject().FindChild("Lock"));
    }
    return row.Add<XStaticToggleList>(std::move(toggles), std::move(locks));
}

XScrollRect& Carousel(kit::Parent parent, float itemWidth, float gap, const kit::Place& place)
{
    Object& viewport = kit::Box(parent, place.Or("Carousel", {}));
    viewport.Add<ui::Mask>();
    Object& content = kit::Row(viewport, {.gap = gap}, {.name = "Content", .size = {kit::Hug, kit::Full}});
    // One step of the carousel, an item and its gap: items 300 wide with a gap of 20 give 320, the
    // distance from one item's left edge to the next. It sits beside Content, not in it, so
    // scrolling leaves it in place.
    Object& snapArea = kit::Box(viewport, {.name = "SnapArea", .size = {itemWidth + gap, kit::Full}});
    auto& view =
        viewport.Add<ui::ScrollView>(ui::RectTransform::Of(content), ui::Horizontal, ui::ScrollView::Ends::Open);
    return viewport.Add<XScrollRect>(view, ui::RectTransform::Of(snapArea));
}

} // namespace widgets
