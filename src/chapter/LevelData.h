#pragma once

#include <string>
#include <vector>

namespace chapter {

struct LevelXpConfig;
struct SkillCatalog;
struct SkillConfig;
struct WaveConfig;

/// The chapter mode's configuration files, read once. Each accessor loads them if that has not happened yet.
class LevelData {
public:
    static void EnsureLoaded();
    static void Reload();

    /// The waves of a chapter that has none of its own.
    static const WaveConfig& DefaultWaveConfig();
    static const SkillCatalog& Skills();
    /// Not const, because each run writes its base bounce limit into it.
    static chapter::SkillConfig& SkillConfig();
    static const LevelXpConfig& Xp();

    /// For developers: the first of these resources that exists replaces the waves of every chapter.
    static void SetWaveConfigOverride(const std::vector<std::string>& resources);
    /// Null unless one is set.
    static const WaveConfig* WaveConfigOverride();
};

} // namespace chapter
