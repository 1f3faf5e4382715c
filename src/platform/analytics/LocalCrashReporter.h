#pragma once

#include "platform/analytics/ICrashReporter.h"
#include "platform/analytics/JsonLinesFile.h"

namespace platform {

/// Stands in for the crash reporter. It sends nothing anywhere: the latest breadcrumbs stay in the data folder.
class LocalCrashReporter final : public ICrashReporter {
public:
    static constexpr const char* FileName = "breadcrumbs.jsonl";

    void Log(std::string_view breadcrumb) override;
    void SetUserId(std::string_view userId) override;

private:
    static constexpr std::uintmax_t LimitBytes = 32 * 1024;

    JsonLinesFile _file{FileName, LimitBytes};
};

} // namespace platform
