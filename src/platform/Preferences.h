#pragma once

#include <filesystem>
#include <string>
#include <string_view>

namespace platform {

/// Flags, counters and time stamps by key. A key holds one value of one type, and reading it as another type gives
/// the fallback. Changes reach preferences.json at `Save`, when the app is paused and when it ends; without a started
/// `Platform` they stay in memory.
class Preferences {
public:
    static int GetInt(std::string_view key, int fallback = 0);
    /// A count kept under the key, 0 by default. What a damaged or edited file holds is brought into range, so that
    /// counting on from it cannot overflow.
    static int GetCount(std::string_view key);
    static float GetFloat(std::string_view key, float fallback = 0.0f);
    static std::string GetString(std::string_view key, std::string_view fallback = {});

    static void SetInt(std::string_view key, int value);
    static void SetFloat(std::string_view key, float value);
    static void SetString(std::string_view key, std::string_view value);

    static bool HasKey(std::string_view key);
    static void DeleteKey(std::string_view key);
    static void DeleteAll();

    /// Writes the file if anything has changed. A failure is logged, and the next call tries again.
    static void Save();

private:
    friend class Platform;

    static void load(const std::filesystem::path& path);
};

} // namespace platform
