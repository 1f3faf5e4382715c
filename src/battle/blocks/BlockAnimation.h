#pragma once

#include "data/tables/BlockType.h"
#include "engine/core/Color.h"
#include "engine/core/Event.h"
#include "engine/scene/Component.h"

#include <string>

namespace engine {
class Rig;
}

namespace battle {

class Destroyer;
struct BlockKind;

/// Plays a block's idle, hit and farewell animations, whose names are the kind's prefix and a suffix. For a kind that
/// drives its own animations it only starts the idle one.
class BlockAnimation final : public engine::Component {
public:
    BlockAnimation(const BlockKind& kind, engine::Rig& rig, Destroyer& destroyer);

    /// After `Disappear` has destroyed the block.
    engine::Event<> OnDisappearComlete;

    /// Resets the rig. The dark tint stays, as a mover may have set it already.
    void Init();
    void Destroy();

    /// The entrance of a block made by a merge.
    void Appear();
    /// Destroys the block at the end of the animation of that ending.
    void Disappear(std::string_view ending = "disappear");
    /// Plays the prefix and `suffix` once, then idles again.
    void PlayOneShot(std::string_view suffix);
    void SetBaseDarkTint(engine::Color tint);

private:
    void onHit();
    void playDefault();
    void playOnce(const std::string& name);
    void destroyBlock();
    bool has(const std::string& name, std::string_view otherwise) const;
    void setPrefix(std::string prefix);

    const BlockKind& _kind;
    engine::Rig& _rig;
    Destroyer& _destroyer;
    std::string _prefix;
    /// Made with the prefix, as every hit and every life plays them.
    std::string _hitName;
    std::string _idleName;
    bool _isInitialised = false;
    bool _isDisappearing = false;
};

} // namespace battle
