#include "platform/net/browser.h"

#include <array>
#include <cerrno>
#include <csignal>
#include <optional>
#include <thread>

#include <fcntl.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include "platform/net/url.h"

namespace platform {
namespace {

/// The browser may outlive the game, so it gets none of our sockets, files or signal settings, nor our Ctrl-C.
std::optional<pid_t> spawn_apart(std::string program, std::string argument) {
    posix_spawn_file_actions_t files;
    posix_spawn_file_actions_init(&files);
    posix_spawn_file_actions_addopen(&files, STDIN_FILENO, "/dev/null", O_RDONLY, 0);
    posix_spawn_file_actions_addopen(&files, STDOUT_FILENO, "/dev/null", O_WRONLY, 0);
    posix_spawn_file_actions_addclosefrom_np(&files, STDERR_FILENO + 1);

    posix_spawnattr_t attributes;
    posix_spawnattr_init(&attributes);
    sigset_t signals;
    sigemptyset(&signals);
    posix_spawnattr_setsigmask(&attributes, &signals);
    sigfillset(&signals);
    posix_spawnattr_setsigdefault(&attributes, &signals);
    posix_spawnattr_setflags(&attributes, POSIX_SPAWN_SETSID | POSIX_SPAWN_SETSIGMASK | POSIX_SPAWN_SETSIGDEF);

    const std::array<char*, 3> arguments{program.data(), argument.data(), nullptr};
    pid_t child = 0;
    const int error = posix_spawnp(&child, program.c_str(), &files, &attributes, arguments.data(), environ);
    posix_spawnattr_destroy(&attributes);
    posix_spawn_file_actions_destroy(&files);
    return error == 0 ? std::optional(child) : std::nullopt;
}

}  // namespace

bool open_in_browser(std::string_view url, std::string opener) {
    if (!is_web_url(url)) return false;
    const std::optional<pid_t> child = spawn_apart(std::move(opener), std::string(url));
    if (!child) return false;
    // The opener may last as long as the browser does; somebody has to be there when it ends.
    std::thread([id = *child] { TEMP_FAILURE_RETRY(::waitpid(id, nullptr, 0)); }).detach();
    return true;
}

}  // namespace platform
