#include "app/Services.h"

#include "chapter/ChapterService.h"
#include "classic/dialogs/Warning.h"
#include "data/cloud/CloudController.h"
#include "data/profile/ProfileService.h"
#include "data/quests/QuestService.h"
#include "data/saves/GameDataService.h"
#include "data/tables/DataService.h"
#include "engine/scene/Object.h"
#include "foundation/C.h"
#include "foundation/G.h"
#include "foundation/audio/AudioPlayer.h"
#include "foundation/events/MessageBus.h"
#include "foundation/screens/SceneManager.h"
#include "hub/legacy/quests/QuestNoticePresenter.h"
#include "services/ads/AdsService.h"
#include "services/leaderboard/GameCenterManager.h"
#include "services/notifications/LocalNotificationService.h"
#include "services/remote/RemoteConfigService.h"
#include "services/store/IAPService.h"

namespace app {

namespace {

void showRefundNotice(const data::RefundNotice& notice)
{
    const auto argument = std::make_shared<classic::WarningRemoveDojo::Data>();
    argument->Title = notice.Title;
    argument->Content = notice.Content;
    argument->CoinsNum = notice.CoinsNum;
    foundation::SceneManager::View(C::Scenes::WarningRemoveDojo, false, true, argument, true);
}

} // namespace

engine::Task<> InitServices()
{
    G::Provide(std::make_unique<services::GameCenterManager>());
    G::Provide(std::make_unique<foundation::MessageBus>());
    G::Provide(std::make_unique<data::DataService>()).ShowRefundNotice = showRefundNotice;
    G::Provide(G::DataService().Text());
    co_await G::DataService().Init();

    G::Provide(data::GameDataService::CreateIns());
    G::Provide(std::make_unique<data::ProfileService>());
    co_await G::ProfileService().Init();

    G::Provide(std::make_unique<chapter::ChapterService>()).Init();
    G::Provide(data::QuestService::CreateIns());
    hub::legacy::QuestNoticePresenter::AttachTo(G::QuestService());
    co_await G::QuestService().Init();

    G::Provide<services::IIAPService>(std::make_unique<services::IAPService>());
    co_await G::IAPService().Initialize();

    G::Provide<services::IAdsService>(std::make_unique<services::AdsService>());
    co_await G::AdsService().Initialize();

    G::Provide<services::ILocalNotificationService>(std::make_unique<services::LocalNotificationService>());
    co_await G::LocalNotificationService().Initialize(G::DataService().LocalNotificationsData());

    G::Provide<services::IRemoteConfigService>(std::make_unique<services::RemoteConfigService>())
        .SetUpdateAdsDataCallback(
            [](const services::AdConfigurationData& data) { G::AdsService().OnUpdateData(data); });
    co_await G::RemoteConfigService().Initialize();

    engine::Object::Create("NotificationHelper").Add<services::NotificationHelper>();
    G::Provide(engine::Object::Create("AudioPlayer").Add<foundation::AudioPlayer>()).Init();
    G::Provide(data::CloudController::CreateIns());
    G::SetInitialized();
    co_await engine::EndOfFrame();
}

} // namespace app
