#pragma once

#include <filesystem>
#include <memory>
#include <string_view>

#include <SDL.h>

/// Ownership and error handling for SDL's C interface.
namespace platform {

template <auto Free>
struct freed_by {
    void operator()(auto* resource) const { Free(resource); }
};

template <class Resource, auto Free>
using owned = std::unique_ptr<Resource, freed_by<Free>>;

using surface_ptr = owned<SDL_Surface, SDL_FreeSurface>;
using texture_ptr = owned<SDL_Texture, SDL_DestroyTexture>;

/// Throws std::runtime_error: "cannot <action>: <SDL's reason>".
[[noreturn]] void fail_to(std::string_view action);

template <class Resource>
Resource* or_fail_to(std::string_view action, Resource* made) {
    if (!made) fail_to(action);
    return made;
}

/// Keeps one of SDL's subsystems running.
class subsystem {
public:
    subsystem(Uint32 flag, std::string_view action);
    subsystem(const subsystem&) = delete;
    subsystem& operator=(const subsystem&) = delete;
    ~subsystem() { SDL_QuitSubSystem(flag_); }

private:
    Uint32 flag_;
};

/// While it lives, nothing reaches standard error: the libraries that SDL probes complain there at length.
class hushed_errors {
public:
    hushed_errors();
    hushed_errors(const hushed_errors&) = delete;
    hushed_errors& operator=(const hushed_errors&) = delete;
    ~hushed_errors();

private:
    int kept_;
};

/// The baked assets, wherever the program is started from: beside it in the build folder, and in the shared data folder
/// once installed.
std::filesystem::path default_asset_dir();

}  // namespace platform
