#include "engine/render/backend/Blur.h"

#include <benchmark/benchmark.h>

using namespace engine;

namespace {

/// What it costs SDL's software renderer to soften the field below a dialog, as a player without OpenGL waits for it
/// each time that something below changes: a field of colour is caught, softened and shown over a window's target.
void BlurSoften(benchmark::State& state)
{
    SdlPointer<SDL_Surface> window{SDL_CreateRGBSurfaceWithFormat(0, 540, 960, 32, SDL_PIXELFORMAT_ARGB8888)};
    SdlPointer<SDL_Renderer> renderer{SDL_CreateSoftwareRenderer(window.get())};
    if (!window || !renderer) {
        state.SkipWithError(SDL_GetError());
        return;
    }
    Blur blur(*renderer);
    const SDL_FRect shown{0, 0, 540, 960};
    int frame = 0;
    for (auto _ : state) {
        blur.Begin();
        // Bands of colour that move each time, so that every soften has edges to smooth.
        for (int band = 0; band < 12; ++band) {
            SDL_SetRenderDrawColor(renderer.get(), Uint8(band * 20), Uint8(255 - band * 20), Uint8(frame), 255);
            const SDL_Rect rect{(band * 23 + frame) % Blur::Width, band * 40, 60, 40};
            SDL_RenderFillRect(renderer.get(), &rect);
        }
        blur.Soften();
        blur.Show(shown);
        SDL_RenderFlush(renderer.get());
        ++frame;
    }
}

} // namespace

BENCHMARK(BlurSoften)->Unit(benchmark::kMillisecond);
