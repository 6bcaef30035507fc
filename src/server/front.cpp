#include "server/front.h"

#include <algorithm>
#include <array>
#include <atomic>
#include <cerrno>
#include <condition_variable>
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

#include "server/door.h"

namespace server {
namespace {

using clock = std::chrono::steady_clock;

constexpr int most_events_at_once = 256;
/// Exclusive, so that a newcomer wakes one loop and not all of them.
constexpr std::uint32_t newcomer_events = EPOLLIN | EPOLLEXCLUSIVE;
constexpr std::chrono::milliseconds pause_after_failed_accept{5};
/// How often a loop that found the table full looks again, if none of its own connections ends first.
constexpr std::chrono::milliseconds look_again_for_a_descriptor{2};

/// Where the blank line that ends a header ends, searching from `from`, or npos. A lone LF ends a line as CRLF does.
std::size_t end_of_header(std::string_view bytes, std::size_t from) {
    for (std::size_t at = bytes.find('\n', from); at != std::string_view::npos; at = bytes.find('\n', at + 1)) {
        std::size_t next = at + 1;
        if (next < bytes.size() && bytes[next] == '\r') ++next;
        if (next < bytes.size() && bytes[next] == '\n') return next + 1;
    }
    return std::string_view::npos;
}

/// The request with every line ended by CRLF, as the parser wants it.
std::string with_crlf(std::string request) {
    const auto lone = [&](std::size_t at) { return at == 0 || request[at - 1] != '\r'; };
    std::size_t at = request.find('\n');
    while (at != std::string::npos && !lone(at)) at = request.find('\n', at + 1);
    if (at == std::string::npos) return request;

    std::string mended = request.substr(0, at);
    for (; at < request.size(); ++at) {
        if (request[at] == '\n' && lone(at)) mended += '\r';
        mended += request[at];
    }
    return mended;
}

/// When a connection may have run out of time. Every phase lasts as long, so these come in the order they are made.
struct expiry {
    clock::time_point when;
    int socket;
};

}  // namespace

/// The thread for answers that may wait. A loop hands it a request and hears back through `loop::take_answer`.
class front::side_line {
public:
    struct job {
        loop* from;
        int socket;
        std::uint64_t serial;
        std::string request;
        clock::time_point deadline;
    };

    side_line(const answer& respond, std::chrono::milliseconds longest_wait)
        : respond(respond), longest_wait(longest_wait), thread([this](const std::stop_token& stop) { run(stop); }) {}

    void hand(job work) {
        {
            const std::scoped_lock lock(turn);
            jobs.push_back(std::move(work));
        }
        ready.notify_one();
    }

    /// Finishes the answer being worked on; what comes later is never started.
    void stop() {
        thread.request_stop();
        if (thread.joinable()) thread.join();
    }

private:
    void run(const std::stop_token& stop);

    const answer& respond;
    std::chrono::milliseconds longest_wait;
    std::mutex turn;
    std::condition_variable_any ready;
    std::deque<job> jobs;
    std::jthread thread;  // Last, so that it starts after everything it uses.
};

/// One of the threads that serve: it takes its share of the newcomers and sees each through to the end.
class front::loop {
public:
    loop(const front_settings& wanted, door& entrance, int stop_event, const answer& respond, const waits& may_wait,
         side_line* slow)
        : limits(wanted), entrance(entrance), stop(stop_event), respond(respond), may_wait(may_wait), slow(slow) {
        if (!epoll || !answers_ready) fail("cannot wait for clients");
        watch_forever(stop, EPOLLIN);
        watch_forever(answers_ready.get(), EPOLLIN);
        watch_forever(entrance.socket(), newcomer_events);
        thread = std::jthread([this] { run(); });
    }

    /// From the side line: the answer to one of this loop's requests.
    void take_answer(int socket, std::uint64_t serial, std::string reply) {
        {
            const std::scoped_lock lock(turn);
            answered.push_back({socket, serial, std::move(reply)});
        }
        const std::uint64_t one = 1;
        [[maybe_unused]] const ssize_t written = ::write(answers_ready.get(), &one, sizeof one);
    }

private:
    enum class phase { reading, waiting, writing, draining };

    struct connection {
        door::seat place;  // Before the socket, so that its descriptor is closed when the seat is given back.
        descriptor socket;
        std::uint64_t serial = 0;  ///< Tells it from a later connection on the same descriptor.
        clock::time_point deadline;
        phase now = phase::reading;
        bool watching = false;
        std::uint32_t watched = 0;  ///< The events epoll reports for it.
        std::size_t thrown_away = 0;
        std::string bytes{};  ///< The request as far as it came, then what is left of the reply.
    };

