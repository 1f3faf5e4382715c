/*
 * Turns a rig's JSON into a `RigData` whose parts refer to one another by index. Bones are read
 * first, then slots, then animations, since each step looks up names that the earlier ones stored.
 * An animation that is like another starts as a full copy of it and then replaces what its own
 * JSON gives. Sheet coordinates are turned to y-up while reading, so nothing has to be converted
 * afterwards.
 */
#include "engine/animation/RigData.h"
#include "engine/animation/RigSource.h"

namespace engine {

namespace {

using detail::AllowOnly;

constexpr std::string_view ShadowSlot = "shadow";

// Takes the values as they are, without turning y; scales use it directly because a scale has no
// up or down.
Vec2 readPair(const Json& list, std::size_t first)
{
    return {list.At(first).AsFloat(), list.At(first + 1).AsFloat()};
}

/// From the sheet's y-down coordinates.
Vec2 readPoint(const Json& list, std::size_t first = 0)
{
    // A point [3, 5] in the file becomes (3, -5).
    return readPair(list, first) * Vec2{1.0f, -1.0f};
}

// `where` is the JSON value that the error is reported against. The dereference at the end relies
// on `Fail` not returning.
template <class T>
T required(const std::optional<T>& value, const Json& where, std::string_view problem)
{
    if (!value) {
        where.Fail(problem);
    }
    return *value;
}

Color readColor(const Json& text)
{
    return required(Color::Parse(text.AsString()), text, "expected a colour");
}

/// Replaces `curve` by the timeline of that name, if there is one. Its keys have `width` values each.
template <class T, class Read>
void readCurve(Curve<T>& curve, const Json& timelines, std::string_view name, std::size_t width, Read readValue)
{
    // A timeline that is absent leaves the curve alone, which is how an inherited one is kept.
    const Json* timeline = timelines.Find(name);
    if (!timeline) {
        return;
    }
    // Keys are replaced as a whole, never merged with inherited ones, so an empty list removes an
    // inherited timeline.
    curve.clear();
    for (const Json& json : timeline->Items()) {
        CurveKey<T> key{.time = json.At(0).AsFloat(), .value = readValue(json)};
        // A key is its time, `width` values and perhaps an ease. With width 2, a key of four items
        // has its ease at index 3, and one of three items keeps the default.
        if (json.Items().size() > width + 1) {
            const Json& ease = json.At(width + 1);
            key.ease = required(ParseEase(ease.AsString()), ease, "no such ease");
        }
        // Keys must be in time order already. Equal times pass and keep the order of the file.
        if (!curve.empty() && key.time < curve.back().time) {
            json.Fail("comes before the previous key");
        }
        curve.push_back(key);
    }
}

// Finds the entry for this bone or slot, or appends one, so that an animation changes the entry it
// inherited instead of adding a second for the same subject. The reference holds only until the
// next append to the list.
template <class Keys>
Keys& keysFor(std::vector<Keys>& all, std::size_t Keys::*subject, std::size_t index)
{
    if (const auto found = std::ranges::find(all, index, subject); found != all.end()) {
        return *found;
    }
    all.emplace_back().*subject = index;
    return all.back();
}

class RigParser {
public:
    RigParser(RigData& rig, const Json& file) : _rig(rig), _source(file) {}

    void Parse()
    {
        _rig.art = _source.Art->AsString();
        _rig.skins = _source.Skins;
        if (_source.CrossFade) {
            _rig.crossFade = _source.CrossFade->AsFloat();
        }
        // The root takes index 0 and is its own parent, so whoever walks up the parents must stop
        // there.
        _rig.bones.push_back({.name = "root"});
        for (const Json* bone : _source.Bones) {
            readBone(*bone);
        }
        for (const Json* slot : _source.Slots) {
            readSlot(*slot);
        }
        // Every animation is read afresh from the source, so it may be like one that comes later.
        for (const auto& [name, json] : _source.Animations) {
            RigAnimation animation = readAnimation(*json, 0);
            const Json* prefixed = json->Find("prefixed");
            // Without the member the prefix applies: "idle" under a prefix "big_" is stored as
            // "big_idle". The names in "like" are looked up without this step.
            animation.name = !prefixed || prefixed->AsBool() ? _source.Prefix + name : name;
            _rig.animations[animation.name] = animation;
        }
    }

private:
    std::size_t boneOrRoot(const Json* name) const
    {
        // Only bones already stored can be found, so a parent has to be listed before its
        // children.
        return name ? required(_rig.FindBone(name->AsString()), *name, "no such bone") : 0;
    }

    std::size_t attachment(const Json& name)
    {
        if (name.IsNull()) {
            return RigData::NoAttachment;
        }
        // The list starts with the empty name, so "" gives index 0 just as null does, and the
        // first new name gets 1. Names that recur share one index.
        const std::size_t index = std::ranges::find(_rig.attachments, name.AsString()) - _rig.attachments.begin();
        if (index == _rig.attachments.size()) {
            _rig.attachments.push_back(name.AsString());
        }
        return index;
    }

