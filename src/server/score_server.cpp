#include "server/score_server.h"

#include <algorithm>
#include <cerrno>
#include <optional>
#include <stdexcept>
#include <system_error>
#include <variant>

#include <netinet/tcp.h>
#include <sys/socket.h>
#include <unistd.h>

#include "server/front.h"
#include "server/protocol.h"
#include "server/request_stream.h"

namespace server {
namespace {

constexpr int silent_client_seconds = 10;
/// How long a post waits for another process to let go of the database, but never more than half the client's
/// patience, so that its answer comes in time.
constexpr std::chrono::milliseconds longest_write_wait{2000};

void set_option(int socket, int level, int option, int value) {
    ::setsockopt(socket, level, option, &value, sizeof value);
}

/// Replaces the library's defaults, under which a second server would share a taken port without a word.
void set_listener_options(int socket) {
    set_option(socket, SOL_SOCKET, SO_REUSEADDR, 1);
    // A client that has sent nothing yet waits in the kernel and costs us not even a descriptor.
    set_option(socket, IPPROTO_TCP, TCP_DEFER_ACCEPT, silent_client_seconds);
}

/// Replies are short and only of use whole.
void ask_for_plain_reply(httplib::Request& request) {
    request.ranges.clear();
    request.headers.erase("Accept-Encoding");
}

bool has_body(const httplib::Request& request) {
    return request.has_header("Transfer-Encoding") ||
           (request.has_header("Content-Length") && request.get_header_value("Content-Length") != "0");
}

/// Whether a request would write, and so may wait on another process. Its request line is read roughly: a wrong
/// reading changes only the thread that answers.
bool writes(std::string_view request, const site& about) {
    const std::string_view line = request.substr(0, request.find('\n'));
    const std::size_t mark = line.find('?');
    if (mark == std::string_view::npos) return false;
    const std::string_view query = line.substr(mark + 1);
    return std::holds_alternative<post_score>(decide(query.substr(0, query.find(' ')), about));
}

}  // namespace

/// The library binds, parses and formats. The connections are the front's, so that no client can keep us waiting.
class score_server::service final : private httplib::Server {
public:
    explicit service(const settings& wanted)
        : about(wanted.about),
          address(wanted.address),
          store_wait(std::min(longest_write_wait, wanted.patience / 2)),
          store(wanted.database, {.longest_wait = store_wait, .readers = wanted.threads}) {
        set_tcp_nodelay(true);
        set_socket_options(set_listener_options);
        set_pre_routing_handler([this](const httplib::Request& request, httplib::Response& reply) {
            const response result = answer(request);
            reply.status = static_cast<int>(result.code);
            reply.set_header("Cache-Control", "no-store");
            reply.set_content(result.body, "text/plain; charset=utf-8");
            return HandlerResponse::Handled;
        });
        listen_on(wanted.port);
        const front_settings limits{.patience = wanted.patience,
                                    .threads = wanted.threads,
                                    .most_per_address = wanted.most_per_address,
                                    .longest_wait = store_wait};
        doors.emplace(
            svr_sock_, limits, [this](std::string_view request) { return reply_to(request); },
            [this](std::string_view request) { return writes(request, about); });
    }

    ~service() override {
        doors.reset();
        ::close(svr_sock_);
    }

    int port() const { return bound_port; }
    std::string host() const { return address.find(':') == std::string::npos ? address : '[' + address + ']'; }

private:
    void listen_on(int port) {
        errno = 0;
        bound_port = port == 0 ? bind_to_any_port(address) : bind_to_port(address, port) ? port : -1;
        if (bound_port < 0) {
            const bool known = errno == EADDRINUSE || errno == EACCES || errno == EADDRNOTAVAIL || errno == EMFILE;
            const std::string reason = known ? std::generic_category().message(errno) : "no such address";
            throw std::runtime_error("cannot listen on " + host() + ':' + std::to_string(port) + ": " + reason);
        }
        // With the library's queue of five, the sixth client of a burst would have to try again a second later.
        ::listen(svr_sock_, SOMAXCONN);
    }

    std::string reply_to(std::string_view request) {
        request_stream stream(request);
        bool closed = false;
        process_request(stream, /*close_connection=*/true, closed, ask_for_plain_reply);
        return stream.take_reply();
    }

    response answer(const httplib::Request& request) {
        if (request.method != "GET") return {status::method_not_allowed, "only GET is served\n"};
        if (has_body(request)) return {status::body_too_large, "a request has no body\n"};
        if (request.path != request_path) return {status::not_found, "unknown path\n"};
        const std::string_view target = request.target;
        const std::size_t mark = target.find('?');
        return respond(mark == std::string_view::npos ? "" : target.substr(mark + 1), about, store);
    }

    site about;
    std::string address;
    std::chrono::milliseconds store_wait;
    score_store store;
    int bound_port = 0;
    std::optional<front> doors;
};

score_server::score_server(const settings& wanted) : running(std::make_unique<service>(wanted)) {}

score_server::~score_server() = default;

int score_server::port() const { return running->port(); }

std::string score_server::base_url() const { return "http://" + running->host() + ':' + std::to_string(port()); }

}  // namespace server
