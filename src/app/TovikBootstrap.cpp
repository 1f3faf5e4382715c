/*
 * Creates the SDK host and the PreventCheatTime object, guarded by a shared flag.
 */
#include "app/TovikBootstrap.h"

#include "classic/progress/PreventCheatTime.h"
#include "engine/core/Shared.h"
#include "engine/scene/Object.h"
#include "services/sdk/OrvaneApp.h"

namespace app {

using services::sdk::OrvaneApp;

namespace {

struct BootState {
    bool booted = false;
};

} // namespace

void TovikBootstrap::Boot()
{
    // The exchange raises the flag before anything is created, so a nested or repeated call
    // returns at once.
    if (std::exchange(engine::Shared<BootState>().booted, true) || OrvaneApp::Instance()) {
        return;
    }
    engine::Object& object = engine::Object::Create("OrvaneApp");
    object.KeepAcrossLoads();
    object.Add<OrvaneApp>().Initialize();
    engine::Object::Create("PreventCheatTime").Add<classic::PreventCheatTime>();
}

bool TovikBootstrap::IsBooted()
{
    return engine::Shared<BootState>().booted;
}

} // namespace app