    struct answer_back {
        int socket;
        std::uint64_t serial;
        std::string reply;
    };

    void watch_forever(int watched, std::uint32_t events) {
        epoll_event wanted{.events = events, .data = {.fd = watched}};
        if (::epoll_ctl(epoll.get(), EPOLL_CTL_ADD, watched, &wanted) != 0) fail("cannot wait for clients");
    }

    void take_newcomers() {
        epoll_event wanted{.events = newcomer_events, .data = {.fd = entrance.socket()}};
        ::epoll_ctl(epoll.get(), EPOLL_CTL_ADD, entrance.socket(), &wanted);
        look_again = {};
    }

    /// Until a descriptor comes back, or a little while, newcomers wait in the listener's queue.
    void wait_for_a_descriptor() {
        ::epoll_ctl(epoll.get(), EPOLL_CTL_DEL, entrance.socket(), nullptr);
        look_again = clock::now() + look_again_for_a_descriptor;
    }

    bool waiting_for_a_descriptor() const { return look_again != clock::time_point{}; }

    void run() {
        std::array<epoll_event, most_events_at_once> events{};
        for (;;) {
            const int ready = ::epoll_wait(epoll.get(), events.data(), events.size(), wait_time());
            const std::size_t held = clients.size();
            for (const epoll_event& event : std::span(events.data(), std::max(ready, 0))) {
                if (event.data.fd == stop) return;
                if (event.data.fd == entrance.socket()) {
                    accept_one();
                } else if (event.data.fd == answers_ready.get()) {
                    take_answers();
                } else if (const auto found = clients.find(event.data.fd); found != clients.end()) {
                    serve(found->second, event.events);
                }
            }
            expire();
            if (waiting_for_a_descriptor() && (clients.size() < held || clock::now() >= look_again)) take_newcomers();
        }
    }

    int wait_time() const {
        clock::time_point next = clock::time_point::max();
        if (!expiries.empty()) next = expiries.front().when;
        if (waiting_for_a_descriptor()) next = std::min(next, look_again);
        if (next == clock::time_point::max()) return -1;
        const auto left = std::chrono::ceil<std::chrono::milliseconds>(next - clock::now());
        return static_cast<int>(std::max<std::chrono::milliseconds::rep>(left.count(), 0));
    }

    /// One at a time, between serving those already in, so that a flood of newcomers cannot starve them.
    void accept_one() {
        auto [outcome, newcomer, place] = entrance.admit();
        if (outcome == knock::admitted) greet(std::move(newcomer), std::move(place));
        if (outcome == knock::full) wait_for_a_descriptor();
        // Out of memory, or of descriptors with none to spare: the listener stays ready, and spinning helps nobody.
        if (outcome == knock::failed) std::this_thread::sleep_for(pause_after_failed_accept);
    }

    void greet(descriptor socket, door::seat place) {
        const int key = socket.get();
        connection& client = clients[key];
        client = {.place = std::move(place),
                  .socket = std::move(socket),
                  .serial = ++serials,
                  .deadline = start_deadline(key)};
        // The listener defers accepting until the first bytes are in, so they are usually all there is.
        read_from(client);
    }

    clock::time_point start_deadline(int socket) {
        const clock::time_point when = clock::now() + limits.patience;
        expiries.push_back({when, socket});
        return when;
    }

    void serve(connection& client, std::uint32_t events) {
        switch (client.now) {
            case phase::reading: return read_from(client);
            // Epoll tells of these whatever it watches for, and goes on telling.
            case phase::waiting: return (events & (EPOLLHUP | EPOLLERR)) != 0 ? close(client) : void();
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

            // The blank line may have begun in the bytes before.
            const std::size_t searched_from = client.bytes.size() - std::min<std::size_t>(client.bytes.size(), 2);
            client.bytes.append(chunk.data(), static_cast<std::size_t>(got));
            // What follows the header is a body, which no request of ours has: the answer refuses it unread.
            if (end_of_header(client.bytes, searched_from) != std::string::npos) {
                client.bytes = with_crlf(std::move(client.bytes));
                return answer_to(client);
            }
        }
        answer_to(client);
    }

    void answer_to(connection& client) {
        if (slow == nullptr || !may_wait(client.bytes)) return reply_with(client, respond(client.bytes));
        // It may send more meanwhile, which waits in the socket.
        watch(client, 0);
        client.now = phase::waiting;
        client.deadline = start_deadline(client.socket.get());
        slow->hand({this, client.socket.get(), client.serial, std::move(client.bytes), client.deadline});
    }

