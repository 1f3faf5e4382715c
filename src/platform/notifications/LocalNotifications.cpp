/*
 * Keeps scheduled notifications as records in a file, at most one for each id that is set through
 * it. Setting one is a cancel followed by an append, so a changed notification moves to the end of
 * the list.
 */
#include "platform/RecordListFile.h"
#include "platform/notifications/INotificationPlugin.h"

namespace platform {

namespace {

/// Keeps the schedule in a file and shows nothing.
class LocalNotifications final : public INotificationPlugin {
public:
    void SetNotification(const Notification& notification) override
    {
        CancelPendingNotification(notification.Id);
        _schedule.Change([&](auto& all) { all.push_back(notification); });
    }

    void CancelPendingNotification(int id) override
    {
        const auto matches = [id](const Notification& each) { return each.Id == id; };
        // Cancelling an unknown id is normal, as each first SetNotification does it, and then the
        // records are not changed at all.
        if (std::ranges::any_of(_schedule.Records(), matches)) {
            _schedule.Change([&](auto& all) { std::erase_if(all, matches); });
        }
    }

    void RemoveAllBadges() override {}

private:
    RecordListFile<Notification> _schedule{"notifications.json"};
};

} // namespace

void Notification::Members(engine::JsonMembers& json)
{
    // These keys name the fields in the stored records, so renaming one changes the file's format.
    json("id", Id);
    json("title", Title);
    json("content", Content);
    json("weekday", Weekday);
    json("hour", Hour);
    json("minute", Minute);
}

std::unique_ptr<INotificationPlugin> INotificationPlugin::MakeLocal()
{
    return std::make_unique<LocalNotifications>();
}

} // namespace platform
