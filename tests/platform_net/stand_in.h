#pragma once

#include <string>
#include <thread>

#include <httplib.h>

/// An HTTP server on loopback that hands every request to one function.
class stand_in {
public:
    explicit stand_in(const httplib::Server::Handler& handler) {
        server.Get(".*", handler).Post(".*", handler).set_tcp_nodelay(true).set_keep_alive_max_count(1);
        url = "http://127.0.0.1:" + std::to_string(server.bind_to_any_port("127.0.0.1"));
        thread = std::jthread([this] { server.listen_after_bind(); });
        while (!server.is_running()) std::this_thread::yield();  // It cannot be stopped before it runs.
    }
    ~stand_in() { server.stop(); }

    std::string url;

private:
    httplib::Server server;
    std::jthread thread;
};

/// Tries until `done` says so, for five seconds at most.
bool eventually(const auto& done) {
    const auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(5);
    while (!done()) {
        if (std::chrono::steady_clock::now() > deadline) return false;
        std::this_thread::sleep_for(std::chrono::milliseconds(1));
    }
    return true;
}
