#pragma once

#include "engine/scene/Component.h"
#include "kit/Place.h"

namespace engine::ui {
class Image;
class Text;
} // namespace engine::ui

namespace classic {

struct EnemyKind;

/// The card of one enemy: its figure, name, level and habits, or its silhouette and the score that unlocks it.
class ItemEnemyTutorial final : public engine::Component {
public:
    struct Layout {
        engine::ui::Image& imgBackground;
        engine::Object& objectUnlock;
        engine::Object& parentEnemies;
        engine::ui::Text& txtNameEnemy;
        engine::ui::Text& txtDescriptionEnemy;
        engine::Object& objectLock;
        engine::ui::Image& imgEnemyLock;
        engine::ui::Text& txtScoreUnlock;
    };

    static ItemEnemyTutorial& Build(kit::Parent list);

    explicit ItemEnemyTutorial(const Layout& layout) : _layout(layout) {}

    void SetDataItemUnlocked(const EnemyKind& kind);
    void SetDataItemLocked(int score, const EnemyKind& kind);

private:
    void showFace(bool unlocked) const;

    Layout _layout;
    engine::Object* _objectEnemy = nullptr;
};

} // namespace classic
