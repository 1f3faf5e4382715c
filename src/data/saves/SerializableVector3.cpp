#include "data/saves/SerializableVector3.h"

#include "engine/core/JsonRecord.h"

#include <fmt/core.h>

namespace data {

void SerializableVector3::Members(engine::JsonMembers& json)
{
    json("x", x);
    json("y", y);
    json("z", z);
}

std::string SerializableVector3::ToString() const
{
    return fmt::format("[{}, {}, {}]", x, y, z);
}

} // namespace data