    void reply_with(connection& client, std::string reply) {
        client.bytes = std::move(reply);
        client.now = phase::writing;
        client.deadline = start_deadline(client.socket.get());
        write_to(client);
    }

    void take_answers() {
        std::uint64_t count = 0;
        [[maybe_unused]] const ssize_t read = ::read(answers_ready.get(), &count, sizeof count);
        std::vector<answer_back> taken;
        {
            const std::scoped_lock lock(turn);
            taken.swap(answered);
        }
        for (answer_back& back : taken) {
            const auto found = clients.find(back.socket);
            // Its time may have run out meanwhile, and its descriptor gone to another.
            if (found == clients.end() || found->second.serial != back.serial) continue;
            reply_with(found->second, std::move(back.reply));
        }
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
        if (throw_away(client.socket.get(), most_thrown_away, client.thrown_away) == thrown::more_to_come) {
            return watch(client, EPOLLIN);
        }
        close(client);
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
        if (client.watching && client.watched == events) return;
        const int operation = client.watching ? EPOLL_CTL_MOD : EPOLL_CTL_ADD;
        epoll_event wanted{.events = events, .data = {.fd = client.socket.get()}};
        ::epoll_ctl(epoll.get(), operation, client.socket.get(), &wanted);
        client.watching = true;
        client.watched = events;
    }

    void close(const connection& client) { clients.erase(client.socket.get()); }

    front_settings limits;
    door& entrance;
    int stop;
    const answer& respond;
    const waits& may_wait;
    side_line* slow;
    descriptor epoll{::epoll_create1(EPOLL_CLOEXEC)};
    descriptor answers_ready{::eventfd(0, EFD_CLOEXEC | EFD_NONBLOCK)};
    std::mutex turn;
    std::vector<answer_back> answered;
    std::unordered_map<int, connection> clients;
    std::deque<expiry> expiries;
    std::uint64_t serials = 0;
    clock::time_point look_again{};  ///< Set while newcomers are left in the queue.
    std::jthread thread;             // Last, so that it stops before anything it uses goes.
};

void front::side_line::run(const std::stop_token& stop) {
    for (;;) {
        job work{};
        {
            std::unique_lock lock(turn);
            ready.wait(lock, stop, [this] { return !jobs.empty(); });
            if (stop.stop_requested()) return;
            work = std::move(jobs.front());
            jobs.pop_front();
        }
        // Refused if it might still be at work when the client's time runs out: as late, it would tell the client
        // nothing of what became of its request.
        const bool in_time = work.deadline - clock::now() > longest_wait;
        work.from->take_answer(work.socket, work.serial, in_time ? respond(work.request) : std::string(refusal));
    }
}

std::size_t take_every_descriptor_allowed() {
    rlimit descriptors{};
    if (::getrlimit(RLIMIT_NOFILE, &descriptors) != 0) return 0;
    descriptors.rlim_cur = descriptors.rlim_max;
    ::setrlimit(RLIMIT_NOFILE, &descriptors);
    ::getrlimit(RLIMIT_NOFILE, &descriptors);
    return descriptors.rlim_cur;
}

front::front(int listening, const front_settings& wanted, answer respond, waits may_wait)
    : respond(std::move(respond)),
      may_wait(std::move(may_wait)),
      entrance(std::make_unique<door>(listening, wanted.most_per_address)),
      stop(::eventfd(0, EFD_CLOEXEC)) {
    if (stop < 0) fail("cannot wait for clients");
    if (::fcntl(listening, F_SETFL, ::fcntl(listening, F_GETFL) | O_NONBLOCK) != 0) fail("cannot listen");
    if (this->may_wait) slow = std::make_unique<side_line>(this->respond, wanted.longest_wait);
    try {
        for (int count = 0; count < std::max(wanted.threads, 1); ++count) {
            loops.push_back(std::make_unique<loop>(wanted, *entrance, stop, this->respond, this->may_wait, slow.get()));
        }
    } catch (...) {
        stop_loops();
        throw;
    }
}

front::~front() { stop_loops(); }

void front::stop_loops() {
    // The side line first, so that it hands no answer to a loop that has gone.
    if (slow) slow->stop();
    // Nobody reads the event, so that it wakes every loop.
    const std::uint64_t one = 1;
    [[maybe_unused]] const ssize_t written = ::write(stop, &one, sizeof one);
    loops.clear();
    ::close(stop);
}

}  // namespace server
