// Loaded into the game with LD_PRELOAD by tools/measure-window: notes the moment of every frame shown, so that the
// game needs no counters of its own. It writes to the file named by FRAME_PROBE_OUT one line a frame, the seconds of
// CLOCK_MONOTONIC at which the frame was handed to the display.
#define _GNU_SOURCE
#include <dlfcn.h>
#include <stdio.h>
#include <stdlib.h>
#include <time.h>

typedef struct SDL_Renderer SDL_Renderer;

static FILE* out;

void SDL_RenderPresent(SDL_Renderer* renderer)
{
    static void (*present)(SDL_Renderer*);
    if (!present) {
        present = (void (*)(SDL_Renderer*))dlsym(RTLD_NEXT, "SDL_RenderPresent");
        const char* name = getenv("FRAME_PROBE_OUT");
        out = name ? fopen(name, "w") : NULL;
    }
    present(renderer);
    if (out) {
        struct timespec now;
        clock_gettime(CLOCK_MONOTONIC, &now);
        fprintf(out, "%ld.%09ld\n", (long)now.tv_sec, now.tv_nsec);
        fflush(out);
    }
}
