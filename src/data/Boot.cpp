/*
 * Starts the data services one after another as a coroutine. Those that load are registered with
 * `G` before their `Init` is awaited, so code that runs during the loading can already reach them.
 */
#include "data/Boot.h"

#include "data/profile/ProfileService.h"
#include "data/quests/QuestService.h"
#include "data/saves/GameDataService.h"
#include "data/tables/DataService.h"
#include "foundation/G.h"
#include "foundation/events/MessageBus.h"

namespace data {

engine::Task<> Boot(BootSteps steps)
{
    G::Provide(std::make_unique<foundation::MessageBus>());
    // Set before `Init`, so that the callback is in place while the tables load.
    G::Provide(std::make_unique<DataService>()).ShowRefundNotice = steps.ShowRefundNotice;
    G::Provide(G::DataService().Text());
    co_await G::DataService().Init();

    G::Provide(GameDataService::CreateIns());
    G::Provide(std::make_unique<ProfileService>());
    co_await G::ProfileService().Init();

    steps.AfterProfile();
    G::Provide(QuestService::CreateIns());
    steps.AttachQuests(G::QuestService());
    co_await G::QuestService().Init();
}

} // namespace data
