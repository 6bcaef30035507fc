#include "server/front.h"

#include <algorithm>
#include <array>
#include <cerrno>
#include <cstdint>
#include <deque>
#include <mutex>
#include <span>
#include <stdexcept>
#include <system_error>
#include <thread>
#include <unordered_map>
#include <utility>

#include <fcntl.h>
#include <sys/epoll.h>
#include <sys/eventfd.h>
#include <sys/resource.h>
#include <sys/socket.h>
#include <unistd.h>

namespace server {
namespace {

using clock = std::chrono::steady_clock;

constexpr std::string_view end_of_header = "\r\n\r\n";
constexpr int most_events_at_once = 256;
constexpr std::chrono::milliseconds pause_after_failed_accept{5};
constexpr std::size_t chunk_size = 4096;
/// For whoever comes while every descriptor is taken: better told at once than left waiting in the queue.
constexpr std::string_view refusal =
    "HTTP/1.1 503 Service Unavailable\r\nConnection: close\r\nContent-Length: 0\r\n\r\n";

[[noreturn]] void fail(const std::string& what) {
    throw std::runtime_error(what + ": " + std::generic_category().message(errno));
}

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

/// Nobody: none was waiting, or one had gone again, or got a refusal.
enum class knock { admitted, nobody, failed };

struct admission {
    knock outcome;
    descriptor newcomer{};  ///< Only for one admitted.
};

enum class phase { reading, writing, draining };

struct connection {
    descriptor socket;
    clock::time_point deadline;
    phase now = phase::reading;
    std::uint32_t watched = 0;  ///< The events epoll reports for it.
    std::string bytes{};        ///< The request as far as it came, then what is left of the reply.
};

/// When a connection may have run out of time. Every phase lasts as long, so these come in the order they are made.
struct expiry {
    clock::time_point when;
    int socket;
};

}  // namespace

/// Where the loops take their newcomers, one at a time: a descriptor that one frees could go to another's newcomer.
class front::door {
public:
    explicit door(int listening) : listener(listening) {}

    int socket() const { return listener; }

    admission admit() {
        const std::scoped_lock lock(turn);
        if (!spare) spare = keep_spare();
        descriptor newcomer = accept_next();
        if (newcomer) return {knock::admitted, std::move(newcomer)};
        if (errno == EAGAIN || errno == EINTR || errno == ECONNABORTED) return {knock::nobody};
        if ((errno != EMFILE && errno != ENFILE) || !spare) return {knock::failed};

        spare = descriptor();
        refuse(accept_next());
        spare = keep_spare();
        return {knock::nobody};
    }

private:
    /// Held back for the moment all others are taken, to let a newcomer in and tell it so.
    static descriptor keep_spare() { return descriptor(::open("/dev/null", O_RDONLY | O_CLOEXEC)); }

    descriptor accept_next() const {
        return descriptor(::accept4(listener, nullptr, nullptr, SOCK_NONBLOCK | SOCK_CLOEXEC));
    }

    static void refuse(const descriptor& newcomer) {
        if (!newcomer) return;
        // Closing on a request that is still unread would reset the connection before the refusal arrives.
        std::array<char, chunk_size> ignored{};
        [[maybe_unused]] const ssize_t read = ::recv(newcomer.get(), ignored.data(), ignored.size(), 0);
        [[maybe_unused]] const ssize_t sent = ::send(newcomer.get(), refusal.data(), refusal.size(), MSG_NOSIGNAL);
    }

    int listener;
    std::mutex turn;
    descriptor spare = keep_spare();
};

/// One of the threads that serve: it takes its share of the newcomers and sees each through to the end.
class front::loop {
public:
    loop(const front_settings& wanted, door& entrance, int stop_event, const answer& respond)
        : limits(wanted), entrance(entrance), stop(stop_event), respond(respond) {
        if (!epoll) fail("cannot wait for clients");
        // Exclusive, so that a newcomer wakes one loop and not all of them.
        watch_forever(entrance.socket(), EPOLLIN | EPOLLEXCLUSIVE);
        watch_forever(stop, EPOLLIN);
        thread = std::jthread([this] { run(); });
    }

private:
    void watch_forever(int watched, std::uint32_t events) {
        epoll_event wanted{.events = events, .data = {.fd = watched}};
        if (::epoll_ctl(epoll.get(), EPOLL_CTL_ADD, watched, &wanted) != 0) fail("cannot wait for clients");
    }

    void run() {
        std::array<epoll_event, most_events_at_once> events{};
        for (;;) {
            const int ready = ::epoll_wait(epoll.get(), events.data(), events.size(), wait_time());
            for (const epoll_event& event : std::span(events.data(), std::max(ready, 0))) {
                if (event.data.fd == stop) return;
                if (event.data.fd == entrance.socket()) {
                    accept_one();
                } else if (const auto found = clients.find(event.data.fd); found != clients.end()) {
                    serve(found->second);
                }
            }
            expire();
        }
    }

    int wait_time() const {
        if (expiries.empty()) return -1;
        const auto left = std::chrono::ceil<std::chrono::milliseconds>(expiries.front().when - clock::now());
        return static_cast<int>(std::max<std::chrono::milliseconds::rep>(left.count(), 0));
    }

    /// One at a time, between serving those already in, so that a flood of newcomers cannot starve them.
    void accept_one() {
        auto [outcome, newcomer] = entrance.admit();
        if (outcome == knock::admitted) greet(std::move(newcomer));
        // Out of memory, or of descriptors with none to spare: the listener stays ready, and spinning helps nobody.
        if (outcome == knock::failed) std::this_thread::sleep_for(pause_after_failed_accept);
    }

