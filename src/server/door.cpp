#include "server/door.h"

#include <algorithm>
#include <cerrno>
#include <cstring>

#include <fcntl.h>
#include <netinet/in.h>
#include <sys/socket.h>

namespace server {
namespace {

/// While every descriptor is taken, newcomers wait in the listener's queue as long as others keep giving theirs back:
/// a burst of short requests passes. Once none has come back for this long, the table is held and they are refused.
constexpr std::chrono::milliseconds held_table{100};

/// The address that a connection counts against: an IPv4 address, or the /64 of an IPv6 one, which one host has whole.
std::string origin_of(const sockaddr_storage& peer) {
    constexpr std::size_t ipv6_network = 8;
    constexpr std::size_t mapped_ipv4_at = 12;
    if (peer.ss_family == AF_INET) {
        sockaddr_in ipv4{};
        std::memcpy(&ipv4, &peer, sizeof ipv4);
        return {reinterpret_cast<const char*>(&ipv4.sin_addr), sizeof ipv4.sin_addr};
    }
    if (peer.ss_family != AF_INET6) return {};
    sockaddr_in6 ipv6{};
    std::memcpy(&ipv6, &peer, sizeof ipv6);
    const auto* bytes = reinterpret_cast<const char*>(&ipv6.sin6_addr);
    if (IN6_IS_ADDR_V4MAPPED(&ipv6.sin6_addr)) return {bytes + mapped_ipv4_at, sizeof(in_addr)};
    return {bytes, ipv6_network};
}

}  // namespace

descriptor door::keep_spare() { return descriptor(::open("/dev/null", O_RDONLY | O_CLOEXEC)); }

door::admission door::admit() {
    const std::scoped_lock lock(turn);
    if (!spare) spare = keep_spare();
    sockaddr_storage peer{};
    socklen_t size = sizeof peer;
    descriptor newcomer(::accept4(listener, reinterpret_cast<sockaddr*>(&peer), &size, SOCK_NONBLOCK | SOCK_CLOEXEC));
    if (newcomer) {
        full_since = {};
        std::string origin = origin_of(peer);
        if (!enter(origin)) {
            refuse(newcomer);
            return {knock::nobody};
        }
        return {knock::admitted, std::move(newcomer), seat(*this, std::move(origin))};
    }
    if (errno == EAGAIN || errno == EINTR || errno == ECONNABORTED) return {knock::nobody};
    if ((errno != EMFILE && errno != ENFILE) || !spare) return {knock::failed};
    if (table_in_motion()) return {knock::full};

    spare = descriptor();
    refuse(descriptor(::accept4(listener, nullptr, nullptr, SOCK_NONBLOCK | SOCK_CLOEXEC)));
    spare = keep_spare();
    return {knock::nobody};
}

bool door::enter(const std::string& origin) {
    if (most_per_address <= 0) return true;
    const std::scoped_lock lock(counting);
    int& held = held_by[origin];
    if (held >= most_per_address) return false;
    ++held;
    return true;
}

void door::leave(const std::string& origin) {
    given_back.store(clock::now().time_since_epoch().count(), std::memory_order_relaxed);
    if (most_per_address <= 0) return;
    const std::scoped_lock lock(counting);
    const auto found = held_by.find(origin);
    if (found != held_by.end() && --found->second <= 0) held_by.erase(found);
}

bool door::table_in_motion() {
    const clock::time_point now = clock::now();
    if (full_since == clock::time_point{}) full_since = now;
    const clock::time_point last_given_back(clock::duration(given_back.load(std::memory_order_relaxed)));
    return now - std::max(full_since, last_given_back) < held_table;
}

}  // namespace server
