/*
 * Ties a uniquely named folder under the system's temporary directory to one object's lifetime.
 */
#pragma once

#include <cstdlib>
#include <filesystem>
#include <stdexcept>
#include <string>

/// A real, empty folder that goes away with its owner.
class scratch_folder {
public:
    scratch_folder() {
        std::string pattern = std::filesystem::temp_directory_path() / "gravewick-XXXXXX";
        // Replaces the six X's in place with the name it made.
        if (::mkdtemp(pattern.data()) == nullptr) throw std::runtime_error("cannot create " + pattern);
        path = pattern;
    }
    scratch_folder(const scratch_folder&) = delete;
    scratch_folder& operator=(const scratch_folder&) = delete;
    ~scratch_folder() {
        // Keeps a failed removal from throwing out of the destructor.
        std::error_code ignored;
        std::filesystem::remove_all(path, ignored);
    }

    std::filesystem::path path;
};
