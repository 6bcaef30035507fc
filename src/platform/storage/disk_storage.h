#pragma once

#include <filesystem>
#include <future>
#include <set>
#include <string>
#include <vector>

#include "engine/ports.h"

namespace platform {

/// Save files in a real folder. A name is one plain file name, neither "." nor ".." nor that of a temporary file; any
/// other is unreadable and cannot be written.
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
    void hold_on_to(const std::filesystem::path& file);
    void let_go();

    std::filesystem::path folder;
    std::set<std::filesystem::path> unsynced;
    std::vector<int> held;  ///< Descriptors of files that have been replaced.
    std::future<void> letting_go;
};

}  // namespace platform
