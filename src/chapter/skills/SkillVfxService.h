#pragma once

#include "chapter/skills/SkillVfxConfig.h"
#include "engine/core/Math.h"
#include "engine/core/Ref.h"
#include "engine/core/TaskGroup.h"

#include <map>
#include <string_view>

namespace engine {
class Object;
}

namespace chapter {

/// Shows the skill effects' visuals, which it takes from the object pools. A key without a visual gives null.
class SkillVfxService {
public:
    /// `root` holds the visuals that follow nothing.
    SkillVfxService(const SkillVfxConfig& config, engine::Object& root);

    /// Logs every request.
    bool LogFires = false;

    /// A visual that goes by itself after its entry's duration.
    engine::Object* Play(std::string_view key, engine::Vec2 worldPos, engine::Object* follow = nullptr);
    /// One that stays until `Despawn`. Given a parent, it sits at the parent's origin.
    engine::Object* SpawnPersistent(std::string_view key, engine::Vec2 worldPos, engine::Object* parent = nullptr);
    /// Does nothing once the visual has been back in its pool.
    static void Despawn(const engine::Ref<engine::Object>& visual);

private:
    const SkillVfxConfig::VfxEntry* request(std::string_view key, std::string_view verb, engine::Vec2 worldPos) const;
    engine::Object& create(const SkillVfxConfig::VfxEntry& entry, engine::Vec2 worldPos, engine::Object* parent);

    std::map<std::string, SkillVfxConfig::VfxEntry, std::less<>> _byKey;
    engine::Object& _root;
    engine::TaskGroup _timers;
};

} // namespace chapter
