/*
 * Feeds the HTTP library a request already held in memory, reporting 0 bytes once it is used up,
 * and gathers the reply.
 */
#include "server/request_stream.h"

#include <algorithm>

namespace server {

ssize_t request_stream::read(char* bytes, size_t size) {
    const std::size_t count = std::min(size, left.size());
    std::copy_n(left.data(), count, bytes);
    left.remove_prefix(count);
    return static_cast<ssize_t>(count);
}

ssize_t request_stream::write(const char* bytes, size_t size) {
    reply.append(bytes, size);
    return static_cast<ssize_t>(size);
}

}  // namespace server
