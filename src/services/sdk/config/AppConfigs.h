#pragma once

#include "services/sdk/config/ConfigValue.h"

#include <filesystem>
#include <map>
#include <string_view>

namespace services::sdk {

/// The SDK's text configuration: "key = value" lines under "[Section]" headers, with comment lines that begin with ';'.
/// Names are compared exactly.
class AppConfigs {
public:
    static constexpr std::string_view ResourceName = "app_configs.txt";

    /// A malformed line is logged and leaves the configuration empty. A repeated section or key throws a `ConfigError`.
    void Load(std::string_view text);
    void LoadFile(const std::filesystem::path& path);

    /// Throws a `ConfigError` when there is no such key.
    const ConfigValue& GetValue(std::string_view key, std::string_view section) const;

private:
    using Section = std::map<std::string, ConfigValue, std::less<>>;
    using Sections = std::map<std::string, Section, std::less<>>;

    /// Returns what is wrong with the line, or nothing.
    std::string_view parseLine(std::string_view line, Sections::value_type*& section);

    Sections _sections;
};

} // namespace services::sdk
