#pragma once

#include "data/quests/QuestService.h"

namespace hub::legacy {

/// Puts the quest service's notices on screen. A notice waits until the main scene is alone: over a dialog it would
/// stand still with the paused game, take the back key, and be closed in the dialog's place.
class QuestNoticePresenter final : public engine::Component {
public:
    static void AttachTo(data::QuestService& quests);

private:
    engine::Task<> present(data::QuestNotice notice);
};

} // namespace hub::legacy
