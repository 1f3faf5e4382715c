/*
 * Has the rig play its stored animation whenever the component is enabled.
 */
#include "chapter/skills/visuals/RigCue.h"

#include "engine/animation/Rig.h"

namespace chapter {

void RigCue::OnEnable()
{
    _rig.Play(_animation);
}

} // namespace chapter
