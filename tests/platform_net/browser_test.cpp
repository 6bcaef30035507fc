/*
 * Runs the browser launcher with a small script as the opener, to see what reaches the script and
 * which URLs are refused.
 */
#include "platform/net/browser.h"

#include <csignal>
#include <fstream>

#include <gtest/gtest.h>

#include "platform_net/stand_in.h"
#include "support/scratch_folder.h"

namespace {

TEST(browser, gets_the_url_as_one_untouched_argument_and_leaves_no_zombie) {
    const scratch_folder folder;
    const std::string opener = folder.path / "opener";
    // Leaves its process id, argument count and first argument in a file beside itself, for the
    // test to read back.
    std::ofstream(opener) << "#!/bin/sh\necho \"$$ $# $1\" > \"$0.heard\"\n";
    std::filesystem::permissions(opener, std::filesystem::perms::owner_all);

    const std::string url = "https://example.com/?a=$(id)&b=';*";
    ASSERT_TRUE(platform::open_in_browser(url, opener));
    pid_t child = 0;
    int argument_count = 0;
    std::string argument;
    ASSERT_TRUE(
        eventually([&] { return !(std::ifstream(opener + ".heard") >> child >> argument_count >> argument).fail(); }));
    EXPECT_EQ(argument_count, 1);
    EXPECT_EQ(argument, url);
    // Signal 0 still succeeds for a zombie, so it fails only once the child has been reaped.
    EXPECT_TRUE(eventually([&] { return ::kill(child, 0) != 0; }));
}

TEST(browser, opens_web_pages_only_and_reports_a_missing_opener) {
    for (const char* url : {"", "https://", "file:///x", "--help", "javascript:http://x", "http://a b", "http://a\n"}) {
        // The opener `true` would succeed, so the refusal has to come from the URL.
        EXPECT_FALSE(platform::open_in_browser(url, "true")) << url;
    }
    EXPECT_FALSE(platform::open_in_browser("https://example.com", "no-such-opener"));
}

}  // namespace
