/*
 * Chooses between pooled and plain objects: Clone goes by the template's flag, Destroy by whether
 * the object carries a Poolable.
 */
#include "foundation/pools/Assets.h"

#include "foundation/pools/ObjectPool.h"
#include "foundation/pools/Poolable.h"

namespace foundation {

using engine::Object;

Object& Assets::Clone(const Template& source, Object* parent)
{
    if (!source) {
        throw engine::InvalidOperation("The template '" + source.Name + "' has nothing to build");
    }
    if (source.Pooled) {
        return ObjectPool::GetPool(source).TakeObject(parent);
    }
    // An unpooled copy is built afresh each time and gets no Poolable, so Destroy really destroys
    // it.
    Object& copy = parent ? parent->AddChild(source.Name) : Object::Create(source.Name);
    source.Build(copy);
    return copy;
}

void Assets::Destroy(Object& object)
{
    if (auto* poolable = object.Find<Poolable>()) {
        poolable->ReturnToPool();
    } else {
        object.Destroy();
    }
}

} // namespace foundation
