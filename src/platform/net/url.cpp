/*
 * Checks URLs and words, and encodes form bodies. The checks on words and schemes look at bytes
 * alone, while the loopback check has libcurl parse the URL and compares the host it finds.
 */
#include "platform/net/url.h"

#include <algorithm>
#include <memory>

#include <curl/curl.h>

#include "engine/text.h"

namespace platform {
namespace {

using curl_text = std::unique_ptr<char, decltype(&curl_free)>;

// Unsigned, so that the bytes of UTF-8 letters, 0x80 and up, pass rather than count as negative.
bool is_blank_or_control(unsigned char byte) { return byte <= ' ' || byte == '\x7F'; }

std::string host_of(const std::string& url) {
    const std::unique_ptr<CURLU, decltype(&curl_url_cleanup)> parsed(curl_url(), curl_url_cleanup);
    char* host = nullptr;
    if (curl_url_set(parsed.get(), CURLUPART_URL, url.c_str(), 0) != CURLUE_OK) return {};
    if (curl_url_get(parsed.get(), CURLUPART_HOST, &host, 0) != CURLUE_OK) return {};
    // The text is copied into the result before libcurl's buffer is freed.
    return curl_text(host, curl_free).get();
}

}  // namespace

bool is_printable_word(std::string_view text) {
    return !text.empty() && std::ranges::all_of(text, [](char letter) { return letter > ' ' && letter <= '~'; });
}

bool is_web_url(std::string_view url) {
    const auto has_scheme = [url](std::string_view scheme) { return url.starts_with(scheme) && url != scheme; };
    return (has_scheme("http://") || has_scheme("https://")) && std::ranges::none_of(url, is_blank_or_control);
}

bool is_loopback_url(const std::string& url) {
    const std::string host = host_of(url);
    // libcurl keeps the brackets of an IPv6 host; a URL it cannot parse gives an empty host, which
    // matches none.
    return host == "127.0.0.1" || host == "localhost" || host == "[::1]";
}

// Keeps order and duplicates: {a, 1}, {a, 2} becomes "a=1&a=2".
std::string form_encode(const std::vector<std::pair<std::string, std::string>>& values) {
    std::string form;
    for (const auto& [key, value] : values) {
        if (!form.empty()) form += '&';
        form += engine::percent_encoded(key) + '=' + engine::percent_encoded(value);
    }
    return form;
}

}  // namespace platform
