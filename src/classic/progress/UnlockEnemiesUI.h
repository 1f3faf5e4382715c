#pragma once

#include "engine/scene/Component.h"
#include "kit/Place.h"

namespace engine::ui {
class Image;
class Text;
} // namespace engine::ui

namespace classic {

/// One marker of an unlock bar: an enemy, or its silhouette, above the score that unlocks it.
class UnlockEnemiesUI final : public engine::Component {
public:
    /// `type` is how many kinds must be unlocked for this one to be among them.
    static UnlockEnemiesUI& Build(kit::Parent parent, int type, const kit::Place& place = {});

    UnlockEnemiesUI(engine::ui::Image& image, engine::ui::Text& txtScore, int type);

    void SetupItem(int blockType, int level, bool isLock);

private:
    engine::ui::Image& _image;
    engine::ui::Text& _txtScore;
};

} // namespace classic
