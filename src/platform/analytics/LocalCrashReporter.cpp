/*
 * Appends breadcrumbs and the masked user id to one size-limited file, where both kinds of line
 * share the limit.
 */
#include "platform/analytics/LocalCrashReporter.h"

#include "platform/Masked.h"

namespace platform {

std::unique_ptr<ICrashReporter> ICrashReporter::MakeLocal()
{
    return std::make_unique<LocalCrashReporter>();
}

void LocalCrashReporter::Log(std::string_view breadcrumb)
{
    _file.Append({{"breadcrumb", breadcrumb}});
}

void LocalCrashReporter::SetUserId(std::string_view userId)
{
    _file.Append({{"user_id", Masked(userId)}});
}

} // namespace platform
