/*
 * Builds a marker from a picture and a label, and fills both through SetupItem. The constructor
 * shows level 0 and locks the marker while fewer kinds than its type are unlocked; later calls can
 * change type, level and lock.
 */
#include "classic/progress/UnlockEnemiesUI.h"

#include "classic/progress/EnemyKinds.h"
#include "data/profile/ProfileService.h"
#include "data/tables/DataService.h"
#include "foundation/C.h"
#include "foundation/G.h"
#include "kit/Kit.h"

namespace classic {

namespace {

constexpr int FirstType = 1;
constexpr int LastType = 6;

} // namespace

UnlockEnemiesUI& UnlockEnemiesUI::Build(kit::Parent parent, int type, const kit::Place& place)
{
    auto& marker = kit::Box(parent, place.Or("UnlockMarker", {150, 170}));
    auto& image = kit::Icon(marker, "", 130, {.anchor = kit::Top});
    auto& score = kit::Label(marker, "", kit::Caption.Sized(34), {.anchor = kit::Bottom, .size = {kit::Full, 44}});
    return marker.Add<UnlockEnemiesUI>(image, score, type);
}

UnlockEnemiesUI::UnlockEnemiesUI(engine::ui::Image& image, engine::ui::Text& txtScore, int type)
    : _image(image), _txtScore(txtScore)
{
    SetupItem(type, 0, G::ProfileService().GetCurrentBlockTypeUnlocked() < type);
}

void UnlockEnemiesUI::SetupItem(int blockType, int level, bool isLock)
{
    // A type outside 1 to 6 falls back to FirstType, which keeps the lookups below between 1 and 6
    // for scores and 2 and 7 for kinds.
    const auto type = static_cast<std::size_t>(blockType >= FirstType && blockType <= LastType ? blockType : FirstType);
    const int score = G::DataService().BlockConfig().ScoreToUnlockNewBlock.at(type);
    _image.SetPicture(EnemyKinds().at(type + 1).Figure());
    _image.SetColor(isLock ? LockedEnemyTint : engine::White);
    // Level 0 shows the bare score. Level 2 adds two BenchMarks to it and reads "-Lv.3", since
    // levels are shown from 1.
    _txtScore.SetText(level <= 0 ? std::to_string(score)
                                 : fmt::format("{}-Lv.{}", score + level * C::GameConfig::BenchMark, level + 1));
}

} // namespace classic
