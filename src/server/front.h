#pragma once

#include <chrono>
#include <cstddef>
#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

namespace server {

class door;

struct front_settings {
    /// How long a client may take to send its request, and again to take its reply. Trickling resets nothing.
    std::chrono::milliseconds patience;
    int threads;
    std::size_t largest_request = 4096;
    /// The connections that one address may hold at once, 0 for no limit. Newcomers over it are refused at once.
    int most_per_address = 0;
    /// The longest an answer that may wait can take. One that could not end before its client's time runs out is
    /// refused rather than started.
    std::chrono::milliseconds longest_wait{};
};

/// The side of the server that faces the network. Each of its threads holds a share of the connections, however many
/// and however slow, for the price of a buffer each, and answers a request once it is whole: nothing waits for a
/// client, and no loop waits for an answer that may wait on someone else. A connection carries one request.
/// Raises the process's limit on open descriptors as far as it may go, and returns it: every waiting client holds one,
/// and the usual soft limit is made for programs that open files.
std::size_t take_every_descriptor_allowed();

class front {
public:
    /// Turns the bytes of a request into those of its reply. It gets the header up to its blank line, or the first
    /// `largest_request` bytes, or whatever came before the client stopped sending, and runs on every thread at once.
    using answer = std::function<std::string(std::string_view request)>;
    /// Whether the answer to a request may have to wait, for a lock that another process holds for one. Those are
    /// answered one at a time on a thread of their own, and the loops go on meanwhile.
    using waits = std::function<bool(std::string_view request)>;

    /// Serves the listening socket from the moment it returns. Throws std::runtime_error if it cannot.
    front(int listening, const front_settings& wanted, answer respond, waits may_wait = {});
    front(const front&) = delete;
    front& operator=(const front&) = delete;
    /// Closes every connection, finishes the answers being worked on and waits for no client.
    ~front();

private:
    class loop;
    class side_line;

    void stop_loops();

    answer respond;
    waits may_wait;
    std::unique_ptr<door> entrance;
    std::unique_ptr<side_line> slow;
    int stop;
    std::vector<std::unique_ptr<loop>> loops;
};

}  // namespace server
