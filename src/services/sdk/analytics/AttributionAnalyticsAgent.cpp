/*
 * Turns the manager's events into token-based reports to the attribution SDK. `track` is the
 * common path for plain events, events with parameters and purchases: it looks up the token,
 * queues the event and flushes the queue if the service is ready. Otherwise the routine started by
 * the constructor flushes it later. Ad revenue takes a separate path, without token or queue.
 */
#include "services/sdk/analytics/AttributionAnalyticsAgent.h"

#include "services/sdk/IMainAppService.h"
#include "services/sdk/config/ConfigValue.h"

namespace services::sdk {

using platform::AttributionEvent;
using platform::IAttributionSdk;

AttributionAnalyticsAgent::AttributionAnalyticsAgent(const std::vector<std::string>& eventNames,
                                                     const std::vector<std::string>& eventTokens,
                                                     IMainAppService& appService)
    : _appService(appService)
{
    // Tokens are paired with names by position, so each name needs one. Three names with five
    // tokens are accepted, and the last two tokens are not used.
    if (eventTokens.size() < eventNames.size()) {
        throw ConfigError("[Attribution] android_event_tokens: fewer tokens than event names");
    }
    for (std::size_t i = 0; i < eventNames.size(); ++i) {
        if (!_eventTokens.emplace(eventNames[i], eventTokens[i]).second) {
            throw ConfigError("[Attribution] event_names: duplicate name '" + eventNames[i] + "'");
        }
    }
    _appService.StartRoutine(waitForAttributionReady());
}

void AttributionAnalyticsAgent::LogEventWithParameters(Text eventName, const AnalyticsParameters& parameters)
{
    AttributionEvent event;
    for (const auto& [key, value] : parameters) {
        event.CallbackParameters.emplace_back(key, value.Text(""));
    }
    track(eventName, std::move(event));
}

// The transaction id also serves as the deduplication id, so two reports of one purchase carry the
// same one. The purchase goes through `track` and is sent only if its event name has a token.
void AttributionAnalyticsAgent::LogRevenue(Text eventName, double value, Text currency, Text transactionId,
                                           Text productId)
{
    track(eventName, {.Revenue = value,
                      .Currency = currency,
                      .TransactionId = transactionId,
                      .ProductId = productId,
                      .DeduplicationId = transactionId,
                      .CallbackParameters = {{"transaction_id", transactionId}, {"product_id", productId}}});
}

void AttributionAnalyticsAgent::LogAdRevenue(double revenue, Text networkName, Text adUnitId, Text adPlacement)
{
    IAttributionSdk::Instance().TrackAdRevenue({.Source = IAttributionSdk::MediationSource,
                                                .Revenue = revenue,
                                                .Currency = "USD",
                                                .Network = networkName,
                                                .Unit = adUnitId,
                                                .Placement = adPlacement});
}

void AttributionAnalyticsAgent::track(Text eventName, AttributionEvent event)
{
    const auto token = _eventTokens.find(eventName);
    // An event without a token is dropped silently. The configured names thus decide which events
    // are reported.
    if (token == _eventTokens.end()) {
        return;
    }
    event.Token = token->second;
    // Even when the service is ready the event is queued first, so it goes out behind any that are
    // still waiting.
    _pendingEvents.push_back(std::move(event));
    if (_appService.IsAttributionReady()) {
        flush();
    }
}

engine::Task<> AttributionAnalyticsAgent::waitForAttributionReady()
{
    co_await engine::Until([this] { return _appService.IsAttributionReady(); });
    flush();
}

void AttributionAnalyticsAgent::flush()
{
    // The queue is emptied before anything is sent, so an event tracked during the loop goes into
    // the new queue and cannot disturb the iteration.
    for (const AttributionEvent& event : std::exchange(_pendingEvents, {})) {
        IAttributionSdk::Instance().TrackEvent(event);
    }
}

} // namespace services::sdk
