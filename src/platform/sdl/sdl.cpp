#include "platform/sdl/sdl.h"

#include <stdexcept>
#include <string>

#include <fcntl.h>
#include <unistd.h>

namespace platform {

void fail_to(std::string_view action) {
    throw std::runtime_error("cannot " + std::string(action) + ": " + SDL_GetError());
}

subsystem::subsystem(Uint32 flag, std::string_view action) : flag_(flag) {
    if (SDL_InitSubSystem(flag) != 0) fail_to(action);
}

hushed_errors::hushed_errors() : kept_(::fcntl(STDERR_FILENO, F_DUPFD_CLOEXEC, 0)) {
    if (kept_ < 0) return;
    const int nowhere = ::open("/dev/null", O_WRONLY | O_CLOEXEC);
    if (nowhere < 0) return;
    ::dup2(nowhere, STDERR_FILENO);
    ::close(nowhere);
}

hushed_errors::~hushed_errors() {
    if (kept_ < 0) return;
    ::dup2(kept_, STDERR_FILENO);
    ::close(kept_);
}

std::filesystem::path default_asset_dir() {
    const owned<char, SDL_free> folder(or_fail_to("find the program's folder", SDL_GetBasePath()));
    const std::filesystem::path program_folder(folder.get());
    if (auto beside = program_folder / "assets"; std::filesystem::exists(beside)) return beside;
    // Found from the program itself rather than from the prefix it was built for, so that an installed tree can move.
    return (program_folder / GRAVEWICK_INSTALLED_ASSETS).lexically_normal();
}

}  // namespace platform
