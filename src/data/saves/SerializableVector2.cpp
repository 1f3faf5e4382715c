#include "data/saves/SerializableVector2.h"

#include "engine/core/JsonRecord.h"

#include <fmt/core.h>

namespace data {

void SerializableVector2::Members(engine::JsonMembers& json)
{
    json("x", x);
    json("y", y);
}

std::string SerializableVector2::ToString() const
{
    return fmt::format("[{}, {}]", x, y);
}

} // namespace data
