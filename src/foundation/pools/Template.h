#pragma once

#include <functional>
#include <string>

namespace engine {
class Object;
}

namespace foundation {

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

    explicit operator bool() const { return static_cast<bool>(Build); }
};

} // namespace foundation
