/*
 * Drains and refuses client sockets, and turns errno into exceptions. Draining stops when nothing
 * is waiting, the stream ends or fails, or the caller's count passes its limit.
 */
#include "server/sockets.h"

#include <array>
#include <cerrno>
#include <stdexcept>
#include <system_error>

#include <sys/socket.h>

namespace server {

void fail(const std::string& what) { throw std::runtime_error(what + ": " + std::generic_category().message(errno)); }

thrown throw_away(int socket, std::size_t most, std::size_t& count) {
    std::array<char, chunk_size> ignored{};
    for (;;) {
        const ssize_t got = ::recv(socket, ignored.data(), ignored.size(), 0);
        if (got < 0 && errno == EINTR) continue;
        if (got < 0 && errno == EAGAIN) return thrown::more_to_come;
        if (got <= 0) return thrown::all;
        // The count is the caller's and is never reset here, so the limit can span several calls.
        count += static_cast<std::size_t>(got);
        if (count > most) return thrown::too_much;
    }
}

void refuse(const descriptor& newcomer) {
    if (!newcomer) return;
    // Without MSG_NOSIGNAL, a client already gone could raise SIGPIPE and end the process.
    [[maybe_unused]] const ssize_t sent = ::send(newcomer.get(), refusal.data(), refusal.size(), MSG_NOSIGNAL);
    ::shutdown(newcomer.get(), SHUT_WR);
    std::size_t count = 0;
    throw_away(newcomer.get(), most_thrown_away, count);
}

}  // namespace server
