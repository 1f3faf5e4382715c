#pragma once

#include "engine/core/Json.h"

#include <deque>
#include <map>

namespace engine::detail {

/// The members of a rig file laid over those of the files it extends. They stay JSON values, so that an error found
/// later still names the file it stands in.
class RigSource {
public:
    explicit RigSource(const Json& file);

    const Json* Art = nullptr;
    const Json* CrossFade = nullptr;
    std::string Prefix;
    std::vector<const Json*> Bones;
    std::vector<const Json*> Slots;
    std::map<std::string, std::string, std::less<>> Skins;
    /// By their names without the prefix.
    std::map<std::string, const Json*> Animations;

private:
    void layOver(const Json& file);

    std::deque<Json> _ancestors;
};

/// Fails on a member with any other name, which is most likely a misspelling.
void AllowOnly(const Json& object, std::initializer_list<std::string_view> names);

} // namespace engine::detail
