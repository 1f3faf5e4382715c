#pragma once

#include "data/tables/LocalNotification.h"
#include "services/IService.h"

namespace services {

/// Reminds a player who has left to come back.
class ILocalNotificationService : public virtual IService {
public:
    using IService::Initialize;

    virtual engine::Task<> Initialize(std::vector<data::LocalNotification> rows) = 0;
    /// Only the other phone platform asks for permission.
    void ShowNotificationPopup() {}
    virtual void SetupAllNotifications() = 0;
    virtual void CancelAllNotifications() = 0;
};

} // namespace services
