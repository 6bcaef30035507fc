// Preloaded into the game, this prints one line for each picture that it shows:
//
//     frame TIME CPU_MILLISECONDS RESIDENT_MEGABYTES READS
//
// READS counts the reads of the screen back into the game's memory that went into the picture, as a copy of it takes.
// SDL queues its drawing and calls the GL driver when it presents, so the CPU time that the game's thread has used
// since the last picture was presented is all that it spends outside the driver.

#include <cstdio>

#include <SDL_render.h>
#include <dlfcn.h>

#include "bench/gauges.h"

namespace {
int reads = 0;  // A hook has nowhere else to keep it.
}  // namespace

// NOLINTNEXTLINE(readability-identifier-naming): it stands in for SDL's function.
extern "C" int SDL_RenderReadPixels(SDL_Renderer* renderer, const SDL_Rect* rect, Uint32 format, void* pixels,
                                    int pitch) {
    static const auto read =
        reinterpret_cast<decltype(&SDL_RenderReadPixels)>(::dlsym(RTLD_NEXT, "SDL_RenderReadPixels"));
    ++reads;
    return read(renderer, rect, format, pixels, pitch);
}

// NOLINTNEXTLINE(readability-identifier-naming): it stands in for SDL's function.
extern "C" void SDL_RenderPresent(SDL_Renderer* renderer) {
    static const auto present = reinterpret_cast<decltype(&SDL_RenderPresent)>(::dlsym(RTLD_NEXT, "SDL_RenderPresent"));
    static double cpu_at_last_picture = 0;  // A hook has nowhere else to keep it.

    const double cpu = bench::seconds_on(CLOCK_THREAD_CPUTIME_ID) - cpu_at_last_picture;
    present(renderer);
    std::fprintf(stderr, "frame %.6f %.4f %.2f %d\n", bench::seconds_on(CLOCK_REALTIME), cpu * bench::milli,
                 bench::resident_megabytes(), reads);
    reads = 0;
    cpu_at_last_picture = bench::seconds_on(CLOCK_THREAD_CPUTIME_ID);
}
