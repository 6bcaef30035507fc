#pragma once

#include <string>

#include "frame/choices.h"

namespace gravewick {

/// What is settled before the game starts.
struct configuration {
    platform_kind platform = platform_kind::console;
    bool ostra = false;  ///< The edition for the Ostra store, which has a news line of its own.
    std::string offline_version = "1.2.5";

    std::string server_base_url{};
    std::string game_id{};

    std::string feed_picture_url = "https://example.com/gravewick/icon.png";
    std::string feed_link_url = "https://example.com/gravewick";
    std::string feed_caption = "example.com";
    std::string social_page_url = "https://example.com/hollowbeam";
};

}  // namespace gravewick
