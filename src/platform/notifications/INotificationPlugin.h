#pragma once

#include "platform/Replaceable.h"

#include <string>

namespace engine {
class JsonMembers;
}

namespace platform {

struct Notification {
    int Id = 0;
    std::string Title;
    std::string Content;
    /// From 1 for Sunday.
    int Weekday = 1;
    int Hour = 0;
    int Minute = 0;

    void Members(engine::JsonMembers& json);
};

/// The device's scheduler of notifications. Its calls throw when they fail.
class INotificationPlugin : public Replaceable<INotificationPlugin> {
public:
    static std::unique_ptr<INotificationPlugin> MakeLocal();

    /// Replaces the one with the same id.
    virtual void SetNotification(const Notification& notification) = 0;
    virtual void CancelPendingNotification(int id) = 0;
    virtual void RemoveAllBadges() = 0;
};

} // namespace platform
