#pragma once

#include "engine/scene/Object.h"
#include "foundation/pools/Template.h"

namespace foundation {

class Poolable;

/// The idle copies of one template, kept for the whole process; the last one returned is the first handed out. Game
/// code goes through `Assets`.
class ObjectPool final : public engine::Component {
public:
    /// The pool of the template's name, made on first use.
    static ObjectPool& GetPool(const Template& source);

    explicit ObjectPool(Template source);

    /// Hands out an idle or a new copy, below `parent` or else as a root of the scene.
    engine::Object& TakeObject(engine::Object* parent);
    /// Takes a copy back. A second return is ignored.
    void AddObject(Poolable& copy);

private:
    Poolable* takeIdle();

    Template _template;
    std::vector<engine::Ref<Poolable>> _availableObjects;
};

} // namespace foundation
