/*
 * Runs outside programs to completion with their output caught in a log file, and puts samples
 * through sox by way of raw files in the same folder. A sox call writes its input, runs the
 * program, which throws on failure, and only then reads the result. The file names are fixed, so a
 * later call overwrites what an earlier one left.
 */
#include "bake/sound/workbench.h"

#include <system_error>

#include <fcntl.h>
#include <spawn.h>
#include <sys/wait.h>

namespace bake::sound {
namespace {

/// Starts the program with its output sent to `log`, waits for it and tells whether it succeeded.
bool spawn(words& command, const std::string& log) {
    // Points into the buffers of the command's own strings, so these must not change before the
    // spawn. The null marks the end of the list.
    std::vector<char*> arguments;
    for (auto& word : command) arguments.push_back(word.data());
    arguments.push_back(nullptr);

    posix_spawn_file_actions_t files;
    posix_spawn_file_actions_init(&files);
    posix_spawn_file_actions_addopen(&files, STDIN_FILENO, "/dev/null", O_RDONLY, 0);
    posix_spawn_file_actions_addopen(&files, STDOUT_FILENO, log.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0600);
    // Must follow the opening of the log: the actions run in order, and this copies the descriptor
    // that the log has just taken.
    posix_spawn_file_actions_adddup2(&files, STDOUT_FILENO, STDERR_FILENO);
    pid_t child = 0;
    const int error = posix_spawnp(&child, arguments[0], &files, nullptr, arguments.data(), environ);
    posix_spawn_file_actions_destroy(&files);
    if (error != 0) throw std::system_error(error, std::generic_category(), "cannot run " + command[0]);

    int status = 0;
    return waitpid(child, &status, 0) == child && WIFEXITED(status) && WEXITSTATUS(status) == 0;
}

}  // namespace

std::string workbench::run(words command) const {
    const bool succeeded = spawn(command, path("log"));
    std::string output = read_file(path("log"));
    // Quotes the first line of the log; if it has no line break, find gives npos and substr takes
    // it all.
    if (!succeeded) throw std::runtime_error(command[0] + " failed: " + output.substr(0, output.find('\n')));
    return output;
}

samples workbench::sox(const samples& input, const words& chain, int channels) const {
    // Given twice on the command line, for the source and for the result, because raw files have
    // no header to state it.
    const words format = {"-r", std::to_string(sample_rate), "-c", std::to_string(channels)};
    const std::string source = input.empty() ? "-n" : path("in.f32");
    if (!input.empty()) write_if_changed(source, to_raw(input));
    // -R repeats the noise from run to run; -V1 leaves only errors.
    run(split("sox -R -V1") + format + words{source} + format + words{path("out.f32")} + chain);
    return from_raw(read_file(path("out.f32")));
}

}  // namespace bake::sound
