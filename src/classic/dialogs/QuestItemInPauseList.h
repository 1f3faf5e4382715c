#pragma once

#include "classic/dialogs/QuestItemInPause.h"
#include "foundation/widgets/XList.h"
#include "kit/Place.h"

namespace classic {

/// The player's quests as rows, or three locked rows while there are none.
class QuestItemInPauseList final : public foundation::XList<QuestItemInPause> {
public:
    static QuestItemInPauseList& Build(kit::Parent dialog);

    using XList::XList;

    void SetData(const std::vector<std::string>& ids);
    /// Opens the rows one after the other.
    void ShowRows() const;
    void UnRegisterEvents() const;
};

} // namespace classic
