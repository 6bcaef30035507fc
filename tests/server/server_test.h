#pragma once

// What the tests of the score server share: a fixture that runs one, clients that the game would never be, and the
// program itself.

#include <array>
#include <chrono>
#include <filesystem>
#include <optional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include <gtest/gtest.h>
#include <sys/resource.h>
#include <sys/types.h>

#include "platform/net/http_client.h"
#include "server/score_server.h"
#include "support/scratch_folder.h"

inline const std::string our_game = "game_id=" + std::string(server::gravewick_game_id);

/// A server in this process, and the game's own client to talk to it.
class server_test : public testing::Test {
protected:
    void start(server::settings wanted = {});

    platform::http_result ask(const std::string& query);
    std::string read(const std::string& table);
    std::string post(const std::string& name, const std::string& score, const std::string& table = "VOK1");

    scratch_folder folder;
    std::filesystem::path database = folder.path / "not yet there" / "scores.db";
    std::optional<server::score_server> embedded;
    std::string base_url;
    platform::http_client http;
};

/// The `index`th loopback address after 127.0.0.1, for as many clients as the server lets one address hold.
std::string other_loopback(int index);

/// For what no well-behaved client would send.
class raw_client {
public:
    raw_client(int port, std::string_view bytes, const std::string& from = "127.0.0.1");
    raw_client(raw_client&& other) noexcept : link(std::exchange(other.link, -1)) {}
    raw_client(const raw_client&) = delete;
    raw_client& operator=(const raw_client&) = delete;
    raw_client& operator=(raw_client&& other) noexcept {
        std::swap(link, other.link);
        return *this;
    }
    ~raw_client();

    /// False once the server has ended the connection.
    bool send(std::string_view bytes) const;
    /// The first bytes of the reply, after five seconds at most.
    std::string reply() const;
    /// Whether the server ends the connection within `time`. What it sends on the way is read and dropped.
    bool ended_within(std::chrono::milliseconds time) const;
    /// Whether the server ends the connection in order, after the reply or what is left of it, rather than resetting
    /// it: a reset can overtake the reply on its way, and makes a client that is still sending fail.
    bool ends_in_order() const;
    /// Whether the server has ended the connection, looking without waiting.
    bool ended() const { return ended_within(std::chrono::milliseconds{0}); }

private:
    int link;
};

/// The real program, as a child process.
class server_program {
public:
    /// With `descriptors`, the program may have that many open at most and cannot raise it.
    explicit server_program(const std::filesystem::path& database, std::optional<rlim_t> descriptors = {},
                            std::vector<std::string> more_options = {});
    server_program(const server_program&) = delete;
    server_program& operator=(const server_program&) = delete;
    ~server_program();

    int end_with(int signal);
    bool running() const;

    std::string url;
    int port = 0;

private:
    pid_t id = 0;
};
