#pragma once

#include "engine/animation/RigPose.h"
#include "engine/animation/RigTrack.h"
#include "engine/core/Time.h"
#include "engine/render/Picture.h"
#include "engine/render/Renderer.h"

#include <array>

namespace engine {

/// The outline and flash of a struck figure. The slot "shadow" stays out of it.
struct RigGlow {
    Color color = White;
    /// Of the soft outline, in art units.
    float width = 12.0f;
    float intensity = 1.5f;
    /// From 0, a haze, to 1, a hard edge.
    float sharpness = 0.6f;
};

/// A cut-out figure (docs/art.md) on the field or below a canvas: `object.Add<Rig>({.name = "enemies/uni"})`.
///
/// Time and completions advance while the component is active, seen or not; the pose is only worked out when it is
/// drawn or asked for, and then only if the tracks have moved or something was set since. Track 1 is laid over track 0.
/// A name that the rig lacks throws `InvalidOperation` and changes nothing. Colour, alpha and sorting are the
/// `Renderer`'s.
class Rig final : public Renderer {
public:
    static constexpr int TrackCount = 2;

    struct Options {
        /// Empty for a rig that shows nothing until `Load`.
        std::string_view name;
        std::string_view skin;
        /// Loops on track 0 from the start.
        std::string_view animation;
        Clock clock = Clock::Game;
        int layer = 0;
        int order = 0;
    };

    explicit Rig(Options options);
    ~Rig() override;

    /// Has a rig's pictures rasterised ahead of play. One that glows or takes a dark tint also needs silhouettes.
    static void Preload(std::string_view name, Picture::Variants variants = Picture::Variants::Plain,
                        std::string_view skin = {});
    /// The same at `scale` canvas pixels to an art unit, for a figure that a screen or a wave draws larger than the
    /// field does.
    static void PreloadAt(std::string_view name, float scale, Picture::Variants variants = Picture::Variants::Plain,
                          std::string_view skin = {});

    /// Becomes another rig, at rest and without a skin.
    void Load(std::string_view name);
    const RigData& Data() const { return *_data; }
    /// For a new life from a pool: no animation, slot changes, flip, dark tint or glow; white, at speed 1. The skin
    /// and the subscriptions stay.
    void Reset();

    // Animation

    bool HasAnimation(std::string_view animation) const { return _data->animations.contains(animation); }
    float Duration(std::string_view animation) const { return _data->Animation(animation).duration; }
    /// Replaces what plays and is queued on the track: `Play("hit").OnComplete.Subscribe(this, &Foe::idle)`, or
    /// `co_await rig.Play("hit").Finished()`. A loop is faded into from what was showing.
    RigEntry& Play(std::string_view animation, Loop loop = Loop::No, int track = 0);
    /// Plays after the track's last entry: at its next completion or, with a delay, that long after its start.
    RigEntry& Queue(std::string_view animation, Loop loop = Loop::No, int track = 0, float delay = 0.0f);
    /// Queues a return to the rest pose.
    void QueueRest(int track = 0);
    /// Null on an empty track. An entry that is over stays current.
    RigEntry* Current(int track = 0) const { return _tracks.at(track).Current(); }
    /// That animation is the track's current one and is not over.
    bool IsPlaying(std::string_view animation, int track = 0) const;
    /// Drops all entries without completing them. The figure keeps its pose.
    void ClearTracks();

    float Speed() const { return _speed; }
    void SetSpeed(float speed) { _speed = std::max(0.0f, speed); }
    void SetClock(Clock clock) { _clock = clock; }
    /// Moves on by hand. A newly set animation shows its first pose without this.
    void Advance(float seconds);

    // Looks

    bool HasSkin(std::string_view skin) const { return _data->skins.contains(skin); }
    const std::string& Skin() const { return _skin; }
    /// Takes a fresh copy of a skin; the empty name is the rig's own sheet.
    void SetSkin(std::string_view skin);
    /// Adds to this instance's skin what another rig's skin has for the slots of the same names. False, and no
    /// change, when that rig has no such skin.
    bool AddSkinFrom(std::string_view rig, std::string_view skin);

    bool HasSlot(std::string_view slot) const { return _data->FindSlot(slot).has_value(); }
    /// What the slot shows where no animation keys it: a part's id, a full picture name, or nothing for "".
    void SetAttachment(std::string_view slot, std::string_view attachment);
    /// What the slot shows now.
    Picture Attachment(std::string_view slot) const;
    /// Undoes `SetAttachment`.
    void SetSlotsToSetupPose();

