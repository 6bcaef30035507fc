/*
 * Buffers one request and one reply over a non-blocking socket. Reads fill a fixed array and hand
 * its bytes out in order; writes only collect text, which is lost unless finish() is called before
 * destruction. A single deadline, set at construction, bounds every wait, so a slow client gains
 * no time by making progress.
 */
#include "server/client_stream.h"

#include <algorithm>
#include <cerrno>

#include <poll.h>
#include <sys/socket.h>
#include <unistd.h>

namespace server {
namespace {

using std::chrono::steady_clock;
constexpr std::chrono::seconds patience{3};

}  // namespace

client_stream::client_stream(int accepted, int listening)
    : client(accepted), listener(listening), deadline(steady_clock::now() + patience) {}

client_stream::~client_stream() { ::close(client); }

ssize_t client_stream::read(char* bytes, size_t size) {
    // Goes to the socket only once all buffered bytes are handed out. With the array full, the
    // caller gets 0.
    if (consumed == received && received < request.size()) {
        received += receive(request.data() + received, request.size() - received);
    }
    const std::size_t count = std::min(size, received - consumed);
    std::copy_n(request.data() + consumed, count, bytes);
    consumed += count;
    return static_cast<ssize_t>(count);
}

ssize_t client_stream::write(const char* bytes, size_t size) {
    reply.append(bytes, size);
    return static_cast<ssize_t>(size);
}

void client_stream::finish() {
    for (std::string_view left = reply; !left.empty();) {
        const ssize_t sent = ::send(client, left.data(), left.size(), MSG_NOSIGNAL);
        if (sent >= 0) {
            left.remove_prefix(static_cast<std::size_t>(sent));
        } else if (errno != EAGAIN || !wait_for(POLLOUT)) {
            return;
        }
    }
    // Only a request that filled the array goes on to the drain below.
    if (received < request.size()) return;

    // Closing on a client that is still sending resets the connection, and it would never see the refusal.
    ::shutdown(client, SHUT_WR);
    while (receive(request.data(), request.size()) > 0) {
    }
}

bool client_stream::wait_for(short event) const {
    // Asked for no event, the listener reports only its hang-up.
    std::array<pollfd, 2> watched{{{client, event, 0}, {listener, 0, 0}}};
    for (;;) {
        // Rounded up, so that 0.4 ms left becomes a wait of 1 ms and does not count as expired.
        const auto left = std::chrono::ceil<std::chrono::milliseconds>(deadline - steady_clock::now()).count();
        if (left <= 0) return false;
        const int ready = ::poll(watched.data(), watched.size(), static_cast<int>(left));
        // After a signal the remaining time is worked out anew. A listener event means failure
        // even if the client is ready.
        if (ready >= 0 || errno != EINTR) return ready > 0 && watched[1].revents == 0;
    }
}

std::size_t client_stream::receive(char* bytes, std::size_t size) const {
    if (!wait_for(POLLIN)) return 0;
    return static_cast<std::size_t>(std::max<ssize_t>(::recv(client, bytes, size, 0), 0));
}

}  // namespace server
