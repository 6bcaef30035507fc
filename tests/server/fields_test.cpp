#include "server/fields.h"

#include <gtest/gtest.h>

namespace {

using namespace std::string_literals;

TEST(fields, a_name_is_cut_by_characters_and_loses_whatever_could_break_a_table) {
    const std::pair<std::string, std::string> cases[] = {
        {"Jö & =#?+% 😀", "Jö & =#?+% 😀"},
        {"a,9999,b", "a_9999_b"},
        {"a\n\0\x7F\xC2\x85z"s, "a____z"},
        {"1234567890123456789öx", "1234567890123456789ö"},
        {"\xC3,", "__"},               // A lead byte must not carry a comma through.
        {"\xC0\xAC", "__"},            // An overlong comma.
        {"\xED\xA0\x80", "___"},       // A surrogate.
        {"\xF4\x90\x80\x80", "____"},  // Beyond Unicode.
        {"\xFFx\xE2\x82", "_x__"},
    };
    for (const auto& [typed, stored] : cases) EXPECT_EQ(server::name_field(typed), stored);
}

}  // namespace