    void readBone(const Json& json)
    {
        AllowOnly(json, {"name", "parent", "at"});
        const Json* at = json.Find("at");
        _rig.bones.push_back({.name = json.At("name").AsString(),
                              .parent = boneOrRoot(json.Find("parent")),
                              .at = at ? readPoint(*at) : Vec2{}});
    }

    void readSlot(const Json& json)
    {
        AllowOnly(json, {"name", "bone", "attachment", "color", "blend", "offset", "before"});
        const Json& name = json.At("name");
        // Absent and null differ: a slot without the member shows the attachment of its own name,
        // while null shows nothing.
        const Json* shown = json.Find("attachment");
        const Json* color = json.Find("color");
        const Json* offset = json.Find("offset");
        const Json* blend = json.Find("blend");
        // With any other value refused, the mere presence of "blend" can stand for additive below.
        if (blend && blend->AsString() != "add") {
            blend->Fail("expected \"add\"");
        }
        _rig.slots.push_back({.name = name.AsString(),
                              .bone = boneOrRoot(json.Find("bone")),
                              .attachment = attachment(shown ? *shown : name),
                              .color = color ? readColor(*color) : White,
                              .offset = offset ? readPoint(*offset) : Vec2{},
                              .additive = blend != nullptr,
                              .isShadow = name.AsString() == ShadowSlot});
    }

    RigAnimation readModel(const Json& like, std::size_t depth)
    {
        const auto model = _source.Animations.find(like.AsString());
        if (model == _source.Animations.end()) {
            like.Fail("no such animation");
        }
        // A chain without repeats can't be deeper than the number of animations. If two are like
        // each other, depths 0 to 2 pass and depth 3 fails, which ends the recursion.
        if (depth > _source.Animations.size()) {
            like.Fail("the animation is like itself");
        }
        return readAnimation(*model->second, depth + 1);
    }

    RigAnimation readAnimation(const Json& json, std::size_t depth)
    {
        AllowOnly(json, {"like", "prefixed", "duration", "bones", "slots", "events"});
        const Json* like = json.Find("like");
        RigAnimation animation = like ? readModel(*like, depth) : RigAnimation{};
        // The duration may be left out only when a model supplies it.
        if (!like || json.Find("duration")) {
            animation.duration = json.At("duration").AsFloat();
            if (animation.duration <= 0.0f) {
                json.At("duration").Fail("must be above 0");
            }
        }
        if (const Json* bones = json.Find("bones")) {
            for (const auto& [name, timelines] : bones->Members()) {
                const std::size_t bone = required(_rig.FindBone(name), timelines, "no such bone");
                readKeys(keysFor(animation.bones, &RigAnimation::BoneKeys::bone, bone), timelines);
            }
        }
        if (const Json* slots = json.Find("slots")) {
            for (const auto& [name, timelines] : slots->Members()) {
                const std::size_t slot = required(_rig.FindSlot(name), timelines, "no such slot");
                readKeys(keysFor(animation.slots, &RigAnimation::SlotKeys::slot, slot), timelines);
            }
        }
        if (const Json* events = json.Find("events")) {
            // Events are replaced as a whole, unlike bones and slots, whose timelines are replaced
            // one by one.
            animation.events.clear();
            for (const Json& event : events->Items()) {
                animation.events.push_back({event.At(0).AsFloat(), event.At(1).AsString()});
            }
            // `RigEntry::SetTime` searches the events by time and needs them sorted. The stable
            // sort keeps events of equal time in file order.
            std::ranges::stable_sort(animation.events, {}, &RigAnimation::Cue::time);
        }
        return animation;
    }

    void readKeys(RigAnimation::BoneKeys& keys, const Json& timelines)
    {
        AllowOnly(timelines, {"move", "rotate", "scale"});
        // Index 0 of a key is its time, so values start at 1.
        readCurve(keys.move, timelines, "move", 2, [](const Json& key) { return readPoint(key, 1); });
        // Turning y over reverses the sense of rotation, hence the sign: 30 in the file becomes
        // -30.
        readCurve(keys.rotate, timelines, "rotate", 1, [](const Json& key) { return -key.At(1).AsFloat(); });
        readCurve(keys.scale, timelines, "scale", 2, [](const Json& key) { return readPair(key, 1); });
    }

    void readKeys(RigAnimation::SlotKeys& keys, const Json& timelines)
    {
        AllowOnly(timelines, {"attachment", "color", "alpha"});
        // A key may name a picture that no slot has shown yet; looking it up adds it to the rig's
        // list.
        readCurve(keys.attachment, timelines, "attachment", 1, [&](const Json& key) { return attachment(key.At(1)); });
        readCurve(keys.color, timelines, "color", 1, [](const Json& key) { return readColor(key.At(1)); });
        readCurve(keys.alpha, timelines, "alpha", 1, [](const Json& key) { return key.At(1).AsFloat(); });
    }

    RigData& _rig;
    const detail::RigSource _source;
};

} // namespace

RigData RigData::Parse(std::string name, const Json& file)
{
    RigData rig{.name = std::move(name)};
    RigParser(rig, file).Parse();
    return rig;
}

} // namespace engine
