/*
 * Shows a run's skills as a grid of icons that scrolls inside a well. Build makes the fixed parts;
 * Populate may be called again and again, and reuses the slots that it has, adding more only when
 * the entries outnumber them. In a tappable grid a slot raises OnTapped with its index, which
 * matches the entry that it shows.
 */
#include "chapter/screens/SkillGrid.h"

#include "chapter/screens/TarnelSkillSlot.h"
#include "engine/ui/Image.h"
#include "engine/ui/ScrollView.h"
#include "foundation/widgets/Widgets.h"

namespace chapter {

namespace {
constexpr int Columns = 5;
constexpr int RowsInSight = 2;
constexpr float Gap = 16.0f;
/// A third of the third row peeps in, to show that there is more.
constexpr float WellHeight = 356.0f;
constexpr float FadeHeight = 60.0f;
/// Keeps the fade off the well's rounded corners.
constexpr float FadeInset = 26.0f;
/// The fade clears over the last third of the way down.
constexpr float FadeClearing = 3.0f;
} // namespace

SkillGrid& SkillGrid::Build(kit::Parent dialog, Slots slots)
{
    kit::Label(dialog, "Skills learned", kit::Strong);
    auto& well = kit::Well(dialog, {.size = {kit::Full, WellHeight}});
    auto& scroll = kit::ScrollList(well, {.padding = {10}}, {.margin = {6, 6}});
    auto& container = kit::Grid(
        scroll, {.columns = Columns, .cell = {TarnelSkillSlot::Size, TarnelSkillSlot::Size}, .gap = {Gap, Gap}});
    // The hint and the fade are children of the well, not of the scrolled content, so they stay in
    // place while the icons move.
    auto& hint = kit::Label(well, "None yet. Level up to learn one!", kit::Prose);
    auto& fade =
        kit::Art(well, "ui/well_fade",
                 {.name = "Fade", .anchor = kit::Bottom, .size = {kit::Full, FadeHeight}, .margin = {FadeInset, 0}});
    fade.SetKeepAspect(false);
    auto& grid = well.GetObject().Add<SkillGrid>(
        {.scroll = scroll, .container = container, .hint = hint.GetObject(), .fade = fade, .slots = slots});
    scroll.OnValueChanged.Subscribe(&grid, &SkillGrid::onScrolled);
    return grid;
}

void SkillGrid::Populate(const std::vector<SkillLearned::Entry>& entries)
{
    // The pool grows but never shrinks. After seven entries, a call with four leaves seven slots,
    // of which the last three are hidden below.
    while (_instantiatedSlots.size() < entries.size()) {
        addSlot();
    }
    for (size_t i = 0; i < _instantiatedSlots.size(); ++i) {
        _instantiatedSlots[i]->GetObject().SetActive(i < entries.size());
        if (i < entries.size()) {
            _instantiatedSlots[i]->Show(*entries[i].Def);
        }
    }
    _parts.hint.SetActive(entries.empty());
    // Two rows of five fit without scrolling, so ten entries show no fade and eleven do.
    _parts.fade.GetObject().SetActive(entries.size() > RowsInSight * Columns);
    _parts.scroll.ScrollToStart();
    // Sets the fade for the new position directly, so that it does not depend on the jump raising
    // a scroll event.
    onScrolled(_parts.scroll.NormalizedPosition());
}

void SkillGrid::onScrolled(engine::Vec2 position)
{
    // A position of 0.5 gives 1.5, clamped to full opacity; 0.2 gives 0.6, and 0 at the end of the
    // list clears the fade.
    _parts.fade.SetAlpha(std::clamp(position.y * FadeClearing, 0.0f, 1.0f));
}

void SkillGrid::addSlot()
{
    // Read before the slot is pushed, so it is the new slot's own place. It stays valid in the
    // callback because slots are never removed or reordered.
    const size_t index = _instantiatedSlots.size();
    auto& slot = TarnelSkillSlot::Build(_parts.container, fmt::format("Skill{}", index + 1));
    _instantiatedSlots.push_back(&slot);
    if (_parts.slots == Slots::Tappable) {
        widgets::AsButton(slot).OnClicked.Subscribe(this, [this, index] { OnTapped.Raise(index); });
    }
}

} // namespace chapter
