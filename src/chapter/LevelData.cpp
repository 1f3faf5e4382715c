/*
 * Keeps all configurations in one shared Configs object, which the accessors reach through
 * loaded() so that the first use fills it. The wave override lives in the same object but bypasses
 * loaded(), so setting or asking for it reads none of the regular files, and a Reload leaves it in
 * place.
 */
#include "chapter/LevelData.h"

#include "chapter/ConfigFile.h"
#include "chapter/draft/LevelXpConfig.h"
#include "chapter/draft/SkillConfig.h"
#include "chapter/waves/WaveConfig.h"
#include "engine/core/Log.h"
#include "engine/core/Shared.h"
#include "foundation/C.h"

namespace chapter {

using engine::Log;

namespace {

struct Configs {
    bool loaded = false;
    WaveConfig defaultWaves;
    SkillCatalog skills;
    SkillConfig skillConfig;
    LevelXpConfig xp;
    std::optional<WaveConfig> waveOverride;
};

Configs& loaded()
{
    LevelData::EnsureLoaded();
    return engine::Shared<Configs>();
}

template <class T>
T load(std::string_view resource)
{
    // A missing file is logged and yields a default-constructed config, so callers get a usable
    // object in either case.
    T config;
    if (const auto json = FindConfigFile(resource)) {
        engine::FromJson(*json, config);
    } else {
        Log::Error("[LevelData] Config missing at Resources/{}", resource);
    }
    return config;
}

} // namespace

void LevelData::EnsureLoaded()
{
    auto& configs = engine::Shared<Configs>();
    if (configs.loaded) {
        return;
    }
    configs.defaultWaves = load<WaveConfig>(C::ResourcePaths::Wave20Config);
    configs.skills = load<SkillCatalog>(C::ResourcePaths::SkillDefinitions);
    // Qualified because inside this class the plain name means the accessor SkillConfig().
    configs.skillConfig = load<chapter::SkillConfig>(C::ResourcePaths::SkillConfig);
    configs.xp = load<LevelXpConfig>(C::ResourcePaths::LevelXpConfig);
    // Set last, so that an exception during loading leaves the flag off and the next access tries
    // again.
    configs.loaded = true;
}

// Assigns into the same objects, so whatever a run wrote into the skill configuration is replaced
// by the file's values.
void LevelData::Reload()
{
    engine::Shared<Configs>().loaded = false;
    EnsureLoaded();
}

const WaveConfig& LevelData::DefaultWaveConfig()
{
    return loaded().defaultWaves;
}

const SkillCatalog& LevelData::Skills()
{
    return loaded().skills;
}

SkillConfig& LevelData::SkillConfig()
{
    return loaded().skillConfig;
}

const LevelXpConfig& LevelData::Xp()
{
    return loaded().xp;
}

void LevelData::SetWaveConfigOverride(const std::vector<std::string>& resources)
{
    std::optional<WaveConfig>& waves = engine::Shared<Configs>().waveOverride;
    // An empty list, or one in which no resource exists, therefore removes an earlier override.
    waves.reset();
    for (const std::string& resource : resources) {
        if (const auto json = FindConfigFile(resource)) {
            engine::FromJson(*json, waves);
            // The file may parse to no value. The search ends there all the same, and no override
            // is set.
            if (waves) {
                Log::Info("[LevelData] Wave config OVERRIDE active from '{}' ({} waves)", resource,
                          waves->Waves.size());
            }
            return;
        }
    }
}

const WaveConfig* LevelData::WaveConfigOverride()
{
    const std::optional<WaveConfig>& waves = engine::Shared<Configs>().waveOverride;
    return waves ? &*waves : nullptr;
}

} // namespace chapter
