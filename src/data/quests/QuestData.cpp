/*
 * Builds a quest from one JSON row of a catalogue and puts numbers into its description.
 * Enumerated members may be spelled as a name or as a number; other text ends the reading with a
 * FormatError.
 */
#include "data/quests/QuestData.h"

#include "data/json/JsonObjectExtensions.h"
#include "foundation/utils/StringHelper.h"

#include <algorithm>
#include <fmt/core.h>
#include <span>

namespace data {

using namespace JsonObjectExtensions;

namespace {

namespace StringHelper = foundation::StringHelper;

// The position of a name is taken as the enum's value, so the names must follow the enum's order
// from 0 without gaps: "Ice" stands at index 3, which is ConditionType::Ice.
template <class Enum>
Enum readEnum(const JsonValue& json, std::string_view key, std::span<const std::string_view> names)
{
    const std::string text = parseJsonString(json, key);
    if (const auto name = std::ranges::find(names, StringHelper::Trim(text)); name != names.end()) {
        return static_cast<Enum>(name - names.begin());
    }
    if (const std::optional<int> number = StringHelper::TryParse<int>(text)) {
        return static_cast<Enum>(*number);
    }
    throw FormatError(fmt::format("the member \"{}\" has the unknown value \"{}\"", key, text));
}

} // namespace

QuestData::QuestData(const JsonValue& json)
{
    ID = parseJsonString(json, "ID");
    Description = parseJsonString(json, "Description");
    // The `data::` is needed because the members bear the same names as their types and hide them
    // here.
    QuestType = readEnum<data::QuestType>(json, "QuestType", QuestTypeNames);
    ActionType = readEnum<data::ActionType>(json, "ActionType", ActionTypeNames);
    TargetType = readEnum<data::TargetType>(json, "TargetType", TargetTypeNames);
    HaveCondition = parseJsonBool(json, "With");
    ConditionType = readEnum<data::ConditionType>(json, "ConditionType", ConditionTypeNames);
    TargetScore = ListOrEmpty<int>(json, "TargetScore");
    Prize = ListOrEmpty<int>(json, "Prize");
    Stamina = ListOrEmpty<int>(json, "Stamina");
}

std::string QuestData::Describe(int progress, int target) const
{
    // "{0}/{1}" with 3 and 10 becomes "3/10". The progress goes in first and is only a number, so
    // it cannot bring in a new "{1}".
    return StringHelper::ReplaceAll(StringHelper::ReplaceAll(Description, "{0}", std::to_string(progress)), "{1}",
                                    std::to_string(target));
}

} // namespace data
