#pragma once

#include "platform/Replaceable.h"

#include <string_view>

namespace platform {

/// The outside service that keeps a trail of what the game did last, to go with the report of a crash.
class ICrashReporter : public Replaceable<ICrashReporter> {
public:
    static std::unique_ptr<ICrashReporter> MakeLocal();

    virtual void Log(std::string_view breadcrumb) = 0;
    virtual void SetUserId(std::string_view userId) = 0;
};

} // namespace platform
