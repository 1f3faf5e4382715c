/*
 * Copies the target's position onto its own object, at once on binding and then in each late
 * update while the target is live.
 */
#include "chapter/skills/visuals/StunVisual.h"

#include "engine/scene/Object.h"

namespace chapter {

using engine::Object;

void StunVisual::Bind(Object& target)
{
    _target = target;
    GetObject().SetPosition(target.Position());
}

void StunVisual::LateUpdate()
{
    if (_target.Live()) {
        GetObject().SetPosition(_target->Position());
    }
}

} // namespace chapter
