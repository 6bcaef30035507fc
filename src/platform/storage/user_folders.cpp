/*
 * Builds the default save and configuration paths from the environment, falling back to the home
 * folder; it creates nothing.
 */
#include "platform/storage/user_folders.h"

#include <cstdlib>

#include <pwd.h>
#include <unistd.h>

namespace platform {
namespace {

namespace fs = std::filesystem;

// An unset variable and an empty one both give an empty path.
fs::path path_from_environment(const char* variable) {
    const char* value = std::getenv(variable);
    return value != nullptr ? value : "";
}

fs::path home_dir() {
    if (fs::path home = path_from_environment("HOME"); !home.empty()) return home;
    const passwd* user = ::getpwuid(::getuid());
    return user != nullptr ? user->pw_dir : ".";
}

fs::path own_folder(const char* variable, const fs::path& below_home) {
    // A relative value is ignored: with XDG_DATA_HOME=data and HOME=/home/me, saves go to
    // /home/me/.local/share/gravewick.
    const fs::path chosen = path_from_environment(variable);
    return (chosen.is_absolute() ? chosen : home_dir() / below_home) / "gravewick";
}

}  // namespace

fs::path default_save_dir() { return own_folder("XDG_DATA_HOME", ".local/share"); }

fs::path default_configuration_file() { return own_folder("XDG_CONFIG_HOME", ".config") / "gravewick.ini"; }

}  // namespace platform