    void greet(descriptor socket) {
        const int key = socket.get();
        connection& client = clients[key];
        client = {.socket = std::move(socket), .deadline = start_deadline(key)};
        // The listener defers accepting until the first bytes are in, so they are usually all there is.
        read_from(client);
    }

    clock::time_point start_deadline(int socket) {
        const clock::time_point when = clock::now() + limits.patience;
        expiries.push_back({when, socket});
        return when;
    }

    void serve(connection& client) {
        switch (client.now) {
            case phase::reading: return read_from(client);
            case phase::writing: return write_to(client);
            case phase::draining: return drain(client);
        }
    }

    void read_from(connection& client) {
        std::array<char, chunk_size> chunk{};
        while (client.bytes.size() < limits.largest_request) {
            const std::size_t wanted = std::min(chunk.size(), limits.largest_request - client.bytes.size());
            const ssize_t got = ::recv(client.socket.get(), chunk.data(), wanted, 0);
            if (got < 0 && errno == EINTR) continue;
            if (got < 0 && errno == EAGAIN) return watch(client, EPOLLIN);
            if (got <= 0) return client.bytes.empty() ? close(client) : answer_to(client);

            const std::size_t searched_from = client.bytes.size() - std::min(client.bytes.size(), end_of_header.size());
            client.bytes.append(chunk.data(), static_cast<std::size_t>(got));
            // What follows the header is a body, which no request of ours has: the answer refuses it unread.
            if (client.bytes.find(end_of_header, searched_from) != std::string::npos) return answer_to(client);
        }
        answer_to(client);
    }

    void answer_to(connection& client) {
        client.bytes = respond(client.bytes);
        client.now = phase::writing;
        client.deadline = start_deadline(client.socket.get());
        write_to(client);
    }

    void write_to(connection& client) {
        while (!client.bytes.empty()) {
            const ssize_t sent = ::send(client.socket.get(), client.bytes.data(), client.bytes.size(), MSG_NOSIGNAL);
            if (sent < 0 && errno == EINTR) continue;
            if (sent < 0 && errno == EAGAIN) return watch(client, EPOLLOUT);
            if (sent < 0) return close(client);
            client.bytes.erase(0, static_cast<std::size_t>(sent));
        }
        // Closing on bytes still unread resets the connection, and the reset can overtake the reply.
        char next = 0;
        if (::recv(client.socket.get(), &next, 1, MSG_PEEK) <= 0) return close(client);
        ::shutdown(client.socket.get(), SHUT_WR);
        client.now = phase::draining;
        drain(client);
    }

    void drain(connection& client) {
        std::array<char, chunk_size> ignored{};
        for (;;) {
            const ssize_t got = ::recv(client.socket.get(), ignored.data(), ignored.size(), 0);
            if (got < 0 && errno == EINTR) continue;
            if (got < 0 && errno == EAGAIN) return watch(client, EPOLLIN);
            if (got <= 0) return close(client);
        }
    }

    void expire() {
        const clock::time_point now = clock::now();
        while (!expiries.empty() && expiries.front().when <= now) {
            const auto found = clients.find(expiries.front().socket);
            expiries.pop_front();
            // A descriptor may have been closed and handed out again since; each connection keeps its own time.
            if (found != clients.end() && found->second.deadline <= now) clients.erase(found);
        }
    }

    void watch(connection& client, std::uint32_t events) {
        if (client.watched == events) return;
        const int operation = client.watched == 0 ? EPOLL_CTL_ADD : EPOLL_CTL_MOD;
        epoll_event wanted{.events = events, .data = {.fd = client.socket.get()}};
        ::epoll_ctl(epoll.get(), operation, client.socket.get(), &wanted);
        client.watched = events;
    }

    void close(const connection& client) { clients.erase(client.socket.get()); }

    front_settings limits;
    door& entrance;
    int stop;
    const answer& respond;
    descriptor epoll{::epoll_create1(EPOLL_CLOEXEC)};
    std::unordered_map<int, connection> clients;
    std::deque<expiry> expiries;
    std::jthread thread;  // Last, so that it stops before anything it uses goes.
};

std::size_t take_every_descriptor_allowed() {
    rlimit descriptors{};
    if (::getrlimit(RLIMIT_NOFILE, &descriptors) != 0) return 0;
    descriptors.rlim_cur = descriptors.rlim_max;
    ::setrlimit(RLIMIT_NOFILE, &descriptors);
    ::getrlimit(RLIMIT_NOFILE, &descriptors);
    return descriptors.rlim_cur;
}

front::front(int listening, const front_settings& wanted, answer respond)
    : respond(std::move(respond)), entrance(std::make_unique<door>(listening)), stop(::eventfd(0, EFD_CLOEXEC)) {
    if (stop < 0) fail("cannot wait for clients");
    if (::fcntl(listening, F_SETFL, ::fcntl(listening, F_GETFL) | O_NONBLOCK) != 0) fail("cannot listen");
    try {
        for (int count = 0; count < std::max(wanted.threads, 1); ++count) {
            loops.push_back(std::make_unique<loop>(wanted, *entrance, stop, this->respond));
        }
    } catch (...) {
        stop_loops();
        throw;
    }
}

front::~front() { stop_loops(); }

void front::stop_loops() {
    // Nobody reads the event, so that it wakes every loop.
    const std::uint64_t one = 1;
    [[maybe_unused]] const ssize_t written = ::write(stop, &one, sizeof one);
    loops.clear();
    ::close(stop);
}

}  // namespace server
