#pragma once

#include "engine/core/Ref.h"

#include <functional>
#include <string>

namespace engine {
class Object;
}

namespace foundation {

class ObjectPool;

/// A recipe for an object: a name and the function that fills a new object of that name.
///
/// The copies of a pooled template outlive scenes and are shared by all templates of that name, so its function must
/// not hand them anything that belongs to a scene.
struct Template {
    std::string Name;
    std::function<void(engine::Object&)> Build;
    bool Pooled = true;
    /// A recycled copy rests where it is instead of under its pool.
    bool DontReparent = false;
    /// The pool that last served it, so that a template kept and cloned again is not looked up by name each time.
    mutable engine::Ref<ObjectPool> Pool;

    explicit operator bool() const { return static_cast<bool>(Build); }
};

} // namespace foundation
