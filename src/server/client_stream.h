#pragma once

// Private to the server: the one header that shows the HTTP library.

#include <array>
#include <chrono>

#include <httplib.h>

namespace server {

/// One connection, good for one request. The HTTP library's own stream reads a line of any length for any time and
/// cannot be interrupted; this one ends at a size, at a deadline, and as soon as the server stops.
class client_stream final : public httplib::Stream {
public:
    /// Takes over the non-blocking socket `accepted`, and gives up on it when `listening` is shut down.
    client_stream(int accepted, int listening);
    client_stream(const client_stream&) = delete;
    client_stream& operator=(const client_stream&) = delete;
    ~client_stream() override;

    ssize_t read(char* bytes, size_t size) override;
    ssize_t write(const char* bytes, size_t size) override;
    bool is_readable() const override { return true; }
    bool is_writable() const override { return true; }
    void get_remote_ip_and_port(std::string& /*ip*/, int& /*port*/) const override {}
    void get_local_ip_and_port(std::string& /*ip*/, int& /*port*/) const override {}
    socket_t socket() const override { return client; }

    /// Sends all that was written, in one piece.
    void finish();

private:
    static constexpr std::size_t largest_request = 4096;

    bool wait_for(short event) const;
    std::size_t receive(char* bytes, std::size_t size) const;

    int client;
    int listener;
    std::chrono::steady_clock::time_point deadline;
    std::array<char, largest_request> request{};
    std::size_t received = 0;
    std::size_t consumed = 0;
    std::string reply;
};

}  // namespace server
