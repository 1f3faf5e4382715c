// Loaded into the game with LD_PRELOAD by tools/measure-window: notes the moment of every frame shown, so that the
// game needs no counters of its own. It writes to the file named by FRAME_PROBE_OUT one line a frame, the seconds of
// CLOCK_MONOTONIC at which the frame was handed to the display.
//
// With FRAME_PROBE_PICTURES naming a folder, it also keeps a small picture of each frame after the first (one pixel
// for each square of FRAME_PROBE_SCALE pixels, 6 by default) for FRAME_PROBE_SECONDS after the first (3 by default),
// as frame-N.ppm with N counted from 0 like the lines, so that the script can tell which frame first showed a screen.
// Reading a frame back costs a few milliseconds, so the first frame is never read and the rest only for that while.
#define _GNU_SOURCE
#include <dlfcn.h>
#include <stdint.h>
#include <stdio.h>
#include <stdlib.h>
#include <time.h>

typedef struct SDL_Renderer SDL_Renderer;
typedef struct SDL_Rect SDL_Rect;

int SDL_GetRendererOutputSize(SDL_Renderer* renderer, int* w, int* h);
int SDL_RenderReadPixels(SDL_Renderer* renderer, const SDL_Rect* rect, uint32_t format, void* pixels, int pitch);

// SDL_PIXELFORMAT_ABGR8888: the bytes R, G, B, A in memory on a little-endian machine.
static const uint32_t BytesRgba = 0x16762004u;

static FILE* out;
static const char* pictures;
static int scale = 6;
static double seconds = 3.0;
static double first = -1.0;
static long frame;

static double now(void)
{
    struct timespec moment;
    clock_gettime(CLOCK_MONOTONIC, &moment);
    return (double)moment.tv_sec + (double)moment.tv_nsec / 1e9;
}

static void keepPicture(SDL_Renderer* renderer)
{
    int width = 0;
    int height = 0;
    if (SDL_GetRendererOutputSize(renderer, &width, &height) != 0 || width < scale || height < scale) {
        return;
    }
    uint8_t* pixels = malloc((size_t)width * (size_t)height * 4);
    if (!pixels) {
        return;
    }
    if (SDL_RenderReadPixels(renderer, NULL, BytesRgba, pixels, width * 4) == 0) {
        char name[4096];
        snprintf(name, sizeof name, "%s/frame-%ld.ppm", pictures, frame);
        FILE* file = fopen(name, "wb");
        if (file) {
            const int smallWidth = width / scale;
            const int smallHeight = height / scale;
            fprintf(file, "P6\n%d %d\n255\n", smallWidth, smallHeight);
            for (int y = 0; y < smallHeight; ++y) {
                for (int x = 0; x < smallWidth; ++x) {
                    unsigned sum[3] = {0, 0, 0};
                    for (int dy = 0; dy < scale; ++dy) {
                        const uint8_t* row = pixels + ((size_t)(y * scale + dy) * (size_t)width + (size_t)(x * scale)) * 4;
                        for (int dx = 0; dx < scale; ++dx) {
                            for (int channel = 0; channel < 3; ++channel) {
                                sum[channel] += row[dx * 4 + channel];
                            }
                        }
                    }
                    for (int channel = 0; channel < 3; ++channel) {
                        fputc((int)(sum[channel] / (unsigned)(scale * scale)), file);
                    }
                }
            }
            fclose(file);
        }
    }
    free(pixels);
}

void SDL_RenderPresent(SDL_Renderer* renderer)
{
    static void (*present)(SDL_Renderer*);
    if (!present) {
        present = (void (*)(SDL_Renderer*))dlsym(RTLD_NEXT, "SDL_RenderPresent");
        const char* name = getenv("FRAME_PROBE_OUT");
        out = name ? fopen(name, "w") : NULL;
        pictures = getenv("FRAME_PROBE_PICTURES");
        if (getenv("FRAME_PROBE_SCALE")) {
            scale = atoi(getenv("FRAME_PROBE_SCALE"));
            scale = scale > 0 ? scale : 1;
        }
        if (getenv("FRAME_PROBE_SECONDS")) {
            seconds = atof(getenv("FRAME_PROBE_SECONDS"));
        }
    }
    // Before it is shown: what the renderer holds afterwards is undefined.
    if (pictures && first >= 0.0 && now() - first < seconds) {
        keepPicture(renderer);
    }
    present(renderer);
    const double shown = now();
    if (first < 0.0) {
        first = shown;
    }
    if (out) {
        fprintf(out, "%.9f\n", shown);
        fflush(out);
    }
    ++frame;
}
