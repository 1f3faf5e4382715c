/*
 * Merges a rig file with the files it extends, the furthest ancestor first, so that nearer files
 * win. The merged lists hold pointers into the parsed JSON, so both the ancestors kept here and
 * the file given to the constructor must outlive their use.
 */
#include "engine/animation/RigSource.h"

#include <fmt/core.h>

namespace engine::detail {

namespace {

// Files that extend each other in a circle would recurse without end. Sixteen bases are accepted,
// and a seventeenth fails.
constexpr std::size_t MostAncestors = 16;

auto findNamed(std::vector<const Json*>& list, const std::string& name)
{
    return std::ranges::find_if(list, [&](const Json* item) { return item->At("name").AsString() == name; });
}

void replaceOrAdd(std::vector<const Json*>& list, const Json* items)
{
    if (!items) {
        return;
    }
    for (const Json& item : items->Items()) {
        // A replaced item keeps its place in the list, and its "before" is not read: laying a new
        // b over a, b, c still gives a, b, c.
        if (const auto same = findNamed(list, item.At("name").AsString()); same != list.end()) {
            *same = &item;
            continue;
        }
        const Json* before = item.Find("before");
        // Searches the list as merged so far, so an item can also go before one added earlier from
        // the same array.
        const auto place = before ? findNamed(list, before->AsString()) : list.end();
        if (before && place == list.end()) {
            before->Fail("no such slot");
        }
        list.insert(place, &item);
    }
}

} // namespace

RigSource::RigSource(const Json& file)
{
    layOver(file);
    // Checked only after the whole merge, since any file of the chain may supply the art.
    if (!Art) {
        file.Fail("names no \"art\"");
    }
}

void RigSource::layOver(const Json& file)
{
    AllowOnly(file, {"extends", "art", "prefix", "crossFade", "bones", "slots", "skins", "animations"});
    if (const Json* base = file.Find("extends")) {
        if (_ancestors.size() == MostAncestors) {
            base->Fail("the rig extends itself");
        }
        // The deque keeps its elements in place when it grows; pointers into earlier ancestors
        // would otherwise dangle.
        layOver(_ancestors.emplace_back(Json::Load(fmt::format("rigs/{}.json", base->AsString()))));
    }
    if (const Json* art = file.Find("art")) {
        Art = art;
    }
    if (const Json* crossFade = file.Find("crossFade")) {
        CrossFade = crossFade;
    }
    if (const Json* prefix = file.Find("prefix")) {
        Prefix = prefix->AsString();
    }
    replaceOrAdd(Bones, file.Find("bones"));
    replaceOrAdd(Slots, file.Find("slots"));
    if (const Json* skins = file.Find("skins")) {
        for (const auto& [name, sheet] : skins->Members()) {
            Skins[name] = sheet.AsString();
        }
    }
    if (const Json* animations = file.Find("animations")) {
        for (const auto& [name, animation] : animations->Members()) {
            if (animation.IsNull()) {
                Animations.erase(name);
            } else {
                Animations[name] = &animation;
            }
        }
    }
}

void AllowOnly(const Json& object, std::initializer_list<std::string_view> names)
{
    for (const auto& [name, value] : object.Members()) {
        if (std::ranges::find(names, name) == names.end()) {
            value.Fail("unknown member");
        }
    }
}

} // namespace engine::detail
