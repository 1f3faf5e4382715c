#include "engine/animation/Rig.h"

#include "engine/animation/RigSkin.h"
#include "engine/core/Prefetch.h"
#include "engine/core/Shared.h"
#include "engine/core/WorkerPool.h"
#include "engine/render/Canvas.h"
#include "engine/scene/Object.h"

namespace engine {

namespace {

const RigAnimation RestAnimation;
const RigData NoRig{.bones = {{.name = "root"}}};

/// For each rig file, the pose worked out last and the keys it was worked out for, as far as the table tells the files
/// apart: the room where every pose is worked out, so that its lists stay in the cache from one figure to the next.
/// Crowds of one rig often play one animation in step (the coins that fly to the counter, the zones that slow
/// enemies); the next of them to be posed takes that pose as it is. Each thread that draws keeps a table of its own,
/// so that no thread reads a pose that another is working out.
class LastPosed {
public:
    struct Pose {
        const RigData* data = nullptr;
        std::array<RigTrack::PoseKey, Rig::TrackCount> keys{};
        RigPose pose;
    };

    Pose& Of(const RigData& data)
    {
        return _poses[reinterpret_cast<std::uintptr_t>(&data) / sizeof(RigData) % _poses.size()];
    }

private:
    std::array<Pose, 64> _poses{};
};

} // namespace

Rig::Rig(Options options) : Renderer(White, options.layer, options.order), _clock(options.clock)
{
    _data = options.name.empty() ? &NoRig : &RigData::Get(options.name);
    SetSkin(options.skin);
    SetSlotsToSetupPose();
    if (!options.animation.empty()) {
        Play(options.animation, Loop::Yes);
    }
}

Rig::~Rig() = default;

void Rig::Preload(std::string_view name, Picture::Variants variants, std::string_view skin)
{
    for (const Picture picture : detail::SkinPictures(RigData::Get(name), skin)) {
        if (picture) {
            Picture::Preload(picture.Name(), variants);
        }
    }
}

void Rig::PreloadAt(std::string_view name, float scale, Picture::Variants variants, std::string_view skin)
{
    for (const Picture picture : detail::SkinPictures(RigData::Get(name), skin)) {
        if (picture) {
            Picture::PreloadAt(picture.Name(), scale, variants);
        }
    }
}

void Rig::Load(std::string_view name)
{
    const RigData& data = name.empty() ? NoRig : RigData::Get(name);
    _pictures = detail::SkinPictures(data, {});
    _data = &data;
    _skin.clear();
    resetPose();
}

void Rig::Reset()
{
    resetPose();
    SetColor(White);
    _speed = 1.0f;
    _flipX = false;
    _darkTint = Black;
    _glowPhase = 0.0f;
}

RigEntry& Rig::Play(std::string_view animation, Loop loop, int track)
{
    return changeTrack(track).Play(_data->Animation(animation), loop);
}

RigEntry& Rig::Queue(std::string_view animation, Loop loop, int track, float delay)
{
    return changeTrack(track).Queue(_data->Animation(animation), loop, delay);
}

void Rig::QueueRest(int track)
{
    changeTrack(track).Queue(RestAnimation, Loop::No, 0.0f);
}

bool Rig::IsPlaying(std::string_view animation, int track) const
{
    const RigEntry* entry = Current(track);
    return entry && !entry->IsOver() && entry->Name() == animation;
}

void Rig::ClearTracks()
{
    for (int track = 0; track < TrackCount; ++track) {
        changeTrack(track).Clear();
    }
}

void Rig::Advance(float seconds)
{
    if (!(seconds > 0.0f)) {
        return;
    }
    for (RigTrack& track : _tracks) {
        if (!track.Advance(seconds, *this)) {
            break;
        }
    }
    _poseStale = true;
}

void Rig::SetSkin(std::string_view skin)
{
    _pictures = detail::SkinPictures(*_data, skin);
    _skin = skin;
    forgetPose();
}

bool Rig::AddSkinFrom(std::string_view rig, std::string_view skin)
{
    const RigData& donor = RigData::Get(rig);
    if (!donor.skins.contains(skin)) {
        return false;
    }
    const std::vector<Picture>& donated = detail::SkinPictures(donor, skin);
    const std::vector<std::string>& own = _data->attachments;
    for (const RigData::Slot& slot : donor.slots) {
        const auto place = std::ranges::find(own, slot.name);
        if (place != own.end() && slot.attachment != RigData::NoAttachment) {
            _pictures[place - own.begin()] = donated[slot.attachment];
        }
    }
    forgetPose();
    return true;
}

void Rig::SetAttachment(std::string_view slot, std::string_view attachment)
{
    _slotChanges[_data->SlotIndex(slot)].picture = detail::FindAttachment(*_data, _skin, attachment);
    forgetPose();
}

void Rig::SetSlotsToSetupPose()
{
    _slotChanges.assign(_data->slots.size(), {});
    forgetPose();
}

Affine Rig::BoneTransform(std::size_t bone) const
{
    const Affine toSheet{.origin = _data->bones.at(bone).at};
    return flip() * placementOf(bone) * toSheet;
}

Affine Rig::placementOf(std::size_t bone) const
{
    // A follower asks for one bone in the update, before the figure is drawn: that bone and its parents are posed
    // alone, and the whole pose is left to drawing, which shares it out among threads.
    const std::array<RigTrack::PoseKey, TrackCount> keys = keysOfPose();
    RigBoneChain chain;
    if (!chain.SetToRest(*_data, bone)) {
        return poseFor(keys).Placement(bone);
    }
    for (const RigTrack::PoseKey& key : keys) {
        RigTrack::ApplyTo(key, chain);
    }
    chain.Solve(*_data);
    return chain.Placement();
}

float Rig::ArtScale() const
{
    return GetObject().FindInParents<Canvas>() ? 1.0f : 1.0f / ArtUnitsPerWorldUnit;
}

void Rig::Animate()
{
    Advance(Time::Delta(_clock) * _speed);
}

bool Rig::AnimateApart()
{
    // Most frames of most rigs raise nothing: those steps are taken here, on any thread.
    const float seconds = Time::Delta(_clock) * _speed;
    if (!(seconds > 0.0f)) {
        return true;
    }
    if (!std::ranges::all_of(_tracks, [&](const RigTrack& track) { return track.IsQuietFor(seconds); })) {
        return false;
    }
    for (RigTrack& track : _tracks) {
        track.AdvanceQuietly(seconds);
    }
    _poseStale = true;
    return true;
}

void Rig::OnDisable()
{
    for (RigTrack& track : _tracks) {
        track.Cut();
    }
}

void Rig::pose() const
{
    if (!std::exchange(_poseStale, false)) {
        return;
    }
    // The list lies apart from the rig; it is fetched while the keys are read.
    PrefetchAll(_shown);
    const std::array<RigTrack::PoseKey, TrackCount> keys = keysOfPose();
    if (_posedFor != keys) {
        // A rig keeps its shown slots with those keys until it forgets them.
        const RigPose& posed = poseFor(keys);
        _posedFor = keys;
        findShownSlots(posed);
        placeShownSlots(posed);
    }
}

const RigPose& Rig::poseFor(const std::array<RigTrack::PoseKey, TrackCount>& keys) const
{
    // What the tracks read decides the pose. It is worked out in this thread's table, where the next rig of the same
    // file with the same keys finds it as it is; a rig itself keeps only what drawing reads, which spares the memory
    // a list of bones and one of slots for every figure.
    LastPosed::Pose& last = Shared<PerLane<LastPosed>>().Mine().Of(*_data);
    if (last.data != _data || last.keys != keys) {
        last.data = nullptr;
        last.pose.SetToRest(*_data);
        for (const RigTrack::PoseKey& key : keys) {
            RigTrack::ApplyTo(key, last.pose);
        }
        last.pose.Solve(*_data);
        last.data = _data;
        last.keys = keys;
    }
    return last.pose;
}

std::array<RigTrack::PoseKey, Rig::TrackCount> Rig::keysOfPose() const
{
    return {_tracks[0].KeyOfPose(_data->crossFade), _tracks[1].KeyOfPose(_data->crossFade)};
}

void Rig::findShownSlots(const RigPose& posed) const
{
    // What the slots show changes only with the attachments that the animations key, or when something is set by hand.
    if (!_shownStale && shownKeysHold(posed)) {
        return;
    }
    _shown.clear();
    for (std::size_t i = 0; i < _data->slots.size(); ++i) {
        if (const Picture picture = pictureOf(posed, i)) {
            const RigData::Slot& slot = _data->slots[i];
            _shown.push_back({.offset = slot.offset,
                              .picture = picture,
                              .slot = static_cast<std::uint16_t>(i),
                              .bone = static_cast<std::uint16_t>(slot.bone),
                              .isBody = slot.IsBody(),
                              .additive = slot.additive});
        }
    }
    _shownKeys.clear();
    for (const std::uint16_t slot : posed.KeyedSlots()) {
        _shownKeys.push_back({slot, *posed.SlotAt(slot).attachment});
    }
    _shownStale = false;
}

bool Rig::shownKeysHold(const RigPose& posed) const
{
    const std::vector<std::uint16_t>& keyed = posed.KeyedSlots();
    if (keyed.size() != _shownKeys.size()) {
        return false;
    }
    for (std::size_t i = 0; i < keyed.size(); ++i) {
        const KeyedAttachment now{keyed[i], *posed.SlotAt(keyed[i]).attachment};
        if (now != _shownKeys[i]) {
            return false;
        }
    }
    return true;
}

void Rig::placeShownSlots(const RigPose& posed) const
{
    for (ShownSlot& shown : _shown) {
        shown.placement = posed.Placement(shown.bone);
        shown.color = posed.SlotAt(shown.slot).color;
    }
}

void Rig::forgetPose()
{
    _poseStale = true;
    _posedFor.reset();
    _shownStale = true;
}

void Rig::resetPose()
{
    for (int track = 0; track < TrackCount; ++track) {
        changeTrack(track).Reset();
    }
    SetSlotsToSetupPose();
}

RigTrack& Rig::changeTrack(int track)
{
    forgetPose();
    return _tracks.at(track);
}

Picture Rig::Attachment(std::string_view slot) const
{
    const std::size_t index = _data->SlotIndex(slot);
    pose();
    const auto shown = std::ranges::find(_shown, index, &ShownSlot::slot);
    return shown != _shown.end() ? shown->picture : Picture{};
}

Picture Rig::pictureOf(const RigPose& posed, std::size_t slot) const
{
    if (const auto& keyed = posed.SlotAt(slot).attachment) {
        return _pictures[*keyed];
    }
    return _slotChanges[slot].picture.value_or(_pictures[_data->slots[slot].attachment]);
}

} // namespace engine
