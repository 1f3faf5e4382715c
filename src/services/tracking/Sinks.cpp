/*
 * Delivers events and payments to the operations SDK, to two log formats and to the analytics
 * service. Each sink takes the same event name and parameter list, adapts them to its target and
 * keeps nothing between calls. The sinks don't depend on one another, so one without a host drops
 * its events while the rest still get theirs.
 */
#include "services/tracking/Sinks.h"

#include "engine/core/Log.h"
#include "platform/analytics/IAnalyticsSdk.h"
#include "services/sdk/OrvaneApp.h"
#include "services/sdk/analytics/AnalyticsManager.h"

namespace services {

using engine::Log;

namespace {

// Looked up afresh for each call, since the host may be absent; callers must test for null.
sdk::AnalyticsManager* manager()
{
    const sdk::OrvaneApp* host = sdk::OrvaneApp::Instance();
    return host ? &host->AnalyticsManager() : nullptr;
}

void logColor(std::string_view color, std::string_view text)
{
    Log::Info("Tracking: <color={}>{}</color>", color, text);
}

} // namespace

void OrvaneAnalytic::LogEvent(const std::string& eventName, const AnalyticsParameters& parameters)
{
    if (!manager()) {
        return;
    }
    // The SDK has a separate call for events without parameters, so an empty list is never passed
    // on.
    if (parameters.empty()) {
        manager()->TrackEvent(eventName, true);
    } else {
        manager()->TrackEventWithParameters(eventName, parameters, true);
    }
}

void OrvaneAnalytic::LogPayment(const Payment& payment)
{
    if (manager()) {
        // One payment makes two records, a business event and revenue, tied together by the
        // transaction id.
        manager()->LogBussinessEvent(payment.productName, payment.productId, payment.price, payment.currency, "",
                                     payment.transactionId, "shop", "");
        manager()->LogRevenue(payment.price, payment.currency, payment.transactionId, payment.productId);
    }
}

void TrackingDebugLog::LogEvent(const std::string& eventName, const AnalyticsParameters& parameters)
{
    // An empty list is spelled out, as in "[TRACK] tutorial_begin | (no params)".
    std::string details = parameters.empty() ? " | (no params)" : "";
    for (const auto& [name, value] : parameters) {
        details += fmt::format(" | {}={}", name, value.Text());
    }
    Log::Info("[TRACK] {}{}", eventName, details);
}

void TrackingDebugLog::LogPayment(const Payment& payment)
{
    Log::Info("[TRACK] payment | product={} | product_id={} | qty={} | price={} | currency={} | txn={}",
              payment.productName, payment.productId, payment.quantity, payment.price, payment.currency,
              payment.transactionId);
}

void ConsoleLogAnalytic::Init()
{
    logColor("yellow", "ConsoleLogAnalytic has init");
}

void ConsoleLogAnalytic::LogEvent(const std::string& eventName, const AnalyticsParameters& parameters)
{
    logColor("green", parameters.empty() ? eventName : eventName + " with params: ");
    for (const auto& [name, value] : parameters) {
        Log::Info("Tracking: {} : {}", name, value.Text());
    }
}

void ConsoleLogAnalytic::LogPayment(const Payment& payment)
{
    logColor("green", fmt::format("buy: {} with id: {}", payment.productName, payment.productId));
}

void EventAnalytic::LogEvent(const std::string& eventName, const AnalyticsParameters& parameters)
{
    platform::IAnalyticsSdk::Instance().LogEvent(eventName, parameters);
}

} // namespace services
