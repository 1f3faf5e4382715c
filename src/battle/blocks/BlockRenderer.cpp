/*
 * Starts a fade of the number to fully opaque or fully clear, which takes 1.2 seconds either way.
 */
#include "battle/blocks/BlockRenderer.h"

#include "engine/animation/Tweens.h"
#include "engine/render/WorldText.h"

namespace battle {

namespace {

constexpr float FadeSeconds = 1.2f;

} // namespace

void BlockRenderer::EnableRenderer(bool enable)
{
    engine::tween::Fade(_textMesh, enable ? 1.0f : 0.0f, FadeSeconds);
}

} // namespace battle
