#pragma once

#include <algorithm>
#include <atomic>
#include <cstdint>
#include <exception>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <mutex>
#include <stdexcept>
#include <string>
#include <string_view>
#include <thread>
#include <vector>

#include <unistd.h>

/// What the art bake and the sound bake both need.
namespace bake {

namespace fs = std::filesystem;

inline std::string read_file(const fs::path& path) {
    std::ifstream in(path, std::ios::binary);
    std::string bytes(in ? fs::file_size(path) : 0, '\0');
    in.read(bytes.data(), static_cast<std::streamsize>(bytes.size()));
    if (!in) throw std::runtime_error(path.string() + ": cannot be read");
    return bytes;
}

/// Replaces the file in one step. A file that already holds these bytes keeps its date, so nothing is rebuilt for it.
inline void write_if_changed(const fs::path& path, std::string_view bytes) {
    if (fs::exists(path) && fs::file_size(path) == bytes.size() && read_file(path) == bytes) return;
    fs::create_directories(path.parent_path());
    const fs::path draft = path.string() + ".draft" + std::to_string(gettid());
    std::ofstream out(draft, std::ios::binary);
    out << bytes;
    out.close();
    if (!out) throw std::runtime_error(path.string() + ": cannot be written");
    fs::rename(draft, path);
}

/// FNV-1a. Names a cached result after everything that went into it; pass an earlier digest to continue it.
inline std::uint64_t digest(std::string_view bytes, std::uint64_t state = 0xcbf29ce484222325) {
    for (const char byte : bytes) state = (state ^ static_cast<unsigned char>(byte)) * 0x100000001b3;
    return state;
}

/// Calls `job(0)` to `job(count - 1)` on all cores and rethrows the first failure.
template <class Job>
void in_parallel(std::size_t count, const Job& job) {
    std::atomic<std::size_t> next = 0;
    std::exception_ptr failure;
    std::once_flag failed;
    const auto work = [&] {
        try {
            for (std::size_t index = next++; index < count; index = next++) job(index);
        } catch (...) {
            std::call_once(failed, [&] { failure = std::current_exception(); });
            next = count;
        }
    };
    std::vector<std::thread> workers(std::min<std::size_t>(count, std::max(1U, std::thread::hardware_concurrency())));
    for (auto& worker : workers) worker = std::thread(work);
    for (auto& worker : workers) worker.join();
    if (failure) std::rethrow_exception(failure);
}

}  // namespace bake
