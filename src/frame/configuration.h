#pragma once

#include <string>

#include "frame/choices.h"

namespace gravewick {

/// What is settled before the game starts.
struct configuration {
    platform_kind platform = platform_kind::desktop;  ///< The console and touch editions are chosen when it starts.
    bool ostra = false;  ///< The edition for the Ostra store, which has a news line of its own.
    std::string offline_version = "1.2.5";

    std::string server_base_url{};
    std::string game_id{};

    /// The social network's service and the game's name there are both given. Until they are, the social buttons do
    /// nothing: the reward for liking us is for a page of ours, and nothing is posted that points elsewhere.
    bool social_network = false;
    std::string feed_picture_url{};
    std::string feed_link_url{};
    std::string feed_caption{};
    std::string social_page_url{};  ///< LIKE US opens it, and does nothing without it.
};

}  // namespace gravewick
