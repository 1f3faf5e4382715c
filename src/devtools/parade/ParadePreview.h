#pragma once

#include "devtools/parade/ParadeFile.h"
#include "engine/scene/Component.h"

namespace devtools::parade {

/// The number of a spawn point of the ring.
class IdPointSpawn final : public engine::Component {
public:
    explicit IdPointSpawn(int id) : Id(id) {}
    int Id = 0;
};

/// A placed block's walk, for the preview: it goes out along the line from the centre through where it was set.
class Line final : public engine::Component {
public:
    engine::Vec3 defaultPosition{};

    void SetDefaultPosition();
    /// At `time`, 3 units a unit of time out from the default position.
    void CalNext(float time);

private:
    void OnStart() override { SetDefaultPosition(); }
};

/// A spawn point's preview clock: moving `Time` moves all of its blocks along their lines.
class ParentLine final : public engine::Component {
public:
    float Time = 0.0f;
    bool IsShowSettingInitPosition = false;

    void GenerateNewPosition();
    /// Follows a change of `Time`.
    void CalculatePosition();
    void ClearAllEnemies();
    /// Takes where the blocks stand now as their start, and the clock back to 0.
    void SetFinalPosition();

private:
    void OnStart() override;
    void Update() override { CalculatePosition(); }

    float _time = 0.0f;
    static constexpr float eps = 0.01f;
};

/// The kind of a placed block. A change of `Type` replaces the block with one of the new kind in the same place.
class BlockTypeSet final : public engine::Component {
public:
    explicit BlockTypeSet(BlockType type) : Type(type), _currentType(type) {}
    BlockType Type = BlockType::Salmon;

private:
    void Update() override;
    BlockType _currentType = BlockType::Salmon;
};

/// Detaches and destroys every child of the parent, the last first.
void DestroyChildren(engine::Object& parent);

} // namespace devtools::parade
