/*
 * Runs all transfers on one background thread around a curl multi handle. send() leaves a request
 * in a queue guarded by a mutex and wakes the thread, which starts it, drives it and puts the
 * result where take_results() finds it. While the thread runs, others touch curl's handles only
 * through curl_multi_wakeup(), which curl allows from any thread. The counters `sent` and
 * `answered` are equal when nothing is outstanding.
 */
#include "platform/net/http_client.h"

#include <condition_variable>
#include <map>
#include <mutex>
#include <stdexcept>
#include <thread>
#include <utility>

#include <curl/curl.h>

#include "platform/net/url.h"

namespace platform {
namespace {

/// New requests and curl's own timers end the wait sooner.
constexpr int longest_sleep_ms = 60'000;

/// Curl counts its users, so every client can hold one of these.
struct curl_library {
    curl_library() { curl_global_init(CURL_GLOBAL_DEFAULT); }
    curl_library(const curl_library&) = delete;
    curl_library& operator=(const curl_library&) = delete;
    ~curl_library() { curl_global_cleanup(); }
};

/// One request under way.
class transfer {
public:
    transfer(CURLM* owner, engine::request_id request, const http_limits& allowed)
        : multi(owner), id(request), limits(allowed) {}
    // Curl holds a pointer to this object for receive(), so it must stay at one address.
    transfer(const transfer&) = delete;
    transfer& operator=(const transfer&) = delete;
    ~transfer() {
        // Curl wants a handle out of the multi handle before it is cleaned up.
        curl_multi_remove_handle(multi, easy);
        curl_easy_cleanup(easy);
    }

    // Stops at the first step that fails, and adding comes last, so curl never runs a
    // half-configured transfer.
    bool start(const http_request& request) {
        return is_web_url(request.url) && set_rules() && aim(request) && curl_multi_add_handle(multi, easy) == CURLM_OK;
    }

    // Moves the body out, so call it once. A complete 404 keeps its status and text; a timeout or
    // an oversized reply leaves status 0.
    http_result finish(CURLcode outcome) {
        if (outcome != CURLE_OK) return {id};
        long status = 0;
        curl_easy_getinfo(easy, CURLINFO_RESPONSE_CODE, &status);
        return {id, status, std::move(body)};
    }

    CURL* handle() const { return easy; }

private:
    // curl_easy_setopt() is variadic and converts nothing, so numbers must be passed as long: 1L,
    // not 1.
    template <typename value_type>
    bool set(CURLoption option, value_type value) {
        return curl_easy_setopt(easy, option, value) == CURLE_OK;
    }

    // Curl follows no redirects unless told to, so a 302 comes back as a result of its own.
    // CURLOPT_NOSIGNAL keeps curl from using signals, which do not go well with threads.
    bool set_rules() {
        // Without "quick exit", dropping a transfer waits for its name lookup to end.
        return set(CURLOPT_PROTOCOLS_STR, "http,https") && set(CURLOPT_SSL_VERIFYPEER, 1L) &&
               set(CURLOPT_SSL_VERIFYHOST, 2L) && set(CURLOPT_NOSIGNAL, 1L) && set(CURLOPT_QUICK_EXIT, 1L) &&
               set(CURLOPT_TIMEOUT_MS, static_cast<long>(limits.timeout.count())) &&
               set(CURLOPT_WRITEFUNCTION, &receive) && set(CURLOPT_WRITEDATA, this);
    }

    bool aim(const http_request& request) {
        bool ready = set(CURLOPT_URL, request.url.c_str());
        // What is meant for this machine stays on it, whatever proxy the environment names.
        if (is_loopback_url(request.url)) ready &= set(CURLOPT_PROXY, "");
        // A GET sends no form. For the others curl copies the form, because the request is gone
        // once start_queued() returns.
        if (request.method != "GET") {
            ready &= is_printable_word(request.method) && set(CURLOPT_CUSTOMREQUEST, request.method.c_str()) &&
                     set(CURLOPT_COPYPOSTFIELDS, request.form.c_str());
        }
        if (!request.bearer_token.empty()) {
            ready &=
                set(CURLOPT_HTTPAUTH, CURLAUTH_BEARER) && set(CURLOPT_XOAUTH2_BEARER, request.bearer_token.c_str());
        }
        return ready;
    }

