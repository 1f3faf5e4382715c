#pragma once

#include "engine/scene/Object.h"
#include "foundation/pools/Template.h"

namespace foundation {

/// Makes objects from templates and removes them again, through a pool where the template asks for one.
class Assets {
public:
    /// A copy of the template, below `parent` or else as a root of the scene. A reused copy still has the placement
    /// of its last life.
    static engine::Object& Clone(const Template& source, engine::Object* parent = nullptr);

    /// The same, returning the copy's component `T`.
    template <class T>
    static T& Clone(const Template& source, engine::Object* parent = nullptr)
    {
        return Clone(source, parent).Get<T>();
    }

    /// Returns a pooled object to its pool at once; destroys any other.
    static void Destroy(engine::Object& object);
};

} // namespace foundation
