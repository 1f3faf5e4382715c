/*
 * Looks rigs up by name in a shared cache, reading and parsing a file when its name is first asked
 * for, and finds the parts of one rig by name. The optional lookups serve callers that can do
 * without a part, and the throwing ones build on them.
 */
#include "engine/animation/RigData.h"

#include "engine/core/Json.h"
#include "engine/core/Shared.h"

#include <fmt/core.h>

namespace engine {

namespace {

struct RigCache {
    std::map<std::string, RigData, std::less<>> rigs;
};

// The first of several equal names wins.
template <class Named>
std::optional<std::size_t> indexOf(const std::vector<Named>& list, std::string_view name)
{
    const auto found = std::ranges::find(list, name, &Named::name);
    return found == list.end() ? std::nullopt : std::optional<std::size_t>(found - list.begin());
}

[[noreturn]] void throwMissing(const RigData& rig, std::string_view kind, std::string_view name)
{
    throw InvalidOperation(fmt::format("The rig '{}' has no {} '{}'", rig.name, kind, name));
}

} // namespace

const RigData& RigData::Get(std::string_view name)
{
    auto& rigs = Shared<RigCache>().rigs;
    if (const auto found = rigs.find(name); found != rigs.end()) {
        return found->second;
    }
    // The arguments are evaluated first, so a load or parse that throws leaves no entry and the
    // next call tries again. Map nodes stay put, so references handed out earlier survive later
    // insertions.
    return rigs.emplace(name, Parse(std::string(name), Json::Load(fmt::format("rigs/{}.json", name)))).first->second;
}

std::optional<std::size_t> RigData::FindBone(std::string_view bone) const
{
    return indexOf(bones, bone);
}

std::optional<std::size_t> RigData::FindSlot(std::string_view slot) const
{
    return indexOf(slots, slot);
}

std::size_t RigData::BoneIndex(std::string_view bone) const
{
    if (const auto index = FindBone(bone)) {
        return *index;
    }
    throwMissing(*this, "bone", bone);
}

std::size_t RigData::SlotIndex(std::string_view slot) const
{
    if (const auto index = FindSlot(slot)) {
        return *index;
    }
    throwMissing(*this, "slot", slot);
}

const RigAnimation& RigData::Animation(std::string_view animation) const
{
    if (const auto found = animations.find(animation); found != animations.end()) {
        return found->second;
    }
    throwMissing(*this, "animation", animation);
}

const std::string& RigData::SheetOf(std::string_view skin) const
{
    // The empty name is answered before the map is searched, so it can't fail as an unknown skin.
    if (skin.empty()) {
        return art;
    }
    if (const auto found = skins.find(skin); found != skins.end()) {
        return found->second;
    }
    throwMissing(*this, "skin", skin);
}

} // namespace engine