    bool FlipX() const { return _flipX; }
    void SetFlipX(bool flip) { _flipX = flip; }
    /// Washes the figure with a colour that, unlike `SetColor`, also shows on its dark parts. Black is none.
    void SetDarkTint(Color tint) { _darkTint = tint; }
    Color DarkTint() const { return _darkTint; }
    void SetGlow(const RigGlow& glow) { _glow = glow; }
    /// From 0, no glow, to 1.
    void SetGlowPhase(float phase) { _glowPhase = Clamp01(phase); }
    float GlowPhase() const { return _glowPhase; }

    /// From a bone's own space to the rig's art units, flip included. Its origin is where the bone is.
    Affine BoneTransform(std::size_t bone) const;
    /// Local units to an art unit.
    float ArtScale() const;

    void Draw(DrawList& list, const DrawContext& context) override;
    void FetchForDraw() const override;

private:
    struct SlotChange {
        std::optional<Picture> picture;
    };

    /// A slot that shows a picture in the current pose, with all that drawing it reads, so that a figure is drawn
    /// from one list.
    struct ShownSlot {
        /// Of its bone, and its colour, as the pose has them.
        Affine placement;
        Color color;
        Vec2 offset{};
        Picture picture;
        std::uint16_t slot = 0;
        std::uint16_t bone = 0;
        bool isBody = false;
        bool additive = false;
    };

    struct KeyedAttachment {
        std::uint16_t slot = 0;
        std::uint32_t attachment = 0;

        bool operator==(const KeyedAttachment&) const = default;
    };

    void Animate() override;
    bool AnimateApart() override;
    void OnDisable() override;

    /// Brings `_shown` up to what the tracks show, if they have moved.
    void pose() const;
    /// What the tracks show now.
    std::array<RigTrack::PoseKey, TrackCount> keysOfPose() const;
    /// The whole pose for those keys, which holds until the calling thread poses another rig.
    const RigPose& poseFor(const std::array<RigTrack::PoseKey, TrackCount>& keys) const;
    /// Of one bone, as the pose has it.
    Affine placementOf(std::size_t bone) const;
    RigTrack& changeTrack(int track);
    void resetPose();
    /// Something besides the tracks' times has changed what the figure shows.
    void forgetPose();
    void findShownSlots(const RigPose& posed) const;
    /// The animations key the same attachments as when `_shown` was made.
    bool shownKeysHold(const RigPose& posed) const;
    /// Takes the placements and colours of the pose just worked out.
    void placeShownSlots(const RigPose& posed) const;
    Affine flip() const { return {.x = {_flipX ? -1.0f : 1.0f, 0.0f}}; }
    Picture pictureOf(const RigPose& posed, std::size_t slot) const;
    static Affine slotTransform(const ShownSlot& shown, const Affine& toCanvas);
    void drawOutline(DrawList& list, const Affine& toCanvas, float alpha) const;

    // What drawing and posing read comes first, on the lines that the walk of the field fetches ahead (after the
    // renderer's own), then what the animation's step reads, and the rest after it.
    const RigData* _data = nullptr;
    bool _flipX = false;
    /// The tracks may have moved since.
    mutable bool _poseStale = true;
    /// What the slots show has to be looked up again.
    mutable bool _shownStale = true;
    float _glowPhase = 0.0f;
    Color _darkTint = Black;
    /// The pose's slots that show something, back to front.
    mutable std::vector<ShownSlot> _shown;
    /// The attachments that the animations keyed when `_shown` was made.
    mutable std::vector<KeyedAttachment> _shownKeys;
    /// What the tracks showed when `_shown` was worked out; empty when it has to be worked out anew.
    mutable std::optional<std::array<RigTrack::PoseKey, TrackCount>> _posedFor;
    Clock _clock = Clock::Game;
    float _speed = 1.0f;
    std::array<RigTrack, TrackCount> _tracks;
    /// Read only while the figure glows.
    RigGlow _glow;

    std::string _skin;
    /// By attachment.
    std::vector<Picture> _pictures;
    std::vector<SlotChange> _slotChanges;

public:
    // Declared last, so that they lie after all that a frame reads.

    /// Any entry has completed (once a cycle for a loop), or passed a named event. The entry's own event comes first.
    Event<const RigEntry&> OnComplete;
    Event<std::string_view> OnEvent;
};

} // namespace engine
