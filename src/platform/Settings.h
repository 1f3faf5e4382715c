#pragma once

#include "engine/core/Json.h"

#include <filesystem>

namespace platform {

/// The shipped resources/settings.json, with the player's settings.json laid over it key by key. The shipped file
/// declares every setting and, by its value, the kind that the player's must have; asking for another key throws.
class Settings {
public:
    static const std::string& Text(std::string_view key) { return Value(key).AsString(); }
    static bool Flag(std::string_view key) { return Value(key).AsBool(); }
    static int Int(std::string_view key) { return Value(key).AsInt(); }
    static float Float(std::string_view key) { return Value(key).AsFloat(); }
    static const engine::Json& Value(std::string_view key);

    /// The 32 bytes that encipher the save files.
    static const std::string& SaveKey();
    static bool IsDebugBuild() { return Flag("debug_build"); }

    /// Changes a setting until the engine ends.
    static void Override(std::string_view key, engine::Json value);

private:
    friend class Platform;

    static void load(const std::filesystem::path& playersFile);
};

} // namespace platform
