/*
 * Plugs the app's own parts into the service boot. InitServices hands services::Boot three
 * callbacks, for the refund warning, the chapter service and the quest notices, and finishes when
 * the awaited boot does.
 */
#include "app/Services.h"

#include "chapter/ChapterService.h"
#include "classic/dialogs/Warning.h"
#include "data/tables/DataService.h"
#include "foundation/C.h"
#include "foundation/G.h"
#include "foundation/screens/SceneManager.h"
#include "hub/legacy/quests/QuestNoticePresenter.h"
#include "services/Boot.h"

namespace app {

namespace {

void showRefundNotice(const data::RefundNotice& notice)
{
    // The view takes its input as one shared object, so the notice's fields are carried over into
    // that type.
    const auto argument = std::make_shared<classic::WarningRemoveDojo::Data>();
    argument->Title = notice.Title;
    argument->Content = notice.Content;
    argument->CoinsNum = notice.CoinsNum;
    foundation::SceneManager::View(C::Scenes::WarningRemoveDojo, false, true, argument, true);
}

} // namespace

engine::Task<> InitServices()
{
    co_await services::Boot({
        .ShowRefundNotice = showRefundNotice,
        .AfterProfile = [] { G::Provide(std::make_unique<chapter::ChapterService>()).Init(); },
        .AttachQuests = [](data::QuestService& quests) { hub::legacy::QuestNoticePresenter::AttachTo(quests); },
    });
}

} // namespace app
