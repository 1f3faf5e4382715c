#pragma once

#include "engine/scene/Component.h"

#include <filesystem>

namespace platform {

/// What a phone would supply. Once started, `DataFolder`, `Settings`, `Preferences` and `Device` serve for as long as
/// the engine runs.
class Platform final : public engine::Component {
public:
    struct StartOptions {
        std::filesystem::path dataFolder;
        /// For tests and the driver: the device is the same on every machine and no browser is ever opened.
        bool simulated = false;
    };

    /// Call once, right after making the engine. Throws a `std::runtime_error` whose message is fit for the player when
    /// the folder is unusable or in use, or the settings are malformed.
    static void Start(const StartOptions& options);

private:
    void OnAppPause(bool paused) override;
};

} // namespace platform
