#include "foundation/TimeScaler.h"

#include "engine/core/Time.h"

#include <optional>
#include <vector>

namespace foundation {

namespace {

constexpr float PausedBelow = 0.0001f;

/// An id is a position in this list, counted from 1, so a released slot stays until it is the last.
struct Factors : std::vector<std::optional<float>> {};

Factors& factors()
{
    return engine::Shared<Factors>();
}

void recalc()
{
    float product = 1.0f;
    for (const std::optional<float>& factor : factors()) {
        product *= factor.value_or(1.0f);
    }
    engine::Time::SetScale(product);
}

} // namespace

int TimeScaler::Register(float timeScale)
{
    factors().emplace_back(timeScale);
    recalc();
    return static_cast<int>(factors().size());
}

void TimeScaler::Change(int id, float newTimeScale)
{
    if (id > 0) {
        factors().at(id - 1) = newTimeScale;
        recalc();
    }
}

void TimeScaler::Unregister(int& id)
{
    if (id <= 0) {
        return;
    }
    factors().at(id - 1).reset();
    id = 0;
    while (!factors().empty() && !factors().back()) {
        factors().pop_back();
    }
    recalc();
}

bool TimeScaler::IsPaused()
{
    return engine::Time::Scale() < PausedBelow;
}

} // namespace foundation
