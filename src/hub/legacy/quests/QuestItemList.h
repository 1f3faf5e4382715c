#pragma once

#include "data/quests/QuestService.h"
#include "foundation/G.h"
#include "foundation/widgets/XList.h"
#include "hub/legacy/quests/QuestItem.h"

namespace hub::legacy {

/// The cards of the quests screen, one for each quest.
class QuestItemList final : public foundation::XList<QuestItem> {
public:
    explicit QuestItemList(engine::Object& parent) : XList({"QuestItem", QuestItem::Build}, parent) {}

    /// A saved quest that the catalogues no longer have gets no card.
    void SetData(const std::vector<std::string>& ids)
    {
        removeAllItems();
        for (const std::string& id : ids) {
            if (G::QuestService().GetQuestDataByID(id)) {
                addItem().SetQuestID(id);
            }
        }
    }

    QuestItem& GetItem(int index) const { return getItem(index); }
};

} // namespace hub::legacy
