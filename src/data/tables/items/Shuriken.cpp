/*
 * Reads a shuriken from JSON: the base takes the shared item fields, then the flight values follow
 * here. The bounces are whole numbers, both at level 1 and per level.
 */
#include "data/tables/items/Shuriken.h"

#include "data/json/JsonObjectExtensions.h"

namespace data {

using namespace JsonObjectExtensions;

Shuriken::Shuriken(const JsonValue& json) : DojoItem(json)
{
    Damage = parseJsonFloat(json, "damage");
    Size = parseJsonFloat(json, "size");
    FireRate = parseJsonFloat(json, "fire_rate");
    Speed = parseJsonFloat(json, "speed");
    RotateSpeed = parseJsonFloat(json, "rotate_speed");
    AttachmentName = parseJsonString(json, "attachment_name");
    Bounces = parseJsonInt(json, "bounces");
    BouncePerLevel = parseJsonInt(json, "bounce_per_level");
}

} // namespace data
