/*
 * Counts one quest down on the fixed step and shows the time left as minutes and seconds. Build
 * makes the row, Init arms it with an id and a length, and FixedUpdate then ticks, redraws and
 * raises OnUpdate about once a second until the time drops below zero and the row hides.
 */
#include "classic/run/SurviveTimeItem.h"

#include "engine/core/Time.h"
#include "engine/scene/Object.h"
#include "kit/Kit.h"

#include <fmt/format.h>

#include <algorithm>
#include <array>

namespace classic {

namespace {

constexpr std::array Tiers{"Easy", "Medium", "Hard"};

} // namespace

SurviveTimeItem& SurviveTimeItem::Build(engine::Object& list)
{
    engine::Object& row = kit::Box(list, {.name = "Survive", .size = {220, 64}});
    kit::Capsule(row, kit::color::Dim);
    auto& index = kit::Badge(row, "", kit::Jade, {.anchor = kit::Left, .size = {64, 64}});
    auto& time = kit::Label(row, "", kit::Caption.Sized(40), {.anchor = kit::Right, .at = {-16, 0}, .size = {136, 60}});
    return row.Add<SurviveTimeItem>(time, index.Text);
}

void SurviveTimeItem::Init(const std::string& questID, double seconds)
{
    _questID = questID;
    _currentCountDownValueInSeconds = seconds;
    // Starting at a full second makes the first FixedUpdate raise OnUpdate, so a report falls at
    // the start of a second and not at its end.
    _tempTime = 1.0;
    const auto tier = std::ranges::find_if(Tiers, [&](const char* name) { return questID.find(name) != questID.npos; });
    // An id with "Hard" in it gives 2 + 1 = 3; with no tier name in it, the badge keeps its text.
    if (tier != Tiers.end()) {
        _txtIndex.SetText(std::to_string(tier - Tiers.begin() + 1));
    }
    showTime();
}

void SurviveTimeItem::FixedUpdate()
{
    if (_currentCountDownValueInSeconds < 0.0) {
        GetObject().SetActive(false);
        return;
    }
    _currentCountDownValueInSeconds -= engine::Time::FixedDelta;
    _tempTime += engine::Time::FixedDelta;
    showTime();
    if (_tempTime >= 1.0) {
        // The remainder counts towards the next second, or a long quest would come up short.
        _tempTime -= 1.0;
        OnUpdate.Raise(_questID);
    }
}

void SurviveTimeItem::showTime() const
{
    const int seconds = static_cast<int>(std::max(_currentCountDownValueInSeconds, 0.0));
    _txtCountdown.SetText(fmt::format("{:02}:{:02}", seconds / 60 % 60, seconds % 60));
}

} // namespace classic
