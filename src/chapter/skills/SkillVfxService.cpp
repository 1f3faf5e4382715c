/*
 * Finds an entry by its key, clones the prefab and sets the clone's place, rotation and scale.
 * `Play` and `SpawnPersistent` both go through `request` and then `create`. They differ in what
 * ends the visual: `Play` starts a timer in `_timers`, while a persistent one stays until somebody
 * passes it to `Despawn`.
 */
#include "chapter/skills/SkillVfxService.h"

#include "engine/core/Log.h"
#include "engine/scene/Object.h"
#include "foundation/pools/Assets.h"

namespace chapter {

using engine::Object;
using engine::Ref;
using engine::Vec2;

namespace {

float orOne(float value)
{
    // NaN fails the comparison as well, and so gives 1.
    return value > 0.0f ? value : 1.0f;
}

} // namespace

SkillVfxService::SkillVfxService(const SkillVfxConfig& config, Object& root) : _root(root)
{
    for (const SkillVfxConfig::VfxEntry& entry : config.Entries) {
        if (!entry.SkillIdOrKey.empty()) {
            // The first entry of a key wins: `try_emplace` leaves it as it is when the key comes
            // again.
            _byKey.try_emplace(entry.SkillIdOrKey, entry);
        }
    }
}

Object* SkillVfxService::Play(std::string_view key, Vec2 worldPos, Object* follow)
{
    const SkillVfxConfig::VfxEntry* entry = request(key, "FIRED", worldPos);
    if (!entry) {
        return nullptr;
    }
    Object& visual = create(*entry, worldPos, follow);
    // The timer keeps a `Ref`, not the bare pointer, so `Despawn` can tell if the visual has gone
    // before its time was up.
    _timers.Start(engine::After(orOne(entry->Duration), [shown = Ref(visual)] { Despawn(shown); }));
    return &visual;
}

Object* SkillVfxService::SpawnPersistent(std::string_view key, Vec2 worldPos, Object* parent)
{
    const SkillVfxConfig::VfxEntry* entry = request(key, "SPAWN persistent", worldPos);
    return entry ? &create(*entry, parent ? parent->Position() : worldPos, parent) : nullptr;
}

void SkillVfxService::Despawn(const Ref<Object>& visual)
{
    if (visual.Live() && !visual->IsBeingDestroyed()) {
        foundation::Assets::Destroy(*visual);
    }
}

const SkillVfxConfig::VfxEntry* SkillVfxService::request(std::string_view key, std::string_view verb,
                                                         Vec2 worldPos) const
{
    const auto found = _byKey.find(key);
    // An entry without a prefab counts as no visual, just like an unknown key.
    const bool usable = found != _byKey.end() && found->second.Prefab;
    if (LogFires && !key.empty()) {
        engine::Log::Info("[SkillVfx] '{}' {} @({:.2f}, {:.2f}, 0.00)  vfxPrefab={}", key, verb, worldPos.x, worldPos.y,
                          engine::BoolText(usable));
    }
    return usable ? &found->second : nullptr;
}

Object& SkillVfxService::create(const SkillVfxConfig::VfxEntry& entry, Vec2 worldPos, Object* parent)
{
    Object& visual = foundation::Assets::Clone(entry.Prefab, parent ? parent : &_root);
    visual.SetPosition(worldPos);
    visual.SetLocalRotation(0.0f);
    visual.SetLocalScale(orOne(entry.Scale));
    return visual;
}

} // namespace chapter
