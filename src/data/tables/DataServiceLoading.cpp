/*
 * Reads the design tables from the resources into the members of `DataService`, as coroutines that
 * take one file after another. `Init` fills the common tables and, from the base folder, the four
 * that depend on the game mode. The two mode loaders then overwrite those four from a folder of
 * their own, and parade also reads its list of levels. A failed read leaves the coroutine as an
 * exception, with the tables read before it already in place.
 */
#include "data/tables/DataService.h"
#include "data/tables/TableFile.h"
#include "data/tables/parade/FilesNameParade.h"
#include "engine/core/Error.h"
#include "engine/core/Resources.h"
#include "foundation/C.h"
#include "foundation/utils/StringHelper.h"

namespace data {

using namespace JsonObjectExtensions;
using engine::Task;
namespace Paths = C::ResourcePaths;

namespace {

std::string inFolder(std::string_view path, std::string_view folder)
{
    // The mode's tables share one path pattern: "a/{0}/b" with the folder "x" becomes "a/x/b".
    return foundation::StringHelper::ReplaceAll(path, "{0}", folder);
}

// Each file gets a frame of its own, which keeps the splash moving.

template <class Record>
Task<> load(std::string path, Record& record)
{
    // The coroutine is suspended here before it reads, so it takes `path` by value, while `record`
    // must outlive the wait. Callers await the load at once, which keeps their members and locals
    // alive.
    co_await engine::NextFrame();
    record = TableFile::ReadRecord<Record>(path);
}

template <class Row>
Task<> load(std::string path, std::vector<Row>& rows)
{
    co_await engine::NextFrame();
    rows = TableFile::ReadRows<Row>(path);
}

/// False too for a path that would leave the resources.
bool isResource(const std::string& path)
{
    // A path that the resources refuse counts as absent, so that the caller can report it in its
    // own words.
    try {
        return engine::Resources::Exists(path);
    } catch (const engine::ResourceError&) {
        return false;
    }
}

} // namespace

Task<> DataService::Init()
{
    const std::string_view base = C::GameConfig::PathLoadDataBase;
    co_await load(Paths::Characters, _characters);
    co_await load(Paths::Shurikens, _shurikens);
    co_await load(Paths::Katanas, _katanas);
    co_await load(Paths::ShopItems, _shopItems);
    co_await load(inFolder(Paths::Levels, base), _timeline);
    co_await load(Paths::Enemies, _enemies);
    // The text and the end-game rewards are not read by `load`, since a callback spreads their
    // JSON over members by hand. They therefore wait for their frame explicitly.
    co_await engine::NextFrame();
    TableFile::Read(Paths::Text, [this](const JsonValue& json) { readText(json); });
    co_await load(Paths::LocalNotifications, _localNotificationsData);
    co_await load(Paths::PowerUps, _powerUps);
    co_await load(Paths::Background, _backgrounds);
    co_await load(Paths::CoinBags, _coinBags);
    co_await load(Paths::StartupQuest, _startupQuestPackage);
    co_await load(Paths::RewardMilestone, _rewardMilestone);
    co_await load(inFolder(Paths::BlockConfig, base), _blockConfig);
    co_await load(Paths::RewardBoxConfig, _rewardBoxConfig);
    co_await load(inFolder(Paths::BlockInvisibleConfig, base), _blockInvisibleConfig);
    co_await load(inFolder(Paths::PowerUpConfig, base), _powerUpConfig);
    co_await load(Paths::LoadingContent, _loadingContent);
    co_await load(Paths::StaminaConfig, _staminaConfig);
    co_await engine::NextFrame();
    TableFile::Read(Paths::EndGameReward, [this](const JsonValue& json) { readEndGameRewards(json); });
    co_await load(Paths::DailyReward, _dailyRewards);
    co_await engine::EndOfFrame();
}

Task<> DataService::InitGameModeX2Speed()
{
    co_await loadGameMode(C::GameConfig::PathLoadDataSpeedX2);
    co_await engine::EndOfFrame();
}

Task<> DataService::InitGameModeParade()
{
    co_await loadGameMode(C::GameConfig::PathLoadDataParade);
    // The list is read first, then each level it names, in the list's order. The check spells out
    // the ".json" ending, which the path given to `load` leaves out.
    FilesNameParade listed;
    co_await load(Paths::FilesNameParade, listed);
    for (const std::string& name : listed.FilesName) {
        // A damaged list may name anything, of any length; the error names the list, and the level only so far.
        if (!isResource(Paths::ParadeEnemies + name + ".json")) {
            constexpr std::size_t Longest = 120;
            // The name is cut to its first 120 characters, so a damaged list cannot swell the
            // message.
            throw engine::ResourceError(fmt::format("{} names the parade level '{}', which is missing",
                                                    Paths::FilesNameParade, std::string_view(name).substr(0, Longest)));
        }
        data::ParadeEnemies level;
        co_await load(Paths::ParadeEnemies + name, level);
        // Set after the load, because `load` assigns the whole record and would wipe a name set
        // earlier.
        level.FileNameLevel = name;
        _paradeEnemies.push_back(std::move(level));
    }
    co_await engine::EndOfFrame();
}

// `folder` is taken by value because it is used again after each suspension, when a caller's
// temporary could be gone.
Task<> DataService::loadGameMode(std::string folder)
{
    co_await load(inFolder(Paths::BlockConfig, folder), _blockConfig);
    co_await load(inFolder(Paths::BlockInvisibleConfig, folder), _blockInvisibleConfig);
    co_await load(inFolder(Paths::Levels, folder), _timeline);
    co_await load(inFolder(Paths::PowerUpConfig, folder), _powerUpConfig);
}

void DataService::readText(const JsonValue& json)
{
    const JsonValue::Map* english = json["en"].AsMap();
    if (!english) {
        ThrowMissing("en");
    }
    for (const auto& [key, text] : *english) {
        // Texts are entered key by key, so a key that is already in the table takes the new text
        // and the others stay.
        _text[key] = text.Text();
    }
}

void DataService::readEndGameRewards(const JsonValue& json)
{
    // The list comes first: if it is missing or bad, the exception leaves the three counts as they
    // were.
    _endGameRewards = RequiredList<EndGameRewardData>(json, "list");
    _totalGameOver = parseJsonInt(json, "total_game");
    _totalGameOverHaveReward = parseJsonInt(json, "game_have_reward");
    _countDownTimeEndGameReward = parseJsonInt(json, "countdown");
}

} // namespace data
