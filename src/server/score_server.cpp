#include "server/score_server.h"

#include <cerrno>
#include <stdexcept>
#include <system_error>
#include <thread>
#include <vector>

#include <netinet/tcp.h>
#include <sys/socket.h>
#include <unistd.h>

#include "server/client_stream.h"
#include "server/protocol.h"

namespace server {
namespace {

constexpr int silent_client_seconds = 10;
constexpr std::chrono::milliseconds pause_after_failed_accept{5};

void set_option(int socket, int level, int option, int value) {
    ::setsockopt(socket, level, option, &value, sizeof value);
}

/// Replaces the library's defaults, under which a second server would share a taken port without a word.
void set_listener_options(int socket) {
    set_option(socket, SOL_SOCKET, SO_REUSEADDR, 1);
    // A client that has sent nothing yet waits in the kernel, not on one of our threads.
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

}  // namespace

/// The library binds, parses and formats. Accepting is ours, so that each connection gets a `client_stream`.
class score_server::service final : private httplib::Server {
public:
    explicit service(const settings& wanted) : about(wanted.about), address(wanted.address), store(wanted.database) {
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
    }

    ~service() override {
        for (std::jthread& worker : workers) worker.request_stop();
        ::shutdown(svr_sock_, SHUT_RDWR);  // Wakes every worker, whatever it waits for.
        workers.clear();
        ::close(svr_sock_);
    }

    void add_worker() {
        workers.emplace_back([this](const std::stop_token& stop) {
            while (!stop.stop_requested()) serve_next_client(stop);
        });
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

    void serve_next_client(const std::stop_token& stop) {
        const int client = ::accept4(svr_sock_, nullptr, nullptr, SOCK_CLOEXEC | SOCK_NONBLOCK);
        if (client < 0) {
            if (!stop.stop_requested()) std::this_thread::sleep_for(pause_after_failed_accept);
            return;
        }
        client_stream stream(client, svr_sock_);
        bool closed = false;
        process_request(stream, /*close_connection=*/true, closed, ask_for_plain_reply);
        stream.finish();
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
    score_store store;
    int bound_port = 0;
    std::vector<std::jthread> workers;
};

score_server::score_server(const settings& wanted) : running(std::make_unique<service>(wanted)) {
    for (int count = 0; count < wanted.threads; ++count) running->add_worker();
}

score_server::~score_server() = default;

int score_server::port() const { return running->port(); }

std::string score_server::base_url() const { return "http://" + running->host() + ':' + std::to_string(port()); }

}  // namespace server
