/*
 * Grants and spends stamina and works out how long it takes to fill up, with the limits read from
 * the tables. Spending from full stamina sets the time from which GetTimeFullStamina counts.
 */
#include "data/profile/ProfileService.h"

#include "data/tables/DataService.h"
#include "engine/core/Log.h"
#include "foundation/C.h"
#include "foundation/G.h"
#include "foundation/utils/StoredTime.h"
#include "platform/Preferences.h"

namespace data {

namespace {

using engine::DateTime;
using platform::Preferences;

const StaminaConfig& config()
{
    return G::DataService().StaminaConfig();
}

} // namespace

void ProfileService::InitStamina()
{
    // The mark is kept in the preferences, apart from the profile, and stops later calls from
    // granting the starting stamina again.
    if (Preferences::GetInt(C::PlayerPrefKeys::HasStaminaSystem) <= 0) {
        Preferences::SetInt(C::PlayerPrefKeys::HasStaminaSystem, 1);
        AddStaminaFree(config().MaxCapacity);
    }
}

bool ProfileService::IsMaxCapacityStamina() const
{
    return CurrentStamina() >= config().MaxCapacity;
}

void ProfileService::AddStaminaFree(int numberStamina)
{
    if (!IsMaxCapacityStamina()) {
        // Summed in 64 bits so that a large grant cannot overflow before the cap. With a capacity
        // of 30, 28 plus 5 gives 30, while a balance of 35 is left as it is.
        const std::int64_t sum = std::int64_t{CurrentStamina()} + numberStamina;
        store(_profile.Stamina, static_cast<int>(std::min<std::int64_t>(sum, config().MaxCapacity)));
    }
}

bool ProfileService::CostStaminaPerGamePlay()
{
    // The first test still refuses an empty balance when the configured cost is zero.
    if (CurrentStamina() <= 0 || CurrentStamina() < config().CostPerGame) {
        return false;
    }
    // Tested before the cost is taken, while full stamina can still be recognised. Below capacity
    // the count is already running, and restarting it would lose the time waited so far.
    if (IsMaxCapacityStamina()) {
        SetTimePreviousCountStamina(DateTime::Now());
    }
    store(_profile.Stamina, CurrentStamina() - config().CostPerGame);
    return true;
}

double ProfileService::GetTimeFullStamina() const
{
    if (IsMaxCapacityStamina()) {
        return -1.0;
    }
    // At least 1, since it divides below.
    const std::int64_t period = std::max(config().TimeGenerate, 1);
    const std::int64_t missing = std::int64_t{config().MaxCapacity} - CurrentStamina();
    const DateTime now = DateTime::Now();
    const DateTime counted = foundation::StoredTime::Seen(TimePreviousCountStamina(), now);
    // Only the part within the current period counts: with 3 points missing, a period of 600 and
    // 700 seconds elapsed, 1800 - 100 leaves 1700.
    const auto elapsed = static_cast<std::int64_t>((now - counted).TotalSeconds());
    // The first missing point is already on its way.
    const std::int64_t seconds = missing * period - elapsed % period;
    engine::Log::Info("=======: Total time: {}", seconds);
    return static_cast<double>(seconds);
}

} // namespace data
