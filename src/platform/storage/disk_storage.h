#pragma once

#include <filesystem>
#include <set>
#include <string>

#include "engine/ports.h"

namespace platform {

/// "gravewick" in the user's XDG data folder.
std::filesystem::path default_save_dir();

/// Save files in a real folder. A name is one plain file name that does not start with a dot; any other is
/// unreadable and cannot be written.
class disk_storage final : public engine::storage_port {
public:
    /// Creates the folder; if that fails, every write tries again. Removes what killed writers have left half done.
    explicit disk_storage(std::filesystem::path save_dir);
    /// Syncs.
    ~disk_storage() override;

    contents read(std::string_view name) override;
    bool replace(std::string_view name, std::string_view bytes) override;
    void sync() override;

private:
    bool create_folder() const;

    std::filesystem::path folder;
    std::set<std::filesystem::path> unsynced;
};

}  // namespace platform
