#pragma once

#include <string>

/// The steps by which every boot brings the profile up to date, in their order. Each may run any number of times.
namespace app::ProfileSeeding {

/// What a new player begins with. The character, shuriken and katana must be free in their catalogues.
struct StartingKit {
    int Coin = 100;
    std::string DefaultCharacterId = "chr001";
    std::string DefaultShurikenId = "srk001";
    std::string DefaultKatanaId = "ktn001";
    std::string DefaultBackgroundId = "bg000";
};

/// Notes whether this is the first boot of an installation that an older version left behind.
void MarkOldInstallation(bool isFirstLaunch);
/// Grants and equips what is missing of the kit, and converts an older version's items and levels. Throws
/// `engine::InvalidOperation` when the catalogues cannot supply the kit.
void InitSuperProfile(const StartingKit& kit = {});

/// These two come after the first launch has been tracked, which is what tells a new player from an old one.
void GrantEarnedBackgrounds();
void SkipHubTutorialsForOldPlayer();

} // namespace app::ProfileSeeding
