/*
 * Exercises saving and loading on a real scratch folder, including writes that fail, odd file
 * types, names that point elsewhere and a folder that disappears. Besides the bytes read back, the
 * tests count directory entries and open descriptors, which would reveal leftovers of a
 * replacement. The last test checks how the default folder follows from the environment.
 */
#include "platform/storage/disk_storage.h"

#include <csignal>
#include <fstream>

#include <gtest/gtest.h>
#include <sys/resource.h>
#include <sys/stat.h>

#include "platform/storage/user_folders.h"
#include "support/scratch_folder.h"

namespace {

namespace fs = std::filesystem;
using namespace std::string_literals;
using state = engine::storage_port::contents::state;

class disk_storage : public testing::Test {
protected:
    // Counts every entry, hidden ones too, so a temporary file left behind would show.
    long file_count() const { return std::distance(fs::directory_iterator(saves), {}); }

    scratch_folder folder;
    // Neither "new" nor "saves" exists yet; constructing `storage` creates both.
    fs::path saves = folder.path / "new" / "saves";
    platform::disk_storage storage{saves};
};

TEST_F(disk_storage, the_last_write_is_what_the_next_run_reads) {
    // The sizes go from 50,000 bytes to none to five, so remains of a longer file would be
    // noticed. The `s` suffix keeps the bytes after the zero.
    for (const std::string& bytes : {std::string(50'000, 'x'), ""s, "a\0\r\n\xFF"s}) {
        ASSERT_TRUE(storage.replace("data.dat", bytes));
        // A second storage object plays the next run and has to find the data without any `sync`
        // on the first.
        const auto contents = platform::disk_storage(saves).read("data.dat");
        EXPECT_EQ(contents.found, state::read);
        EXPECT_EQ(contents.bytes, bytes);
        EXPECT_EQ(file_count(), 1);
    }
}

TEST_F(disk_storage, a_write_that_fails_halfway_leaves_the_old_file_whole) {
    ASSERT_TRUE(storage.replace("data.dat", "old"));
    rlimit usual{};
    ::getrlimit(RLIMIT_FSIZE, &usual);
    // A write of 1000 bytes gets 100 onto the disk and then fails, much as on a full disk.
    const rlimit nearly_full{100, usual.rlim_max};
    // The default action of this signal ends the process; when it is ignored, the write returns an
    // error instead.
    std::signal(SIGXFSZ, SIG_IGN);
    ::setrlimit(RLIMIT_FSIZE, &nearly_full);
    // Kept for later, because the limit covers every file this process writes and must be lifted
    // before anything is reported.
    const bool replaced = storage.replace("data.dat", std::string(1000, 'n'));
    ::setrlimit(RLIMIT_FSIZE, &usual);

    EXPECT_FALSE(replaced);
    EXPECT_EQ(storage.read("data.dat").bytes, "old");
    EXPECT_EQ(file_count(), 1);
}

TEST_F(disk_storage, keeps_few_of_the_replaced_files_open_and_none_in_the_end) {
    // The descriptor used for listing is itself counted, but in every call, so it cancels out in
    // the comparisons.
    const auto open_files = [] { return std::distance(fs::directory_iterator("/proc/self/fd"), {}); };
    const long before = open_files();
    {
        platform::disk_storage busy(saves);
        for (int write = 0; write < 200; ++write) ASSERT_TRUE(busy.replace("data.dat", "x"));
        // One descriptor kept per write would add 200.
        EXPECT_LT(open_files(), before + 100);
    }
    EXPECT_EQ(open_files(), before);
}

TEST_F(disk_storage, tells_missing_from_unreadable_and_moves_no_folder_aside) {
    fs::create_directory(saves / "folder");
    // A link to itself, which can never be resolved.
    fs::create_symlink("loop", saves / "loop");
    // A pipe without a writer would block an ordinary open for reading, and the test would hang.
    ASSERT_EQ(::mkfifo((saves / "pipe").c_str(), 0600), 0);
    EXPECT_EQ(storage.read("absent").found, state::missing);
    for (const char* name : {"folder", "loop", "pipe"}) EXPECT_EQ(storage.read(name).found, state::unreadable) << name;
    EXPECT_FALSE(storage.replace("folder", "x"));
    EXPECT_TRUE(fs::is_directory(saves / "folder"));
}

TEST_F(disk_storage, no_name_leads_out_of_the_folder) {
    const fs::path outside = folder.path / "new" / "outside";
    std::ofstream(outside) << "private";
    // As a C string "a\0b" would shrink to the harmless "a". The name ".saving-1" stays inside the
    // folder and is refused all the same, while ".vokpro" below shows that a leading dot alone is
    // fine.
    for (const std::string& name : {"../outside"s, outside.string(), ".."s, "."s, ""s, "a\0b"s, ".saving-1"s}) {
        EXPECT_EQ(storage.read(name).found, state::unreadable) << name;
        EXPECT_FALSE(storage.replace(name, "x")) << name;
    }
    EXPECT_EQ(fs::file_size(outside), 7U);
    EXPECT_EQ(file_count(), 0);

    // The export of a player whose name was all slashes and colons.
    EXPECT_TRUE(storage.replace(".vokpro", "x"));
    EXPECT_EQ(storage.read(".vokpro").bytes, "x");
}

TEST_F(disk_storage, saving_goes_on_after_the_folder_was_deleted) {
    ASSERT_TRUE(storage.replace("data.dat", "old"));
    fs::remove_all(saves);
    storage.sync();
    // The folder has to be created again here, as the constructor ran before it was deleted.
    EXPECT_TRUE(storage.replace("data.dat", "new"));
    EXPECT_EQ(storage.read("data.dat").bytes, "new");
}

TEST(default_save_dir, follows_an_absolute_xdg_data_home_only) {
    ::setenv("HOME", "/home/ada", 1);
    ::setenv("XDG_DATA_HOME", "/data", 1);
    EXPECT_EQ(platform::default_save_dir(), "/data/gravewick");
    // A variable that is set but empty counts as unusable too, and both values fall back to HOME.
    for (const char* unusable : {"", "relative"}) {
        ::setenv("XDG_DATA_HOME", unusable, 1);
        EXPECT_EQ(platform::default_save_dir(), "/home/ada/.local/share/gravewick");
    }
}

}  // namespace
