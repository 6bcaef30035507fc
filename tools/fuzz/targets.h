#pragma once

#include <stdexcept>
#include <string_view>

/// What takes bytes from outside. Each target accepts any at all, and throws when it finds a fault. The folder of its
/// name in corpus/ holds its seeds and every input that has ever found one; the tests replay them.
namespace fuzz {

/// The bytes are every save file at once. The game starts on them, shows its screens and plays a short match, on the
/// `platform`, `map`, `mode` and `bots` that their section [fuzz] names.
void profile(std::string_view bytes);

/// The bytes are the score server's reply to everything: news, version, table and post.
void reply(std::string_view bytes);

/// The bytes are queries, one a line, to a server that starts out empty.
void request(std::string_view bytes);

inline void require(bool holds, const char* rule) {
    if (!holds) throw std::logic_error(rule);
}

}  // namespace fuzz
