/*
 * Writes analytics calls to a journal, one line each, instead of sending them. Events, properties
 * and user ids all pass through one gate that drops them while collecting is off.
 */
#include "platform/analytics/LocalAnalytics.h"

#include "platform/Masked.h"

namespace platform {

namespace {

engine::Json toJson(const AnalyticsValue& value)
{
    return std::visit(
        []<class T>(const T& held) {
            if constexpr (std::is_same_v<T, std::monostate>) {
                // A missing value is written as an empty JSON value, not left out, and numbers
                // stay numbers.
                return engine::Json();
            } else {
                return engine::Json(held);
            }
        },
        value.Get());
}

} // namespace

std::unique_ptr<IAnalyticsSdk> IAnalyticsSdk::MakeLocal()
{
    return std::make_unique<LocalAnalytics>();
}

void LocalAnalytics::LogEvent(std::string_view name, const AnalyticsParameters& parameters)
{
    engine::Json members = engine::Json::Object();
    for (const auto& [key, value] : parameters) {
        members.Set(key, toJson(value));
    }
    write({{"event", name}, {"parameters", std::move(members)}});
}

void LocalAnalytics::SetUserProperty(std::string_view name, std::string_view value)
{
    write({{"user_property", name}, {"value", value}});
}

void LocalAnalytics::SetUserId(std::string_view userId)
{
    // The journal gets the masked form, not the id as given.
    write({{"user_id", Masked(userId)}});
}

void LocalAnalytics::write(engine::Json::Object line)
{
    if (_collecting) {
        _file.Append(std::move(line));
    }
}

} // namespace platform
