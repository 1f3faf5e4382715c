/*
 * Opens the data folder before loading the settings and preferences, whose paths come from it,
 * then adds a component that outlives scene loads and saves the preferences when the app is
 * paused.
 */
#include "platform/Platform.h"

#include "engine/scene/Object.h"
#include "platform/DataFolder.h"
#include "platform/Device.h"
#include "platform/Preferences.h"
#include "platform/Settings.h"

namespace platform {

void Platform::Start(const StartOptions& options)
{
    DataFolder::open(options.dataFolder);
    Settings::load(DataFolder::PathOf("settings.json"));
    Preferences::load(DataFolder::PathOf("preferences.json"));
    Device::setSimulated(options.simulated);

    engine::Object& object = engine::Object::Create("Platform");
    object.KeepAcrossLoads();
    object.Add<Platform>();
}

void Platform::OnAppPause(bool paused)
{
    if (paused) {
        Preferences::Save();
    }
}

} // namespace platform
