#pragma once

#include "data/saves/GameData.h"
#include "engine/core/Callback.h"
#include "engine/scene/Component.h"

#include <memory>

namespace data {

template <class T>
class LocalPersistentService;

/// Holds the snapshot of the classic run, and writes it whenever the app is paused or quits.
class GameDataService final : public engine::Component {
public:
    /// Creates the service on a kept object of its own.
    static GameDataService& CreateIns();

    /// Reads the file at once.
    GameDataService();
    ~GameDataService() override;

    /// Fills the snapshot before `SaveGame` writes it. The run in progress sets this, and must clear it when it ends.
    engine::Callback<GameData&> OnSaving;

    bool HasSaved() const { return _data.HasSaved; }
    GameData& GetGameData() { return _data; }
    /// Marks the run as not worth resuming, and writes at once.
    void ClearGameData();
    void SaveGame();

private:
    void OnAppPause(bool paused) override;
    void OnAppQuit() override;

    std::unique_ptr<LocalPersistentService<GameData>> _localPersistentService;
    GameData& _data;
};

} // namespace data
