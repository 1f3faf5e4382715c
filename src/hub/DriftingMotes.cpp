/*
 * Hangs a particle emitter on a new child of the given object, with only the emission rate left to
 * the caller.
 */
#include "hub/DriftingMotes.h"

#include "engine/render/Particles.h"
#include "engine/scene/Object.h"

namespace hub {

void AddDriftingMotes(engine::Object& parent, float perSecond)
{
    // Alpha runs from 0 to 0.8 and back to 0, so a mote fades in and out instead of popping. The
    // number in view follows from rate times lifetime: at 4 per second and 3 to 5 seconds of life,
    // about 12 to 20.
    parent.AddChild("Motes").Add<engine::Particles>({.pictures = {"effects/particles#twinkle"},
                                                     .rate = perSecond,
                                                     .prewarm = true,
                                                     .box = {1080, 1500},
                                                     .spread = 50.0f,
                                                     .speed = {10, 30},
                                                     .lifetime = {3, 5},
                                                     .size = {0.25f, 0.6f},
                                                     .alphaOverLife = {0.0f, 0.8f, 0.0f}});
}

} // namespace hub
