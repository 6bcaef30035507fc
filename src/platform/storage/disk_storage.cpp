#include "platform/storage/disk_storage.h"

#include <array>
#include <cerrno>
#include <charconv>
#include <csignal>
#include <cstdio>
#include <utility>

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

namespace platform {
namespace {

namespace fs = std::filesystem;

constexpr mode_t file_mode = 0644;
constexpr std::size_t read_chunk = 16384;
constexpr std::size_t most_files_held = 32;
constexpr std::string_view temporary_prefix = ".saving-";

class open_file {
public:
    open_file(const fs::path& path, int flags) : descriptor(::open(path.c_str(), flags | O_CLOEXEC, file_mode)) {}
    open_file(const open_file&) = delete;
    open_file& operator=(const open_file&) = delete;
    ~open_file() { close(); }

    bool is_open() const { return descriptor >= 0; }
    bool sync() const { return is_open() && ::fsync(descriptor) == 0; }
    bool close() { return is_open() && ::close(std::exchange(descriptor, -1)) == 0; }

    bool is_regular() const {
        struct stat facts {};
        return ::fstat(descriptor, &facts) == 0 && S_ISREG(facts.st_mode);
    }

    bool read_all(std::string& bytes) const {
        std::array<char, read_chunk> chunk{};
        for (;;) {
            const ssize_t count = TEMP_FAILURE_RETRY(::read(descriptor, chunk.data(), chunk.size()));
            if (count <= 0) return count == 0;
            bytes.append(chunk.data(), static_cast<std::size_t>(count));
        }
    }

    bool write_all(std::string_view bytes) const {
        while (!bytes.empty()) {
            const ssize_t count = TEMP_FAILURE_RETRY(::write(descriptor, bytes.data(), bytes.size()));
            if (count <= 0) return false;
            bytes.remove_prefix(static_cast<std::size_t>(count));
        }
        return true;
    }

private:
    int descriptor;
};

/// A name may begin with a dot, as the export of a player whose name is all punctuation does, but it is never the
/// folder itself, its parent, or one of our temporary files.
bool is_plain_name(std::string_view name) {
    constexpr std::string_view forbidden{"/\0", 2};
    return !name.empty() && name != "." && name != ".." && !name.starts_with(temporary_prefix) &&
           name.find_first_of(forbidden) == std::string_view::npos;
}

bool write_file(const fs::path& path, std::string_view bytes) {
    open_file file(path, O_WRONLY | O_CREAT | O_TRUNC | O_NOFOLLOW);
    return file.is_open() && file.write_all(bytes) && file.close();
}

/// Whether this is a temporary file whose writer was killed before it could rename it.
bool is_abandoned(std::string_view name) {
    if (!name.starts_with(temporary_prefix)) return false;
    pid_t writer = 0;
    std::from_chars(name.data() + temporary_prefix.size(), name.data() + name.size(), writer);
    return writer > 0 && ::kill(writer, 0) != 0 && errno == ESRCH;
}

void sweep_abandoned_files(const fs::path& folder) {
    std::error_code failure;
    for (fs::directory_iterator file(folder, failure); file != fs::directory_iterator(); file.increment(failure)) {
        if (is_abandoned(file->path().filename().native())) ::unlink(file->path().c_str());
    }
}

}  // namespace

disk_storage::disk_storage(fs::path save_dir) : folder(std::move(save_dir)) {
    create_folder();
    sweep_abandoned_files(folder);
}

disk_storage::~disk_storage() { sync(); }

disk_storage::contents disk_storage::read(std::string_view name) {
    using state = contents::state;
    if (!is_plain_name(name)) return {state::unreadable};

    const fs::path path = folder / name;
    const open_file file(path, O_RDONLY | O_NONBLOCK);  // Opening a pipe would otherwise wait for a writer.
    if (!file.is_open()) return {errno == ENOENT ? state::missing : state::unreadable};
    std::string bytes;
    if (!file.is_regular() || !file.read_all(bytes)) return {state::unreadable};
    return {state::read, std::move(bytes)};
}

bool disk_storage::replace(std::string_view name, std::string_view bytes) {
    if (!is_plain_name(name)) return false;
    const fs::path target = folder / name;
    // Named after the writer, so that two games on one folder never fill the same file.
    const fs::path temporary = folder / (std::string(temporary_prefix) + std::to_string(::gettid()));

    const bool written = write_file(temporary, bytes) || (create_folder() && write_file(temporary, bytes));
    if (written) hold_on_to(target);
    // Swapping the two names would be quicker still, but only a rename makes ext4 put the new bytes on the disk before
    // the name, so that a power cut between two syncs cannot leave an empty profile.
    if (!written || ::rename(temporary.c_str(), target.c_str()) != 0) {
        ::unlink(temporary.c_str());
        let_go();  // The disk may be full.
        return false;
    }
    unsynced.insert(target);
    return true;
}

/// Whoever drops the last reference to a file waits while it is freed, for milliseconds on a busy disk. That should be
/// no frame of the game.
void disk_storage::hold_on_to(const fs::path& file) {
    if (held.size() == most_files_held) let_go();
    const int descriptor = ::open(file.c_str(), O_PATH | O_NOFOLLOW | O_CLOEXEC);
    if (descriptor >= 0) held.push_back(descriptor);
}

void disk_storage::let_go() {
    if (held.empty()) return;
    letting_go = std::async(std::launch::async, [files = std::exchange(held, {})] {
        for (const int descriptor : files) ::close(descriptor);
    });
}

void disk_storage::sync() {
    let_go();
    if (unsynced.empty()) return;
    // What fails stays on the list for the next time.
    std::set<fs::path> failed;
    for (const fs::path& path : unsynced) {
        if (!open_file(path, O_RDONLY).sync()) failed.insert(path);
    }
    if (open_file(folder, O_RDONLY | O_DIRECTORY).sync()) unsynced = std::move(failed);
}

bool disk_storage::create_folder() const {
    std::error_code failure;
    return fs::create_directories(folder, failure);
}

}  // namespace platform
