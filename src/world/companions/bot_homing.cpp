#include "world/companions/bot_homing.h"

#include "play/player/player.h"
#include "world/companions/bot.h"
#include "world/companions/search_player.h"
#include "world/terrain.h"

namespace gravewick {
namespace {

/// Less than a cell nearer is no gain: the wall that stops it lets it stand a little nearer or farther, and a bounce
/// under its scout takes it a little up and down the route.
constexpr double least_gain = terrain_cell;
/// Less than this from where it was is standing: its scout runs back to it whenever it lags.
constexpr double least_stride = 2 * terrain_cell;
constexpr int patience = 4 * frames_per_second;

}  // namespace

bool bot_homing::free_to_follow() const {
    return owner_.is_up() && !owner_.reviving && !owner_.sight.see_enemy && owner_.game().one<player>().is_up();
}

search_player* bot_homing::leader() const {
    search_player* scout = owner_.my_search_player.get();
    return scout && scout->why() == errand::follow ? scout : nullptr;
}

bot_homing::measure_by bot_homing::measure() const {
    const search_player* scout = leader();
    if (!scout) return measure_by::gap;
    return scout->has_route() ? measure_by::route : measure_by::scout_gap;
}

double bot_homing::way_to_him() const {
    const search_player* scout = leader();
    return scout ? scout->way_left(owner_.position) : owner_.sight.d_to_player;
}

/// Once astray, it is back only near him: one that hops about below him comes within the lost distance at the top
/// of each hop.
void bot_homing::step() {
    if (owner_.sight.d_to_player > lost_distance) astray = true;
    if (owner_.sight.d_to_player < home_distance) astray = false;
    search_player* scout = leader();
    const bool lost = scout || (!owner_.my_search_player && astray);
    const bool measured_otherwise = measure() != measure_;
    if (!free_to_follow() || !lost || measured_otherwise || gains()) return start_over();
    if (++frames_without_gain < patience) return;
    start_over();
    if (scout) return scout->remove();
    owner_.my_search_player = owner_.game().create<search_player>(owner_.position, owner_, errand::follow);
}

/// It comes nearer to him. Led, the route to one who walks on grows however well it keeps up, and then getting on
/// is enough; but one who stands it must come nearer along the route, or it may be bouncing where it stands.
bool bot_homing::gains() const {
    if (way_to_him() < nearest - least_gain) return true;
    const bool he_walks = leader() && distance(owner_.game().one<player>().position, his_spot) > least_gain;
    return he_walks && distance(owner_.position, spot) > least_stride;
}

void bot_homing::start_over() {
    measure_ = measure();
    nearest = way_to_him();
    spot = owner_.position;
    his_spot = owner_.game().one<player>().position;
    frames_without_gain = 0;
}

}  // namespace gravewick
