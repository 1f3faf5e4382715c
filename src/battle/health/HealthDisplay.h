#pragma once

#include "engine/core/Math.h"
#include "engine/scene/Component.h"
#include "foundation/pools/IPoolListener.h"

#include <cstddef>

namespace engine {
class Renderer;
class WorldText;
} // namespace engine

namespace battle {

class Health;

/// Writes a battle object's hit points, just in front of its body. Once the body is in sight, a number that would hang
/// over the side of the screen is drawn slid in.
class HealthDisplay final : public engine::Component, public foundation::IPoolListener {
public:
    /// One order is left between the body and its number, for what the body wears under the number.
    static constexpr int TextOrderOffset = 2;

    HealthDisplay(Health& health, engine::WorldText& text, engine::Renderer& body);

    /// Draws the number and shows it.
    void Init();
    /// For hit points that were set and not lost.
    void Refresh();
    void ShowText(bool active);
    /// Lifts the number over those of lower ranks at the same depth.
    void SetTieRank(int rank) { _tieRank = rank; }
    /// Where the ranking last listed it, which it checks before trusting.
    std::size_t ListedAt() const { return _listedAt; }
    void SetListedAt(std::size_t slot) { _listedAt = slot; }
    const engine::WorldText& Text() const { return _text; }

    void OnSpawn() override {}
    void OnRecycle() override { _tieRank = 0; }

private:
    void LateUpdate() override;
    void keepInSight();
    engine::Vec2 slideIntoSight() const;

    Health& _health;
    engine::WorldText& _text;
    engine::Renderer& _bodyRenderer;
    int _tieRank = 0;
    std::size_t _listedAt = 0;
    /// The number's draw offset, which nothing else sets.
    engine::Vec2 _slide{};
};

} // namespace battle
