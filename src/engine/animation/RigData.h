#pragma once

#include "engine/animation/Curve.h"
#include "engine/core/Color.h"

#include <map>
#include <optional>
#include <string>

namespace engine {

class Json;

/// The timelines of one animation. Bones, slots and attachments are indexes into the rig's lists.
struct RigAnimation {
    struct BoneKeys {
        std::size_t bone = 0;
        Curve<Vec2> move;
        Curve<float> rotate;
        Curve<Vec2> scale;
    };
    struct SlotKeys {
        std::size_t slot = 0;
        Curve<std::size_t> attachment;
        Curve<Color> color;
        Curve<float> alpha;
    };
    struct Cue {
        float time = 0.0f;
        std::string name;
    };

    std::string name;
    float duration = 0.0f;
    std::vector<BoneKeys> bones;
    std::vector<SlotKeys> slots;
    std::vector<Cue> events;
};

/// A rig file (docs/art.md) with its inheritance resolved, shared by all its instances. Lengths are still art units,
/// but y is up and angles are anticlockwise, as everywhere else in the engine.
struct RigData {
    struct Bone {
        std::string name;
        std::size_t parent = 0;
        Vec2 at{};
    };
    struct Slot {
        std::string name;
        std::size_t bone = 0;
        std::size_t attachment = NoAttachment;
        Color color;
        Vec2 offset{};
        bool additive = false;
        bool isShadow = false;

        /// Part of the figure itself, and neither its shadow nor a light.
        bool IsBody() const { return !isShadow && !additive; }
    };

    static constexpr std::size_t NoAttachment = 0;
    static constexpr float DefaultCrossFade = 0.1f;

    /// Loads "rigs/<name>.json" on first use. Throws a `ResourceError` that names the file and the member at fault.
    static const RigData& Get(std::string_view name);
    static RigData Parse(std::string name, const Json& file);

    std::optional<std::size_t> FindBone(std::string_view bone) const;
    std::optional<std::size_t> FindSlot(std::string_view slot) const;
    /// These throw `InvalidOperation` for an unknown name.
    std::size_t BoneIndex(std::string_view bone) const;
    std::size_t SlotIndex(std::string_view slot) const;
    const RigAnimation& Animation(std::string_view animation) const;
    /// The empty name stands for the rig's own sheet.
    const std::string& SheetOf(std::string_view skin) const;

    std::string name;
    std::string art;
    float crossFade = DefaultCrossFade;
    /// Parents come first; the first is the root.
    std::vector<Bone> bones;
    /// Back to front.
    std::vector<Slot> slots;
    /// Every part id and picture name that a slot can show, after the empty name of `NoAttachment`.
    std::vector<std::string> attachments{""};
    std::map<std::string, std::string, std::less<>> skins;
    std::map<std::string, RigAnimation, std::less<>> animations;
};

} // namespace engine
