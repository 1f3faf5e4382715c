/*
 * Lets the tracking code hand events to a sink without knowing which one it is.
 */
#pragma once

#include "platform/analytics/AnalyticsValue.h"

namespace services {

using platform::AnalyticsParameters;

/// One destination of the game's analytics events.
class IAnalytic {
public:
    struct Payment {
        std::string productName;
        std::string productId;
        int quantity = 1;
        double price = 0.0;
        std::string currency;
        std::string transactionId;
    };

    virtual ~IAnalytic() = default;

    virtual void Init() {}
    virtual void LogEvent(const std::string& eventName, const AnalyticsParameters& parameters) = 0;
    // A sink that keeps this empty body ignores payments; only `LogEvent` must be written.
    virtual void LogPayment(const Payment& /*payment*/) {}
};

} // namespace services
