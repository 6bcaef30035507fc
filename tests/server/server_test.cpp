#include "server/server_test.h"

#include <csignal>
#include <cstdlib>
#include <stdexcept>

#include <arpa/inet.h>
#include <fcntl.h>
#include <gtest/gtest.h>
#include <poll.h>
#include <sys/socket.h>
#include <sys/wait.h>
#include <unistd.h>

#include "platform/net/url.h"

void server_test::start(server::settings wanted) {
    wanted.database = database;
    base_url = embedded.emplace(wanted).base_url();
}

platform::http_result server_test::ask(const std::string& query) {
    http.send({.url = base_url + "/deebee/db.php?" + query});
    http.wait_until_idle(std::chrono::seconds{15});
    return http.take_results().at(0);
}

std::string server_test::read(const std::string& table) {
    return ask(our_game + "&request=get-score&db_table=" + table).body;
}

std::string server_test::post(const std::string& name, const std::string& score, const std::string& table) {
    const std::string row = platform::form_encode({{"name", name}, {"score", score}});
    return ask(our_game + "&request=post-score&db_table=" + table + '&' + row).body;
}

std::string other_loopback(int index) {
    constexpr int per_byte = 256;
    return "127.1." + std::to_string(index / per_byte % per_byte) + '.' + std::to_string(index % per_byte);
}

raw_client::raw_client(int port, std::string_view bytes, const std::string& from)
    : link(::socket(AF_INET, SOCK_STREAM | SOCK_CLOEXEC, 0)) {
    const timeval patience{5, 0};
    ::setsockopt(link, SOL_SOCKET, SO_RCVTIMEO, &patience, sizeof patience);
    ::setsockopt(link, SOL_SOCKET, SO_SNDTIMEO, &patience, sizeof patience);
    sockaddr_in source{AF_INET, 0, {}, {}};
    EXPECT_EQ(::inet_pton(AF_INET, from.c_str(), &source.sin_addr), 1) << from;
    EXPECT_EQ(::bind(link, reinterpret_cast<const sockaddr*>(&source), sizeof source), 0) << from;
    const sockaddr_in address{AF_INET, htons(port), {htonl(INADDR_LOOPBACK)}, {}};
    EXPECT_EQ(::connect(link, reinterpret_cast<const sockaddr*>(&address), sizeof address), 0);
    send(bytes);
}

raw_client::~raw_client() {
    if (link >= 0) ::close(link);
}

bool raw_client::send(std::string_view bytes) const {
    return ::send(link, bytes.data(), bytes.size(), MSG_NOSIGNAL) == static_cast<ssize_t>(bytes.size());
}

std::string raw_client::reply() const {
    std::array<char, 512> bytes{};
    ::recv(link, bytes.data(), bytes.size() - 1, 0);
    return bytes.data();
}

bool raw_client::ends_in_order() const {
    std::array<char, 4096> ignored{};
    for (;;) {
        const ssize_t got = ::recv(link, ignored.data(), ignored.size(), 0);
        if (got <= 0) return got == 0;
    }
}

bool raw_client::ended_within(std::chrono::milliseconds time) const {
    const auto end = std::chrono::steady_clock::now() + time;
    for (;;) {
        const auto left = std::chrono::ceil<std::chrono::milliseconds>(end - std::chrono::steady_clock::now());
        pollfd readable{link, POLLIN, 0};
        if (::poll(&readable, 1, static_cast<int>(std::max<long>(left.count(), 0))) <= 0) return false;
        std::array<char, 4096> ignored{};
        if (::recv(link, ignored.data(), ignored.size(), MSG_DONTWAIT) <= 0) return true;
    }
}

server_program::server_program(const std::filesystem::path& database, std::optional<rlim_t> descriptors,
                               std::vector<std::string> more_options) {
    std::vector<std::string> options{"--db",       database,           "--port", "0",      "--news",
                                     "Fresh, hot", "--latest-version", "2.0",    "--note", "Guns,\nmore"};
    options.insert(options.end(), more_options.begin(), more_options.end());
    std::vector<char*> arguments{const_cast<char*>(SCORES_PROGRAM)};
    for (std::string& option : options) arguments.push_back(option.data());
    arguments.push_back(nullptr);
    std::array<int, 2> output{};
    if (::pipe2(output.data(), O_CLOEXEC) != 0 || (id = ::fork()) < 0)
        throw std::runtime_error("cannot start the server");
    if (id == 0) {
        ::dup2(output[1], STDOUT_FILENO);
        const rlimit limit{descriptors.value_or(RLIM_INFINITY), descriptors.value_or(RLIM_INFINITY)};
        if (descriptors) ::setrlimit(RLIMIT_NOFILE, &limit);
        ::execv(SCORES_PROGRAM, arguments.data());
        ::_exit(EXIT_FAILURE);
    }
    ::close(output[1]);
    std::string line;
    for (char letter = 0; ::read(output[0], &letter, 1) == 1 && letter != '\n';) line += letter;
    ::close(output[0]);
    url = line.substr(line.rfind(' ') + 1);
    port = std::atoi(url.substr(url.rfind(':') + 1).c_str());
}

server_program::~server_program() {
    if (id > 0) end_with(SIGKILL);
}

int server_program::end_with(int signal) {
    int status = 0;
    ::kill(id, signal);
    ::waitpid(std::exchange(id, 0), &status, 0);
    return status;
}

bool server_program::running() const { return ::waitpid(id, nullptr, WNOHANG) == 0; }
