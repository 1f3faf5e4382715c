#pragma once

#include "engine/render/backend/Sdl.h"

#include <array>

namespace engine {

/// Catches drawing in a small texture, softens it, and stretches it back over the target. Its textures have a fixed
/// size, so the blur looks the same in any window. The softened picture is kept, to be shown again while what it
/// caught stays the same.
class Blur {
public:
    static constexpr int Width = 270;
    static constexpr int Height = 480;

    explicit Blur(SDL_Renderer& renderer);

    /// Drawing goes to a target of `Width` by `Height` until `Soften`, which then keeps its blurred picture.
    void Begin();
    void Soften();
    /// Stretches the last softened picture over the renderer's current target, over what is there by that much.
    void Show(const SDL_FRect& destination, Uint8 opacity = SDL_ALPHA_OPAQUE);

private:
    /// Mixes each pixel of the first small texture with the two that lie that far to either side.
    void smear(int x, int y);
    /// All the smears at once on the processor, which rounds where SDL's software renderer rounds down. False when
    /// the pixels cannot be read.
    bool smearOnProcessor();
    void copy(SDL_Texture& from, SDL_Texture* to, const SDL_FRect* destination = nullptr);

    SDL_Renderer& _renderer;
    SDL_Texture* _target = nullptr;
    SdlPointer<SDL_Texture> _large;
    std::array<SdlPointer<SDL_Texture>, 2> _small;
    /// SDL's software renderer, whose blending rounds down at each pass and would darken the picture.
    bool _isSoftware = false;
};

} // namespace engine
