/*
 * Keeps a column with one row for each quest id, or locked rows if there are none. SetData
 * replaces the rows, ShowRows opens them in turn, and UnRegisterEvents ends their listening.
 */
#include "classic/dialogs/QuestItemInPauseList.h"

#include "kit/Kit.h"

namespace classic {

QuestItemInPauseList& QuestItemInPauseList::Build(kit::Parent dialog)
{
    auto& column = kit::Column(dialog, {.gap = 10});
    return column.Add<QuestItemInPauseList>(foundation::Template{"QuestRow", QuestItemInPause::Build}, column);
}

void QuestItemInPauseList::SetData(const std::vector<std::string>& ids)
{
    constexpr int LockedRows = 3;
    removeAllItems();
    for (const std::string& id : ids) {
        QuestItemInPause& row = addItem();
        // The id comes first, since UpdateData looks the quest up by it.
        row.SetQuestID(id);
        row.UpdateData();
        row.RegisterEvent();
    }
    while (ids.empty() && Count() < LockedRows) {
        addItem().UpdateDataWhenNoHaveQuest();
    }
}

void QuestItemInPauseList::ShowRows() const
{
    constexpr float SecondsBetweenRows = 0.2f;
    for (int i = 0; i < Count(); ++i) {
        // Row 0 opens at once, row 1 after 0.2 seconds and row 2 after 0.4.
        getItem(i).Show(SecondsBetweenRows * static_cast<float>(i));
    }
}

void QuestItemInPauseList::UnRegisterEvents() const
{
    for (int i = 0; i < Count(); ++i) {
        getItem(i).UnRegisterEvent();
    }
}

} // namespace classic
