/*
 * Brings the player's profile up to date at each boot, using numbers in the preferences to
 * remember which one-time steps are behind it. MarkOldInstallation() writes the mark that
 * InitSuperProfile() reads, so it must run first; the last two functions follow once the launch
 * has been tracked.
 */
#include "app/ProfileSeeding.h"

#include "data/profile/ProfileService.h"
#include "data/tables/DataService.h"
#include "foundation/C.h"
#include "foundation/G.h"
#include "platform/Preferences.h"

namespace app::ProfileSeeding {

namespace {

namespace Keys = C::PlayerPrefKeys;
using data::ProfileService;
using platform::Preferences;

// A preference that was never written reads as 0, which is neither of these two.
constexpr int CompensationDue = 1;
constexpr int CompensationDone = 2;
constexpr int TutorialDone = 2;
/// The best scores that had to be beaten for the two backgrounds.
constexpr int FirstBackgroundScore = 320;
constexpr int SecondBackgroundScore = 1490;

// Takes the adding method as a parameter, so that one loop serves characters, katanas and
// shurikens alike.
template <class Item>
void grantFreeItems(const std::vector<Item>& catalogue, bool (ProfileService::*add)(std::string_view))
{
    for (const Item& item : catalogue) {
        if (item.Price == 0) {
            (G::ProfileService().*add)(item.Id);
        }
    }
}

void require(bool isOwned, const char* problem)
{
    if (!isOwned) {
        throw engine::InvalidOperation(problem);
    }
}

/// An older version numbered its katanas "tkn001" and up, in the catalogue's order; the last one is newer than that.
void convertOldKatanaIds(ProfileService& profile)
{
    const std::vector<data::Katana>& katanas = G::DataService().Katanas();
    // Written as i + 1 < size so that an empty catalogue gives no rounds; size() - 1 would wrap
    // around. The id "tkn001" becomes that of the first katana in the catalogue.
    for (std::size_t i = 0; i + 1 < katanas.size(); ++i) {
        const std::string oldId = "tkn00" + std::to_string(i + 1);
        if (!profile.HasKatana(oldId)) {
            continue;
        }
        profile.AddKatana(katanas[i].Id);
        if (profile.GetOldCurrentKatanaId() == oldId) {
            profile.SetCurrentKatana(katanas[i].Id);
        }
        profile.RemoveKanata(oldId);
    }
}

} // namespace

void MarkOldInstallation(bool isFirstLaunch)
{
    // An old installation reads 0 on its first boot here and becomes due; on the next it reads 1
    // and becomes done. The conversion thus belongs to a single boot, and a new player never gets
    // it.
    const bool settled = isFirstLaunch || Preferences::GetInt(Keys::IsCompensateOldUser) > 0;
    Preferences::SetInt(Keys::IsCompensateOldUser, settled ? CompensationDone : CompensationDue);
}

void InitSuperProfile(const StartingKit& kit)
{
    ProfileService& profile = G::ProfileService();
    const data::DataService& tables = G::DataService();

    if (!profile.HasCharacter(kit.DefaultCharacterId)) {
        grantFreeItems(tables.Characters(), &ProfileService::AddCharacter);
        require(profile.HasCharacter(kit.DefaultCharacterId), "Default Character Not Found");
        profile.SetCurrentCharacter(kit.DefaultCharacterId);
        // Coins come only along with the missing default character, so a player who has merely
        // spent everything gets none.
        if (profile.Coin() == 0) {
            profile.AddCoin(kit.Coin);
        }
    }
    // Goes before the katana check below: a player who now owns the default under its new id keeps
    // the katana in use.
    if (Preferences::GetInt(Keys::IsCompensateOldUser) == CompensationDue) {
        convertOldKatanaIds(profile);
    }
    if (!profile.HasKatana(kit.DefaultKatanaId)) {
        grantFreeItems(tables.Katanas(), &ProfileService::AddKatana);
        require(profile.HasKatana(kit.DefaultKatanaId), "Default Katana Not Found");
        profile.SetCurrentKatana(kit.DefaultKatanaId);
    }
    if (!profile.HasShuriken(kit.DefaultShurikenId)) {
        grantFreeItems(tables.Shurikens(), &ProfileService::AddShuriken);
        require(profile.HasShuriken(kit.DefaultShurikenId), "Default Shuriken Not Found");
        profile.SetCurrentShuriken(kit.DefaultShurikenId);
    }
    if (profile.AddBackground(kit.DefaultBackgroundId)) {
        profile.SetCurrentBackground(kit.DefaultBackgroundId);
    }

    profile.ConvertLevelPowerupFromOldSystemToNewSystemUpgrade();
    profile.ConvertLevelKatanaFromOldSystemToNewSystemUpgrade();
}

void GrantEarnedBackgrounds()
{
    ProfileService& profile = G::ProfileService();
    const bool isDue = Preferences::GetInt(Keys::SkipBackgroundTutorial) == 0;
    Preferences::SetInt(Keys::SkipBackgroundTutorial, 1);
    // Both limits must be exceeded: 320 earns nothing, 321 the first background, 1491 both. The
    // flag is set above whatever the score, so a low score is not looked at again on a later boot.
    if (!isDue || profile.BestScore() <= FirstBackgroundScore) {
        return;
    }
    Preferences::SetInt(Keys::BackgroundTutorial, TutorialDone);
    profile.AddBackground("bg001");
    if (profile.BestScore() > SecondBackgroundScore) {
        profile.AddBackground("bg003");
    }
    // The guard is on disk already; a crash before a delayed save would lose the grant for good.
    profile.SaveNow();
}

void SkipHubTutorialsForOldPlayer()
{
    if (G::ProfileService().IsUpdateUser()) {
        return;
    }
    for (const char* key : {Keys::CharacterTutorial, Keys::KatanaTutorial, Keys::PowerUpTutorial, Keys::SurikenTutorial,
                            Keys::QuestTutorial, Keys::FirstQuestComplete}) {
        Preferences::SetInt(key, TutorialDone);
    }
    Preferences::SetInt(Keys::IsShowHandClaim, 1);
}

} // namespace app::ProfileSeeding
