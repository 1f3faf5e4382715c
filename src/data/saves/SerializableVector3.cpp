#include "data/saves/SerializableVector3.h"

#include "data/saves/SerializableVector2.h"
#include "engine/core/JsonRecord.h"

#include <algorithm>
#include <fmt/core.h>

namespace data {

void SerializableVector3::Members(engine::JsonMembers& json)
{
    json("x", x);
    json("y", y);
    json("z", z);
    // A damaged snapshot's place far off the field is brought to where depths and distances still fit in numbers.
    if (json.Source()) {
        for (float* axis : {&x, &y, &z}) {
            *axis = std::clamp(*axis, -SerializedDistanceLimit, SerializedDistanceLimit);
        }
    }
}

std::string SerializableVector3::ToString() const
{
    return fmt::format("[{}, {}, {}]", x, y, z);
}

} // namespace data