    // Called for each piece that arrives. With a limit of 65536 and 60000 held, 5536 more just
    // fit; 6000 more abort the transfer, and finish() then reports status 0.
    static std::size_t receive(char* bytes, std::size_t /*one*/, std::size_t count, void* receiver) {
        auto& self = *static_cast<transfer*>(receiver);
        if (self.body.size() + count > self.limits.largest_reply) return CURL_WRITEFUNC_ERROR;
        self.body.append(bytes, count);
        return count;
    }

    CURLM* multi;
    CURL* easy = curl_easy_init();
    engine::request_id id;
    http_limits limits;
    std::string body;
};

}  // namespace

class http_client::worker {
public:
    explicit worker(http_limits allowed) : limits(allowed) {
        if (!multi) throw std::runtime_error("cannot start the HTTP client");
        thread = std::jthread([this](const std::stop_token& stop) { run(stop); });
    }

    // Ids count up from 1, so 0 can stand for no request.
    engine::request_id send(http_request request) {
        const std::scoped_lock lock(mailbox);
        queued.emplace(++sent, std::move(request));
        curl_multi_wakeup(multi.get());
        return sent;
    }

    std::vector<http_result> take_results() {
        const std::scoped_lock lock(mailbox);
        return std::exchange(results, {});
    }

    bool wait_until_idle(std::chrono::milliseconds timeout) {
        std::unique_lock lock(mailbox);
        // Counts results delivered, whether or not they have been taken. Requests sent during the
        // wait prolong it.
        return delivery.wait_for(lock, timeout, [this] { return answered == sent; });
    }

private:
    using request_queue = std::map<engine::request_id, http_request>;

    void run(const std::stop_token& stop) {
        // Destroying the jthread asks it to stop; without this wake-up, the join could last as
        // long as the longest sleep.
        const std::stop_callback wake(stop, [this] { curl_multi_wakeup(multi.get()); });
        while (!stop.stop_requested()) {
            start_queued();
            int running = 0;
            curl_multi_perform(multi.get(), &running);
            deliver_finished();
            // A wake-up that comes before this call is kept by curl and ends the wait at once, so
            // a request queued since start_queued() is not left lying.
            curl_multi_poll(multi.get(), nullptr, 0, longest_sleep_ms, nullptr);
        }
    }

    request_queue take_queued() {
        const std::scoped_lock lock(mailbox);
        // Takes the whole queue in one go, so that send() need not wait while transfers are set
        // up.
        return std::exchange(queued, {});
    }

    void start_queued() {
        for (const auto& [id, request] : take_queued()) {
            auto fresh = std::make_unique<transfer>(multi.get(), id, limits);
            if (CURL* handle = fresh->handle(); fresh->start(request)) {
                under_way.emplace(handle, std::move(fresh));
            } else {
                // A refused request is answered too, or wait_until_idle() would wait for it in
                // vain.
                deliver({id});
            }
        }
    }

    void deliver_finished() {
        int left = 0;
        while (const CURLMsg* message = curl_multi_info_read(multi.get(), &left)) {
            if (message->msg != CURLMSG_DONE) continue;
            // `done` keeps the transfer alive to the end of this round. Curl's message is void
            // once the handle is removed, so its result is read before that.
            const auto done = under_way.extract(message->easy_handle);
            deliver(done.mapped()->finish(message->data.result));
        }
    }

    void deliver(http_result result) {
        const std::scoped_lock lock(mailbox);
        // Result and count change under one lock: whoever sees the count complete can take the
        // results.
        results.push_back(std::move(result));
        ++answered;
        delivery.notify_all();
    }

    http_limits limits;
    curl_library library;
    // Declared before under_way, so that the transfers are gone before the multi handle is cleaned
    // up.
    std::unique_ptr<CURLM, decltype(&curl_multi_cleanup)> multi{curl_multi_init(), curl_multi_cleanup};
    std::map<CURL*, std::unique_ptr<transfer>> under_way;  ///< The thread's alone.

    std::mutex mailbox;  ///< Guards the rest.
    std::condition_variable delivery;
    request_queue queued;
    std::vector<http_result> results;
    engine::request_id sent = 0;
    engine::request_id answered = 0;

    std::jthread thread;  ///< Last, so that it has ended before anything it uses goes.
};

http_client::http_client(http_limits limits) : background(std::make_unique<worker>(limits)) {}

// Defined here, because unique_ptr can only delete the worker where its class is complete.
http_client::~http_client() = default;

engine::request_id http_client::send(http_request request) { return background->send(std::move(request)); }

std::vector<http_result> http_client::take_results() { return background->take_results(); }

bool http_client::wait_until_idle(std::chrono::milliseconds timeout) { return background->wait_until_idle(timeout); }

}  // namespace platform
