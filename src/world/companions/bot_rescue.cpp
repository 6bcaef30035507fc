/*
 * Handles first aid in both directions through two flags named `revaa`: the one in the player's
 * health, set by a kneeling companion, and the companion's own, set by whoever touches it while it
 * is down. Once its own is set, lie_downed() adds progress at each draw until stand_up() resets
 * everything for the next fall.
 */
#include "world/companions/bot_rescue.h"

#include "frame/awards/awards.h"
#include "frame/dialogs/message.h"
#include "play/player/player.h"
#include "world/companions/bot.h"
#include "world/companions/search_player.h"

namespace gravewick {
namespace {

constexpr double scouting_distance = 10;
constexpr double kneeling_distance = 25;
constexpr double progress_per_hand_frame = 30;

}  // namespace

void bot_rescue::revive_player() {
    auto& hero = owner_.game().one<player>();
    const bool needed = !hero.is_up() && !hero.health.died && owner_.is_up();
    const double d_to_player = owner_.sight.d_to_player;
    const bool scouted = static_cast<bool>(owner_.my_search_player);
    if (needed && !hero.health.revaa && !owner_.reviving && !scouted && d_to_player > scouting_distance) {
        owner_.my_search_player = owner_.game().create<search_player>(owner_.position, owner_, errand::rescue);
    }

    // Worked out anew each frame, so it gets up by itself when the player is up again or has died.
    owner_.reviving = needed && d_to_player < kneeling_distance;
    if (!owner_.reviving) return;
    owner_.steering.dir = bot_dir::standing;
    hero.health.revaa = true;
}

void bot_rescue::touched_by(player& hero) {
    if (!hero.is_up()) return;
    // stand_up() does not tell the player, so his kneeling ends here, on touching a companion with
    // full health.
    if (owner_.hp == ally_parent::full_health) hero.reviving = false;
    if (owner_.is_up() || hero.reviving || !check_use(owner_.game(), owner_, "Click to revive")) return;
    revaa = true;
    hero.kneel_to_revive();
}

void bot_rescue::touched_by(bot& other) {
    if (owner_.is_up() || !other.is_up()) return;
    other.steering.dir = bot_dir::standing;
    revaa = true;
}

void bot_rescue::lie_downed(canvas& canvas) {
    owner_.reviving = false;
    if (!revaa) {
        // Bleeding stops counting as soon as a revive has begun.
        if (++dying_time >= bleed_out_frames) owner_.remove();
        return;
    }
    reva += revive_per_frame;
    if (auto& hero = owner_.game().one<player>(); hero.reviving) {
        reva += hero.skill(skill_id::medic);
        // Progress picks the picture of his hands: 60 shows frame 2.
        hero.reva_image = rounded(reva / progress_per_hand_frame);
    }
    draw_revive_bar(canvas, owner_.position, reva);
    if (at_least(reva, revive_complete)) stand_up();
}

void bot_rescue::stand_up() {
    award_trophy(owner_.game(), trophy_id::medic);
    owner_.hp = ally_parent::full_health;
    revaa = false;
    reva = 0;
    dying_time = 0;
    ++owner_.game().match.alive_bots;
}

}  // namespace gravewick
