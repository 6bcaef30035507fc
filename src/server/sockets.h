#pragma once

#include <cstddef>
#include <string>
#include <string_view>
#include <utility>

#include <unistd.h>

namespace server {

inline constexpr std::size_t chunk_size = 4096;
/// What a client may still send after its request, read and thrown away so that closing resets nothing: more is not a
/// leftover but a flood.
inline constexpr std::size_t most_thrown_away = 64 * 1024;
/// For whoever comes while every descriptor is taken, or more than its address may hold, or whose answer would wait
/// too long: better told at once than left waiting.
inline constexpr std::string_view refusal =
    "HTTP/1.1 503 Service Unavailable\r\nConnection: close\r\nContent-Length: 0\r\n\r\n";

/// Throws std::runtime_error with `what` and the reason that errno gives.
[[noreturn]] void fail(const std::string& what);

/// A socket or file that is closed when its owner goes.
class descriptor {
public:
    descriptor() = default;
    explicit descriptor(int owned) : handle(owned) {}
    descriptor(descriptor&& other) noexcept : handle(std::exchange(other.handle, -1)) {}
    descriptor& operator=(descriptor&& other) noexcept {
        std::swap(handle, other.handle);
        return *this;
    }
    ~descriptor() {
        if (handle >= 0) ::close(handle);
    }

    int get() const { return handle; }
    explicit operator bool() const { return handle >= 0; }

private:
    int handle = -1;
};

enum class thrown { all, more_to_come, too_much };

/// Reads and drops what has come, `most` bytes at most.
thrown throw_away(int socket, std::size_t most, std::size_t& count);

/// Refuses a newcomer with the 503 and ends the connection. Once the refusal is on its way, what the client has sent
/// so far is read, as far as it goes: closing on unread bytes resets the connection, and the reset can overtake the
/// refusal or fail a client that is still sending.
void refuse(const descriptor& newcomer);

}  // namespace server
