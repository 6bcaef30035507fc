#include "platform/sdl/sdl.h"

#include <stdexcept>
#include <string>

namespace platform {

void fail_to(std::string_view action) {
    throw std::runtime_error("cannot " + std::string(action) + ": " + SDL_GetError());
}

subsystem::subsystem(Uint32 flag, std::string_view action) : flag_(flag) {
    if (SDL_InitSubSystem(flag) != 0) fail_to(action);
}

std::filesystem::path default_asset_dir() {
    const owned<char, SDL_free> folder(or_fail_to("find the program's folder", SDL_GetBasePath()));
    return std::filesystem::path(folder.get()) / "assets";
}

}  // namespace platform
