/*
 * Turns stored clothing into what the player and the companions wear. The player's comes from the
 * profile in memory, the companions' from the store at each call, under keys that `companion_key`
 * builds.
 */
#include "frame/profile/outfit.h"

#include "frame/profile/profile.h"

namespace gravewick {

outfit player_outfit(const profile_state& profile) {
    return {profile.clothing_hair, profile.clothing_torso, dye_of(profile.pants_color)};
}

outfit companion_outfit(game& game, int number) {
    // For "ppants" the number is an index into `p_color`, 0 to 15, whereas the player's
    // `pants_color` is the colour itself.
    const auto stored = [&](std::string_view what, double last) {
        return game.data().whole("clothing", companion_key(number, what), 0, {0, last});
    };
    // Unlike the player, a companion wears the palette's black, and goes undyed in white.
    const colour pants = p_color.at(stored("ppants", p_color.size() - 1));
    return {stored("hair", total_hair_amount), stored("torso", total_torso_amount),
            pants != colours::white ? std::optional(pants) : std::nullopt};
}

std::string companion_name(game& game, int number) {
    // Without a stored name, companion 2 is called "bot2".
    return game.data().text("clothing", companion_key(number, "name"), default_companion_name(number));
}

std::string default_companion_name(int number) { return numbered("bot", number); }

std::string companion_key(int number, std::string_view what) { return numbered("b", number) + "_" + std::string(what); }

}  // namespace gravewick
