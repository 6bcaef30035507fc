#include "world/companions/bot_homing.h"

#include "play/player/player.h"
#include "world/companions/bot.h"
#include "world/companions/search_player.h"
#include "world/terrain.h"

namespace gravewick {
namespace {

/// Less than a cell nearer is no gain: the wall that stops it lets it stand a little nearer or farther.
constexpr double least_gain = terrain_cell;
/// Less than this from where it was is standing: its scout runs back to it whenever it lags.
constexpr double least_stride = 2 * terrain_cell;
constexpr int patience = 4 * frames_per_second;

}  // namespace

bool bot_homing::free_to_follow() const {
    return owner_.is_up() && !owner_.reviving && !owner_.sight.see_enemy && owner_.game().one<player>().is_up();
}

void bot_homing::step() {
    search_player* scout = owner_.my_search_player.get();
    const bool led = scout && scout->why() == errand::follow;
    const bool lost = led || (!scout && owner_.sight.d_to_player > lost_distance);
    if (!free_to_follow() || !lost || gains(led)) return start_over();
    if (++frames_without_gain < patience) return;
    start_over();
    if (led) return scout->remove();
    owner_.my_search_player = owner_.game().create<search_player>(owner_.position, owner_, errand::follow);
}

/// Led, it may have to go the other way first; what counts then is that it gets on.
bool bot_homing::gains(bool led) const {
    if (led) return distance(owner_.position, spot) > least_stride;
    return owner_.sight.d_to_player < nearest - least_gain;
}

void bot_homing::start_over() {
    nearest = owner_.sight.d_to_player;
    spot = owner_.position;
    frames_without_gain = 0;
}

}  // namespace gravewick
