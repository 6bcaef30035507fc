/*
 * Replays stored fuzz inputs as ordinary tests: each file in a target's corpus folder is read as
 * raw bytes and handed whole to that target, which must not throw. An empty folder fails as well,
 * so a test cannot pass without input.
 */
#include <filesystem>
#include <fstream>
#include <sstream>

#include <gtest/gtest.h>

#include "fuzz/targets.h"

namespace {

void replay(const char* name, void (*target)(std::string_view)) {
    int inputs = 0;
    for (const auto& file : std::filesystem::directory_iterator(std::filesystem::path(FUZZ_CORPUS) / name)) {
        std::ostringstream bytes;
        bytes << std::ifstream(file.path(), std::ios::binary).rdbuf();
        EXPECT_NO_THROW(target(bytes.str())) << file.path();
        ++inputs;
    }
    EXPECT_GT(inputs, 0);
}

TEST(fuzz_corpus, of_profiles_finds_no_fault) { replay("profile", fuzz::profile); }
TEST(fuzz_corpus, of_replies_finds_no_fault) { replay("reply", fuzz::reply); }
TEST(fuzz_corpus, of_requests_finds_no_fault) { replay("request", fuzz::request); }

}  // namespace
