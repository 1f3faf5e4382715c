#include "engine/Engine.h"
#include "engine/render/Canvas.h"
#include "engine/render/Screenshot.h"
#include "engine/render/Sprite.h"
#include "engine/render/backend/Blur.h"
#include "engine/scene/Camera.h"
#include "engine/scene/Object.h"
#include "kit/Pictures.h"

#include <benchmark/benchmark.h>
#include <cstdlib>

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

/// An engine that draws with SDL's software renderer, and a dialog over the field's ground.
struct OverTheGround {
    OverTheGround() : dialog(Object::Create("Dialog"))
    {
        dialog.Add<Canvas>();
        dialog.AddChild("Ground").Add<Sprite>({.picture = "field/ground_garden"}).SetSize(CanvasSize);
    }
    OverTheGround(const OverTheGround&) = delete;
    OverTheGround& operator=(const OverTheGround&) = delete;
    ~OverTheGround() { ::unsetenv("SDL_RENDER_DRIVER"); }

    bool software = ::setenv("SDL_RENDER_DRIVER", "software", 1) == 0;
    VirtualTimeSource clock;
    Engine engine{clock};
    Object& dialog;
};

/// A skill draft closing with SDL's software renderer: its three tall glows, tinted, fade over the field's ground, and
/// each frame is drawn whole into a screenshot of the window's size.
void FadingGlows(benchmark::State& state)
{
    OverTheGround scene;
    std::vector<Sprite*> glows;
    for (const float x : {-350.0f, 0.0f, 350.0f}) {
        glows.push_back(&scene.dialog.AddChild("Glow", {x, 0.0f}).Add<Sprite>({.picture = "ui/glow_tall"}));
        glows.back()->SetSize({665, 1191});
    }
    int frame = 0;
    for (auto _ : state) {
        const float alpha = 1.0f - float(frame++ % 30) / 30.0f;
        for (Sprite* glow : glows) {
            glow->SetColor({1.0f, 0.8f, 0.3f, alpha});
        }
        benchmark::DoNotOptimize(Screenshot::Take(540, 960));
    }
}

/// The game over's rays with SDL's software renderer: they turn over the ground behind the score, and each frame is
/// drawn whole into a screenshot of the window's size.
void TurningRays(benchmark::State& state)
{
    OverTheGround scene;
    Object& rays = kit::StillRays(scene.dialog, kit::color::Gold.WithAlpha(0.5f), 1500, {.at = {0, 120}}).GetObject();
    int frame = 0;
    for (auto _ : state) {
        rays.SetLocalRotation(-0.25f * float(frame++));
        benchmark::DoNotOptimize(Screenshot::Take(540, 960));
    }
}

} // namespace

BENCHMARK(BlurSoften)->Unit(benchmark::kMillisecond);
BENCHMARK(FadingGlows)->Unit(benchmark::kMillisecond);
BENCHMARK(TurningRays)->Unit(benchmark::kMillisecond);
