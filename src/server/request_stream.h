#pragma once

// Private to the server: the one header that shows the HTTP library.

#include <string>
#include <string_view>

#include <httplib.h>

namespace server {

/// A request that has come in whole, for the library to parse, and the reply that it writes. No socket is near: the
/// front has read the one and will send the other.
class request_stream final : public httplib::Stream {
public:
    explicit request_stream(std::string_view request) : left(request) {}

    ssize_t read(char* bytes, size_t size) override;
    ssize_t write(const char* bytes, size_t size) override;
    bool is_readable() const override { return true; }
    bool is_writable() const override { return true; }
    void get_remote_ip_and_port(std::string& /*ip*/, int& /*port*/) const override {}
    void get_local_ip_and_port(std::string& /*ip*/, int& /*port*/) const override {}
    socket_t socket() const override { return INVALID_SOCKET; }

    std::string take_reply() { return std::move(reply); }

private:
    std::string_view left;
    std::string reply;
};

}  // namespace server
