#pragma once

#include <chrono>
#include <cstddef>
#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

namespace server {

struct front_settings {
    /// How long a client may take to send its request, and again to take its reply. Trickling resets nothing.
    std::chrono::milliseconds patience;
    int threads;
    std::size_t largest_request = 4096;
};

/// The side of the server that faces the network. Each of its threads holds a share of the connections, however many
/// and however slow, for the price of a buffer each, and answers a request once it is whole: nothing waits for a
/// client. A connection carries one request.
/// Raises the process's limit on open descriptors as far as it may go, and returns it: every waiting client holds one,
/// and the usual soft limit is made for programs that open files.
std::size_t take_every_descriptor_allowed();

class front {
public:
    /// Turns the bytes of a request into those of its reply. It gets the header up to its blank line, or the first
    /// `largest_request` bytes, or whatever came before the client stopped sending, and runs on every thread at once.
    using answer = std::function<std::string(std::string_view request)>;

    /// Serves the listening socket from the moment it returns. Throws std::runtime_error if it cannot.
    front(int listening, const front_settings& wanted, answer respond);
    front(const front&) = delete;
    front& operator=(const front&) = delete;
    /// Closes every connection, finishes the answers being worked on and waits for no client.
    ~front();

private:
    class door;
    class loop;

    void stop_loops();

    answer respond;
    std::unique_ptr<door> entrance;
    int stop;
    std::vector<std::unique_ptr<loop>> loops;
};

}  // namespace server
