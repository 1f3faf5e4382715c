/*
 * Keeps one run's record in memory from construction on, and writes it back on pause, on quit or
 * on request. `_data` refers into the record that the persistent service owns, so what a caller
 * changes through `GetGameData` is what the next save writes.
 */
#include "data/saves/GameDataService.h"

#include "data/saves/LocalPersistentService.h"
#include "engine/scene/Object.h"
#include "foundation/C.h"

namespace data {

GameDataService& GameDataService::CreateIns()
{
    engine::Object& object = engine::Object::Create("GameDataService");
    object.KeepAcrossLoads();
    return object.Add<GameDataService>();
}

GameDataService::GameDataService()
    : _localPersistentService(std::make_unique<LocalPersistentService<GameData>>(C::FilePaths::GameData)),
      _data(_localPersistentService->Load())
{
}

GameDataService::~GameDataService() = default;

void GameDataService::ClearGameData()
{
    // Only the flag changes, and `OnSaving` is not called, so a run that is still hooked up cannot
    // fill the snapshot again here.
    _data.HasSaved = false;
    _localPersistentService->Save();
}

void GameDataService::SaveGame()
{
    OnSaving(_data);
    _localPersistentService->Save();
}

void GameDataService::OnAppPause(bool paused)
{
    if (paused) {
        SaveGame();
    }
}

void GameDataService::OnAppQuit()
{
    SaveGame();
}

} // namespace data
