#pragma once

#include <chrono>
#include <filesystem>
#include <memory>
#include <string>

#include "server/site.h"

namespace server {

struct settings {
    std::filesystem::path database{};
    std::string address = "127.0.0.1";
    int port = 0;     ///< 0 takes any free one.
    int threads = 2;  ///< That hold the connections and answer. Plenty for the one player of a game that embeds us.
    /// How long a client may take to send its request, and again to take its reply.
    std::chrono::milliseconds patience{3000};
    /// The connections that one address may hold at once, 0 for as many as it likes (behind a proxy, whose address
    /// all of them share). More are refused at once, so that one client cannot take every descriptor.
    int most_per_address = 32;
    site about{};
};

/// Serves highscores, news and the latest version over HTTP, on threads of its own, for as long as it lives.
class score_server {
public:
    /// Takes requests from the moment it returns. Throws std::runtime_error, worded for the user, if it cannot start.
    explicit score_server(const settings& wanted);
    /// Finishes the answers being worked on and waits for no client.
    ~score_server();

    int port() const;
    /// Scheme, host and port, as in "http://127.0.0.1:8080".
    std::string base_url() const;

private:
    class service;
    std::unique_ptr<service> running;
};

}  // namespace server
