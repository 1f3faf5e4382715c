/*
 * Keeps the list of battle objects and answers searches over it. Add announces an object, lists it
 * and subscribes to its destroyer, whose OnDestroy leads to removeBattleFieldObj, which announces
 * the loss and drops the entry. Entries hold a Ref as well as a pointer, so an object that ended
 * without an event is passed over until a sweep removes it. Event listeners may change the list
 * while it is being worked on, which is why code here counts edits or walks a copy.
 */
#include "battle/field/BattleField.h"

#include "battle/blocks/Block.h"
#include "battle/field/Destroyer.h"
#include "battle/health/Health.h"
#include "foundation/events/EventObsever.h"

namespace battle {

using engine::LengthSquared;
using engine::Ref;
using engine::Vec2;

namespace {

/// The list is swept of what has gone once it has doubled, or reached this.
constexpr std::size_t SmallestSweep = 64;

/// The live blocks in the order of the list, without a list of them made first.
template <class List, class F>
void forEachBlock(const List& listed, F visit)
{
    for (const auto& entry : listed) {
        if (IBattleObject* obj = entry.Live()) {
            if (Block* block = obj->AsBlock()) {
                visit(*block);
            }
        }
    }
}

} // namespace

BattleField::Listed::Listed(IBattleObject& listed) : obj(&listed), life(listed) {}

BattleField::BattleField(EffectSpawner& effectSpawner) : _effectSpawner(effectSpawner)
{
    foundation::EventObsever::RegisterEvent<foundation::GameEvent::GE_ACTIVE_DOUBLE_ITEM>(
        this, [this](bool active) { _isDoubleThrow = active; });
}

void BattleField::Init()
{
    _objs.clear();
    ++_edits;
    _isDoubleThrow = false;
}

void BattleField::Add(IBattleObject& obj, bool isOnSpecialAttack)
{
    // Once the list has doubled since, it lets go of what has gone without a word, such as an object whose scene
    // ended: a look at every entry's life, which the check for the object itself does without.
    if (_objs.size() >= _sweepAt) {
        _edits += std::erase_if(_objs, [](const Listed& entry) { return !entry.Live(); });
        // With 20 entries left the next sweep comes at 64, with 40 left at 80. The threshold
        // starts at 0, so the first Add sets it.
        _sweepAt = std::max(SmallestSweep, 2 * _objs.size());
    }
    // A second Add of a listed object does nothing: no event, no second subscription and no energy
    // effect.
    if (std::ranges::any_of(_objs, [&](const Listed& entry) { return entry.Is(obj); })) {
        return;
    }
    OnAdded.Raise(obj);
    _objs.emplace_back(obj);
    ++_edits;
    obj.Destroyer().OnDestroy.Subscribe(this, &BattleField::removeBattleFieldObj);
    if (isOnSpecialAttack) {
        createEnergyEffect(obj);
    }
}

void BattleField::removeBattleFieldObj(IBattleObject& obj)
{
    obj.Destroyer().OnDestroy.Unsubscribe(this);
    const auto listed = std::ranges::find_if(_objs, [&](const Listed& entry) { return entry.Is(obj); });
    // Init empties the list without unsubscribing, so a forgotten object can still report its end
    // here. It then leaves without OnRemoved.
    if (listed == _objs.end()) {
        return;
    }
    // Kept as an index because a listener that adds objects may make the vector move its storage.
    const auto at = listed - _objs.begin();
    const Ref<IBattleObject> leaving(obj);
    const std::size_t edits = _edits;
    OnRemoved.Raise(obj);
    // An unchanged count means that no entry has moved and the index still fits. Otherwise the
    // entry is searched for again, and dead entries go with it.
    if (_edits == edits) {
        _objs.erase(_objs.begin() + at);
    } else {
        // By life: a listener may have had the same block handed out and listed anew.
        std::erase_if(_objs, [&](const Listed& entry) { return entry.Live() == leaving.Live() || !entry.Live(); });
    }
    ++_edits;
}

void BattleField::RemoveAll()
{
    // Destroying an object can lead back to removeBattleFieldObj, which erases from _objs, so the
    // walk uses a copy. Each life is checked only when its turn comes, as an earlier destruction
    // may have ended it.
    const std::vector<Listed> listed = _objs;
    for (auto obj = listed.rbegin(); obj != listed.rend(); ++obj) {
        if (IBattleObject* living = obj->Live()) {
            living->Destroyer().ReadyToDestroy();
            living->Destroyer().DoDestroy();
        }
    }
}

std::vector<IBattleObject*> BattleField::GetAllObjects() const
{
    std::vector<IBattleObject*> objects;
    objects.reserve(_objs.size());
    for (const Listed& listed : _objs) {
        if (IBattleObject* obj = listed.Live()) {
            objects.push_back(obj);
        }
    }
    return objects;
}

std::vector<Block*> BattleField::GetAllBlocks() const
{
    std::vector<Block*> blocks;
    blocks.reserve(_objs.size());
    forEachBlock(_objs, [&](Block& block) { blocks.push_back(&block); });
    return blocks;
}

int BattleField::CountBlocks() const
{
    int count = 0;
    forEachBlock(_objs, [&](const Block&) { ++count; });
    return count;
}

bool BattleField::AnyBlockWithin(Vec2 center, float radius) const
{
    bool any = false;
    // Squares are compared to spare the root, and the rim counts as inside: at radius 2, a block 2
    // away gives 4 <= 4.
    forEachBlock(_objs,
                 [&](const Block& block) { any = any || LengthSquared(block.Position() - center) <= radius * radius; });
    return any;
}

std::vector<IBattleObject*> BattleField::FindClosestBlocks(Vec2 position, int quantity) const
{
    std::vector<IBattleObject*> objects = GetAllObjects();
    // A negative quantity must be stopped here, or the cast below would turn it into a huge size.
    if (quantity < 0 || std::ssize(objects) < quantity) {
        return {};
    }
    // Objects equally far away stay in list order.
    std::ranges::stable_sort(objects, {},
                             [&](const IBattleObject* obj) { return LengthSquared(obj->Position() - position); });
    objects.resize(static_cast<std::size_t>(quantity));
    return objects;
}

std::optional<Vec2> BattleField::TryGetAutoAimTarget(Vec2 from) const
{
    std::optional<Vec2> nearestBlock;
    std::optional<Vec2> nearestItem;
    for (IBattleObject* obj : GetAllObjects()) {
        const Block* block = obj->AsBlock();
        if (block && (!block->Enable() || block->Health().IsDead())) {
            continue;
        }
        // Blocks and items compete only among themselves, so a block 9 away still beats an item 1
        // away. On equal distances the one listed first stays.
        std::optional<Vec2>& nearest = block ? nearestBlock : nearestItem;
        if (!nearest || LengthSquared(obj->Position() - from) < LengthSquared(*nearest - from)) {
            nearest = obj->Position();
        }
    }
    return nearestBlock ? nearestBlock : nearestItem;
}

} // namespace battle
