/*
 * Lists the learned skills in a scrolling column, one row for each entry. The rows are rebuilt
 * from the argument each time the popup is shown, and OnClosed runs when it hides.
 */
#include "chapter/screens/SkillLearned.h"

#include "chapter/draft/SkillDef.h"
#include "chapter/screens/TarnelSkillSlot.h"
#include "foundation/screens/ArgumentOf.h"
#include "foundation/screens/Screen.h"
#include "foundation/widgets/Widgets.h"

namespace chapter {

void SkillLearned::OnActive(const foundation::DataPtr&)
{
    // The exchange empties the member before the old rows are destroyed, so it keeps no pointers
    // to them and starts the new list clean.
    for (engine::Object* slot : std::exchange(_slots, {})) {
        slot->Destroy();
    }
    const auto data = foundation::ArgumentOf<Data>(*this);
    _hint.SetActive(data->Entries.empty());
    for (const auto& [skill, count] : data->Entries) {
        auto& row = kit::Row(_list, {.align = kit::Left}, {.size = {kit::Full, kit::Hug}});
        TarnelSkillSlot::Build(row).Show(*skill);
        // A skill picked three times has x3 after its name; one picked once shows the name alone.
        kit::Label(row, count > 1 ? fmt::format("{}  x{}", skill->Name, count) : skill->Name, kit::Strong);
        _slots.push_back(&row);
    }
}

void SkillLearned::OnHidden()
{
    if (const auto data = Argument<Data>()) {
        // The callback is taken out of the record before it runs, so hiding again with the same
        // argument cannot run it twice.
        std::exchange(data->OnClosed, nullptr)();
    }
}

void BuildSkillLearned(engine::Object& root)
{
    auto& canvas = kit::ScreenCanvas(root);
    kit::Shade(canvas);
    auto& dialog = kit::Dialog(canvas, "SKILLS LEARNED");
    auto& well = kit::Well(dialog, {.size = {kit::Full, 900}});
    auto& list = kit::ScrollList(well, {.gap = 16, .padding = {16}}, {.margin = {6, 6}});
    auto& hint = kit::Label(well, "None yet. Level up to learn one!", kit::Prose);
    auto& screen = root.Add<SkillLearned>(list.Content().GetObject(), hint.GetObject());
    widgets::CloseButton(dialog).OnClicked.Subscribe(&screen, &SkillLearned::OnKeyBack);
    foundation::MakeScreen<foundation::SceneLegacyAnimation>(screen, dialog.GetObject());
}

} // namespace chapter
