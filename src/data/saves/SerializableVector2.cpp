#include "data/saves/SerializableVector2.h"

#include "engine/core/JsonRecord.h"

#include <algorithm>
#include <fmt/core.h>

namespace data {

void SerializableVector2::Members(engine::JsonMembers& json)
{
    json("x", x);
    json("y", y);
    // A damaged snapshot's place far off the field is brought to where depths and distances still fit in numbers.
    if (json.Source()) {
        for (float* axis : {&x, &y}) {
            *axis = std::clamp(*axis, -SerializedDistanceLimit, SerializedDistanceLimit);
        }
    }
}

std::string SerializableVector2::ToString() const
{
    return fmt::format("[{}, {}]", x, y);
}

} // namespace data
