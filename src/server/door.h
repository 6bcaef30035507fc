#pragma once

#include <atomic>
#include <chrono>
#include <mutex>
#include <string>
#include <unordered_map>
#include <utility>

#include "server/sockets.h"

namespace server {

/// Nobody: none was waiting, or one had gone again, or got a refusal. Full: every descriptor is taken for now.
enum class knock { admitted, nobody, full, failed };

/// Where the loops take their newcomers, one at a time: a descriptor that one frees could go to another's newcomer.
/// It counts what each address holds, and when a descriptor last came back.
class door {
public:
    /// A connection's claim on its address's share, given back when the connection goes.
    class seat {
    public:
        seat() = default;
        seat(door& at, std::string origin) : at(&at), origin(std::move(origin)) {}
        seat(seat&& other) noexcept : at(std::exchange(other.at, nullptr)), origin(std::move(other.origin)) {}
        seat& operator=(seat&& other) noexcept {
            std::swap(at, other.at);
            std::swap(origin, other.origin);
            return *this;
        }
        ~seat() {
            if (at != nullptr) at->leave(origin);
        }

    private:
        door* at = nullptr;
        std::string origin;
    };

    struct admission {
        knock outcome;
        descriptor newcomer{};  ///< Only for one admitted, as is its seat.
        seat place{};
    };

    door(int listening, int most_per_address) : listener(listening), most_per_address(most_per_address) {}

    int socket() const { return listener; }

    admission admit();

private:
    using clock = std::chrono::steady_clock;

    /// Held back for the moment all others are taken, to let a newcomer in and tell it so.
    static descriptor keep_spare();

    bool enter(const std::string& origin);
    void leave(const std::string& origin);
    /// Whether descriptors have come back, or might yet, since every one was found taken.
    bool table_in_motion();

    int listener;
    int most_per_address;
    std::mutex turn;
    descriptor spare = keep_spare();
    clock::time_point full_since{};  ///< When every descriptor was found taken, since the last one was had.
    std::mutex counting;
    std::unordered_map<std::string, int> held_by;
    std::atomic<clock::rep> given_back{0};
};

}  // namespace server
