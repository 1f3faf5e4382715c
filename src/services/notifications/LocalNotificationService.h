#pragma once

#include "engine/scene/Component.h"
#include "services/notifications/ILocalNotificationService.h"

namespace services {

/// Schedules one notification for each weekday of each row of the table, and one for when the stamina is full.
class LocalNotificationService final : public ILocalNotificationService {
public:
    engine::Task<> Initialize() override { return Initialize({}); }
    engine::Task<> Initialize(std::vector<data::LocalNotification> rows) override;
    void SetupAllNotifications() override;
    void CancelAllNotifications() override;

private:
    std::vector<data::LocalNotification> _localNotificationData;
    bool _isInited = false;
};

/// Schedules the notifications anew when the app goes to the background, and cancels them when it comes back.
class NotificationHelper final : public engine::Component {
private:
    void OnCreate() override;
    void OnAppPause(bool paused) override;
};

} // namespace services
