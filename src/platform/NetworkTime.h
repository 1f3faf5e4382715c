#pragma once

#include "engine/core/DateTime.h"

#include <future>

namespace platform {

/// One SNTP query, sent when it is made. It runs on a thread of its own, which nobody ever waits for.
class NetworkTime {
public:
    static constexpr int StandardPort = 123;

    struct Answer {
        bool hostFound = false;
        /// In UTC.
        std::optional<engine::DateTime> time;
        /// Why a host that was found gave no time.
        std::string error;
    };

    /// An empty host is not found, and nothing is sent.
    explicit NetworkTime(std::string host, int port = StandardPort);

    bool IsDone() const;
    /// Only once it is done.
    const Answer& Result() const { return _answer.get(); }

private:
    std::shared_future<Answer> _answer;
};

} // namespace platform
