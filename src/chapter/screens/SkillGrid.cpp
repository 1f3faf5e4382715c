#include "chapter/screens/SkillGrid.h"

#include "chapter/screens/TarnelSkillSlot.h"
#include "foundation/widgets/Widgets.h"

namespace chapter {

namespace {
constexpr int Columns = 5;
constexpr float Gap = 16.0f;
/// A third row peeps in, to show that there is more.
constexpr float WellHeight = 340.0f;
} // namespace

SkillGrid& SkillGrid::Build(kit::Parent dialog, Slots slots)
{
    kit::Label(dialog, "Skills learned", kit::Strong);
    auto& well = kit::Well(dialog, {.size = {kit::Full, WellHeight}});
    auto& scroll = kit::ScrollList(well, {.padding = {10}}, {.margin = {6, 6}});
    auto& container = kit::Grid(
        scroll, {.columns = Columns, .cell = {TarnelSkillSlot::Size, TarnelSkillSlot::Size}, .gap = {Gap, Gap}});
    auto& hint = kit::Label(well, "None yet. Level up to learn one!", kit::Prose);
    return well.GetObject().Add<SkillGrid>(
        {.scroll = scroll, .container = container, .hint = hint.GetObject(), .slots = slots});
}

void SkillGrid::Populate(const std::vector<SkillLearned::Entry>& entries)
{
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
    _parts.scroll.ScrollToStart();
}

void SkillGrid::addSlot()
{
    const size_t index = _instantiatedSlots.size();
    auto& slot = TarnelSkillSlot::Build(_parts.container, fmt::format("Skill{}", index + 1));
    _instantiatedSlots.push_back(&slot);
    if (_parts.slots == Slots::Tappable) {
        widgets::AsButton(slot).OnClicked.Subscribe(this, [this, index] { OnTapped.Raise(index); });
    }
}

} // namespace chapter
