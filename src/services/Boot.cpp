/*
 * Builds the service layer in one coroutine: a service goes into `G` before its start-up is
 * awaited, so later steps can reach earlier ones there.
 */
#include "services/Boot.h"

#include "data/cloud/CloudController.h"
#include "data/tables/DataService.h"
#include "engine/scene/Object.h"
#include "foundation/G.h"
#include "foundation/audio/AudioPlayer.h"
#include "services/ads/AdsService.h"
#include "services/leaderboard/GameCenterManager.h"
#include "services/notifications/LocalNotificationService.h"
#include "services/remote/RemoteConfigService.h"
#include "services/store/IAPService.h"

namespace services {

engine::Task<> Boot(data::BootSteps steps)
{
    G::Provide(std::make_unique<GameCenterManager>());
    co_await data::Boot(std::move(steps));

    G::Provide<IIAPService>(std::make_unique<IAPService>());
    co_await G::IAPService().Initialize();

    G::Provide<IAdsService>(std::make_unique<AdsService>());
    co_await G::AdsService().Initialize();

    G::Provide<ILocalNotificationService>(std::make_unique<LocalNotificationService>());
    // The notification data is read from the data service, so this step can only follow
    // `data::Boot`.
    co_await G::LocalNotificationService().Initialize(G::DataService().LocalNotificationsData());

    // The callback is set before `Initialize`, so ad data that arrives during the start-up already
    // has a receiver.
    G::Provide<IRemoteConfigService>(std::make_unique<RemoteConfigService>())
        .SetUpdateAdsDataCallback([](const AdConfigurationData& data) { G::AdsService().OnUpdateData(data); });
    co_await G::RemoteConfigService().Initialize();

    engine::Object::Create("NotificationHelper").Add<NotificationHelper>();
    G::Provide(engine::Object::Create("AudioPlayer").Add<foundation::AudioPlayer>()).Init();
    G::Provide(data::CloudController::CreateIns());
    // Comes after the last `Provide`, so whoever sees the flag set finds these services in `G`.
    G::SetInitialized();
    co_await engine::EndOfFrame();
}

} // namespace services
