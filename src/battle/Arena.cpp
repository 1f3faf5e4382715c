/*
 * Assembles the battle field of a scene and owns its block pools. The constructor creates the
 * child objects and their components; OnCreate then adds the layout, the controllers and, last,
 * one pool for each block kind, sized by the mode. After that, blocks come from PoolOf and
 * shurikens from CreateBall, which puts them under the one parent that ShurikensInFlight counts.
 */
#include "battle/Arena.h"

#include "battle/Layers.h"
#include "battle/blocks/BlockHpSortingCoordinator.h"
#include "battle/blocks/BlockKinds.h"
#include "battle/blocks/BlockPool.h"
#include "battle/coins/Coin.h"
#include "battle/effects/EffectSpawner.h"
#include "battle/enemies/BlockCombine.h"
#include "battle/enemies/InkScreenOverlay.h"
#include "battle/enemies/SalmonMergeController.h"
#include "battle/field/FieldLayout.h"
#include "battle/shuriken/AimSupport.h"
#include "battle/shuriken/Ball.h"
#include "battle/shuriken/BallTemplate.h"
#include "battle/shuriken/ShurikenCrowd.h"
#include "battle/spawning/BlockSpawnerHolder.h"
#include "data/profile/ProfileService.h"
#include "engine/render/CanvasGroup.h"
#include "engine/render/Sprite.h"
#include "foundation/G.h"
#include "foundation/pools/Assets.h"

namespace battle {

using engine::Object;
using foundation::PoolSettings;

namespace {

constexpr const char* DefaultGround = "field/ground_garden";
/// Behind the coin counter.
constexpr engine::Vec2 CoinsFlyTo{4.2f, 11.0f};

constexpr PoolSettings TutorialPool{5, PoolSettings::Growth::Doubling};
constexpr PoolSettings EffectPoolOfRun{10};
constexpr PoolSettings CommonKindPool{5};
constexpr PoolSettings RareKindPool{1};
/// Beyond the kinds that the player has unlocked.
constexpr int CommonKinds = 5;

engine::Sprite& addGround(Object& root)
{
    // Null when no background is chosen, which falls back to the default picture.
    const data::Background* chosen = G::ProfileService().GetCurrentBackground();
    const std::string picture = chosen ? chosen->BackgroundImagePath : DefaultGround;
    return root.AddChild("Ground").Add<engine::Sprite>({.picture = picture, .layer = SortingLayer::Ground});
}

PoolSettings blockPoolSettings(Arena::Mode mode, int kindIndex)
{
    if (mode == Arena::Mode::Tutorial) {
        return TutorialPool;
    }
    // With 3 kinds unlocked, indices 0 to 7 are below 3 + 5 and get the larger pool; from 8 on a
    // kind gets the small one.
    const bool isCommon = kindIndex < G::ProfileService().GetCurrentBlockTypeUnlocked() + CommonKinds;
    return isCommon ? CommonKindPool : RareKindPool;
}

} // namespace

// Members are built in the order of their declaration, and later ones rely on earlier ones: the
// coins need the field, which needs the effects. The ring and the combiner get the arena while it
// is half built, so their constructors must not reach for members further down, such as the ink.
Arena::Arena(Mode mode)
    : _mode(mode),
      _ground(addGround(GetObject())),
      _shurikenRoot(GetObject().AddChild("Shurikens")),
      _effects(GetObject().AddChild("Effects").Add<EffectSpawner>(mode == Mode::Run ? EffectPoolOfRun : TutorialPool)),
      _bounceEffects(_effects.GetObject().AddChild("BounceEffects")),
      _field(_effects),
      _aim(GetObject().AddChild("AimSupport").Add<AimSupport>()),
      _coins(GetObject().AddChild("Coins", CoinsFlyTo).Add<Coin>(_field, _effects)),
      _ring(GetObject().AddChild("Ring").Add<BlockSpawnerHolder>(*this)),
      _combine(GetObject().AddChild("BlockCombine").Add<BlockCombine>(*this)),
      _ink(GetObject().AddChild("Ink").Add<InkScreenOverlay>())
{
}

// Defaulted here, where BlockPool is a complete type, as destroying the pools through unique_ptr
// requires.
Arena::~Arena() = default;

void Arena::OnCreate()
{
    Object& root = GetObject();
    BuildFieldLayout(root);
    PreloadBalls();
    _shurikenRoot.Add<ShurikenCrowd>(_shurikenRoot.Add<engine::CanvasGroup>(),
                                     _bounceEffects.Add<engine::CanvasGroup>());
    if (_mode == Mode::Run) {
        root.Add<SalmonMergeController>(_field, _combine);
    }
    root.Add<BlockHpSortingCoordinator>(_field);
    _effects.AddPools(BattleEffectTemplates());

    Object& poolParent = root.AddChild("BlockPoolParent");
    // PoolOf uses the type's number as an index, so BlockKinds must list the kinds in that order,
    // without gaps.
    for (const BlockKind& kind : BlockKinds()) {
        const PoolSettings settings = blockPoolSettings(_mode, static_cast<int>(kind.Type));
        _blockPools.push_back(std::make_unique<BlockPool>(*this, poolParent, kind.Type, settings));
    }
}

BlockPool& Arena::PoolOf(data::BlockType type) const
{
    // A type without a pool throws std::out_of_range instead of reading past the end.
    return *_blockPools.at(static_cast<std::size_t>(type));
}

Ball& Arena::CreateBall(std::string_view shurikenId, engine::Vec2 position)
{
    auto& ball = foundation::Assets::Clone<Ball>(BallTemplate(shurikenId), &_shurikenRoot);
    ball.GetObject().SetPosition(position);
    ball.SetEffectSpawner(_effects);
    return ball;
}

int Arena::ShurikensInFlight() const
{
    // Under a parent that is switched off, children may still be active themselves; they count as
    // none.
    return _shurikenRoot.IsActiveSelf() ? _shurikenRoot.ActiveChildCount() : 0;
}

void Arena::SetGround(std::string_view picture)
{
    _ground.SetPicture(picture);
}

} // namespace battle
