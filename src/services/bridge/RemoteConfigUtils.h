#pragma once

#include <cstdint>
#include <string>
#include <string_view>

namespace services {

/// A remote-configuration reader for code that must run without one: every key is unset.
class RemoteConfigUtils {
public:
    struct ConfigValue {
        bool BooleanValue = false;
        double DoubleValue = 0.0;
        std::int64_t LongValue = 0;
        std::string StringValue;
    };

    static ConfigValue GetRemoteConfigValue(std::string_view) { return {}; }
};

} // namespace services
