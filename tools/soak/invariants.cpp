/*
 * Runs the game a frame at a time and compares its own bookkeeping with what is really there. The
 * counts come first, then the player's belongings, the instances and the picture. The first rule
 * that fails throws a `fault`, whose text says where and when, so the later checks of that frame
 * are not reached.
 */
#include "soak/invariants.h"

#include <cmath>
#include <map>
#include <variant>

#include "play/effects/shell.h"
#include "play/effects/upgraded_shell.h"
#include "play/player/player.h"
#include "play/projectiles/flame.h"
#include "play/weapons/handgun.h"
#include "world/gore/blood.h"
#include "world/gore/flying_parts.h"
#include "world/gore/gore_chunk.h"
#include "world/zombies/zombie.h"

namespace soak {
namespace {

using namespace gravewick;

constexpr int most_instances = 3000;
constexpr std::size_t most_draw_commands = 10'000;
/// Beyond the room. Whatever gets this far is falling or flying for ever.
constexpr double furthest_stray = 20'000;

bool finite(vec2 point) { return std::isfinite(point.x) && std::isfinite(point.y); }

// Reads like "flames is 3, not 2", with the game's own count first.
void expect_count(game& game, const char* name, int counted, int real) {
    if (counted == real) return;
    throw fault(game, std::string(name) + " is " + std::to_string(counted) + ", not " + std::to_string(real));
}

int companions_on_their_feet(game& game) {
    int standing = 0;
    // The player is an ally too and has to be left out. Companions who are down do not count.
    for (ally_parent& ally : game.all<ally_parent>()) standing += !ally.as<player>() && ally.is_up() ? 1 : 0;
    return standing;
}

void check_counts(game& game) {
    const match_state& match = game.match;
    expect_count(game, "active_zombies", match.active_zombies, game.count<zombie>());
    // Five zombies in the room and twelve still to come must make a total of 17. The five have
    // just been proved by the line above.
    expect_count(game, "total_zombies", match.total_zombies, match.active_zombies + match.unactive_zombies);
    expect_count(game, "flames", match.flames, game.count<flame>());
    // Two kinds of shell share one counter, as the three kinds of gore do below.
    expect_count(game, "ammo_stuff", match.ammo_stuff, game.count<shell>() + game.count<upgraded_shell>());
    expect_count(game, "gore_count", match.gore_count,
                 game.count<gore_chunk>() + game.count<blood_on_wall>() + game.count<bloodyhead>());
    expect_count(game, "alive_bots", match.alive_bots, companions_on_their_feet(game));
    // The sum alone would miss this: 5 active and -2 waiting do add up to a total of 3.
    if (match.unactive_zombies < 0) throw fault(game, "the queue is shorter than empty");
}

void check_belongings(game& game) {
    if (game.profile.vok_points < 0) throw fault(game, "the VOK-Points are overdrawn");
    // One test does for both, because infinity or NaN in either carries over into the sum.
    if (!std::isfinite(game.match.money + game.match.points)) throw fault(game, "the money or the score is no number");
    const handgun* hands = game.first<handgun>();
    // Without a handgun there is no ammunition to check.
    if (!hands) return;
    // The smallest of the four is negative if any of them is.
    if (std::min({hands->cur_w_bul(), hands->cur_w_clip(), hands->throws.grenades, hands->throws.meat_peace}) < 0) {
        throw fault(game, "less than no ammunition, with weapon " + std::to_string(hands->weapon.code()));
    }
}

// Names the likely culprit when the room is flooded. It needs at least one instance, since it
// reads the result of `max_element` without a test. On a tie the kind that sorts first wins.
std::string commonest_kind(game& game) {
    std::map<std::string_view, int> census;
    for (const instance& each : game.instances()) ++census[each.kind_name()];
    return std::string(std::ranges::max_element(census, {}, [](const auto& row) { return row.second; })->first);
}

void check_instances(game& game) {
    // The room's own rectangle, widened by the stray distance.
    const rect bounds = rect::at({}, game.room()->size).grown(furthest_stray);
    int count = 0;
    for (const instance& each : game.instances()) {
        ++count;
        // A sum again stands for its parts: one bad number spoils it.
        const bool sound = std::isfinite(each.speed() + each.frame + each.angle + each.alpha) && finite(each.scale);
        if (!sound || !finite(each.position)) throw fault(game, std::string(each.kind_name()) + " holds no number");
        // Only moving instances are held to the bounds; one at rest may lie anywhere. The position
        // is known to be finite by now, so a NaN is not mistaken for a stray.
        if (each.speed() != 0 && !bounds.contains(each.position)) {
            throw fault(game, std::string(each.kind_name()) + " has left the world");
        }
    }
    // Told after the walk, when every instance has had its own check.
    if (count > most_instances) throw fault(game, "the room is flooded with " + commonest_kind(game));
}

void check_picture(game& game, const canvas& picture) {
    if (!finite(picture.view().top_left())) throw fault(game, "the view is nowhere");
    // The size is tested before the walk through the commands.
    if (picture.commands().size() > most_draw_commands) throw fault(game, "the picture is flooded");
    for (const draw_command& command : picture.commands()) {
        const auto* drawn = std::get_if<sprite_command>(&command);
        // Only sprites are looked at; other commands pass.
        if (!drawn) continue;
        const sprite_style& style = drawn->style;
        if (!finite(drawn->position) || !finite(style.scale) || !std::isfinite(style.angle + style.alpha)) {
            throw fault(game, std::string(drawn->sprite->name) + " is drawn with no number");
        }
    }
}

}  // namespace

// The text is built from the room and the match as they are now, so a fault has to be thrown while
// the game still has its room.
fault::fault(game& game, const std::string& what)
    : std::logic_error(std::string(game.room()->name) + ", frame " + std::to_string(game.frame_number()) + ", round " +
                       std::to_string(game.match.level) + ": " + what) {}

void check_invariants(drive::headless_game& rig) {
    check_counts(rig.game());
    check_belongings(rig.game());
    check_instances(rig.game());
    check_picture(rig.game(), rig.application().picture());
}

void run_checked(drive::headless_game& rig, int frames) {
    // Checking after each frame, not after the batch, pins a fault to the frame where it first
    // shows. With 0 frames nothing is run or checked.
    for (int frame = 0; frame < frames; ++frame) {
        rig.run();
        check_invariants(rig);
    }
}

}  // namespace soak
