/*
 * Plays one frame by way of a mind that lasts as long as its hero. A mind whose hero has died is
 * dropped first; the current one then decides on an intent, which fingers_ turns into input.
 * Within a decision, think picks the errand, fight settles the weapon and aim, and move settles
 * the feet. The order counts, since both fight and move read the errand that think has just
 * renewed. Waiting times are measured on clock_, which stands still while he cannot act.
 */
#include "drive/headless/autoplay/autoplayer.h"

#include "drive/headless/autoplay/errands.h"
#include "drive/headless/autoplay/fingers.h"
#include "drive/headless/autoplay/navigator.h"
#include "drive/headless/autoplay/tactics.h"
#include "frame/dialogs/message.h"
#include "play/player/player.h"
#include "world/objects/spaceshot.h"
#include "world/waves/door.h"

namespace drive {

using namespace gravewick;

namespace {

constexpr int thinking_period = frames_per_second;
constexpr int patience = 15 * frames_per_second;  ///< Without a hit for this long, he goes looking for zombies.
constexpr int grenade_period = 20 * frames_per_second;
// A press of use displaces what fight wants pressed, so the frames between leave room for a reload
// or a change of weapon. After a use at frame 100, the next comes at 106 at the earliest.
constexpr int use_period = 6;
constexpr double blade_contact = 10;

}  // namespace

class autoplayer::mind {
public:
    explicit mind(game& game) : game_(game), hero_(game.one<player>()), legs_(game) {}

    bool is_in_play() const { return hero_ && !hero_->health.died; }
    void play(const autoplayer& orders, input_recorder& input) { fingers_.work(decide(orders), game_, input); }

private:
    intent decide(const autoplayer& orders) {
        if (game_.paused()) {
            const bool only_tells = game_.dialog.window && game_.dialog.kind == dialog_kind::message;
            return {.press = only_tells ? action::dismiss : action::none};
        }
        if (!hero_->is_up() || hero_->reviving) return {};
        ++clock_;
        const double tally = game_.match.points + hero_->shooting.hits;
        // The exchange stores the new tally and hands back the old one, so a change since the last
        // frame of play counts as a hit.
        if (std::exchange(tally_, tally) != tally) last_hit_ = clock_;
        think(orders);

        const zombie_parent* victim = choose_victim(game_);
        intent wanted = fight(victim);
        const intent feet = move(orders, victim);
        wanted.walk = feet.walk;
        wanted.jump = feet.jump;
        if (feet.press != action::none && clock_ >= next_use_) {
            wanted.press = feet.press;
            next_use_ = clock_ + use_period;
        }
        if (!wanted.aim && wanted.walk != 0) wanted.aim = wanted.walk > 0 ? 0 : 180;
        return wanted;
    }

    void think(const autoplayer& orders) {
        // This has to come before money_ is renewed, because has_paid compares the present money
        // with that of the frame before.
        if (errand_ && (!errand_->thing || has_paid())) {
            errands_.note_done(game_, *errand_);
            errand_.reset();
        }
        money_ = game_.match.money;
        if (orders.destination) {
            errand_.reset();
            return aim_legs(*orders.destination, {.money = game_.match.money, .opens_doors = true}, false);
        }
        // While the legs can name no place, next_thought_ stays as it is, so he asks again in the
        // next frame and not a second later.
        const std::optional<int> here = clock_ >= next_thought_ ? legs_.here() : std::nullopt;
        if (!here) return;
        next_thought_ = clock_ + thinking_period;
        errand_ =
            orders.roams ? errands_.choose(game_, legs_.map(), *here, clock_ - last_hit_ > patience) : std::nullopt;
        // The price is held back from what the way may cost: with 1000 in hand and an errand of
        // 300, the route has 700 to spend.
        if (errand_) aim_legs(errand_->thing->box(), {.money = game_.match.money - errand_->price}, lost_);
    }

    /// What they have learnt about the way is kept for as long as the goal stays.
    void aim_legs(const rect& goal, const allowance& may, bool afresh) {
        if (std::exchange(goal_, goal) != goal || afresh) legs_.head_for(goal, may);
    }

    bool has_paid() const { return errand_->price > 0 && at_errand() && game_.match.money < money_; }

    /// A door is used from beside it, and all else from in front of it.
    bool at_errand() const {
        if (!errand_ || !errand_->thing) return false;
        instance& thing = *errand_->thing;
        return thing.as<door>() ? within_reach(game_, thing) : thing.box().overlaps(hero_->box());
    }

    weapon_slot slot_to_hold() const {
        const auto& hands = game_.one<handgun>();
        const bool buys = at_errand() && errand_->holding && !hands.slot2.empty();
        return buys ? *errand_->holding : best_slot(hands);
    }

    intent fight(const zombie_parent* victim) {
        const bool throws = game_.one<handgun>().throws.shows();
        // Renewed for as long as the throw shows, so the waiting time runs from its end. A throw
        // under way goes on without a new check of its worth, provided there is still a victim.
        if (throws) next_grenade_ = clock_ + grenade_period;
        if (victim && (throws || (clock_ >= next_grenade_ && worth_a_grenade(game_, *victim)))) {
            return lob_grenade(game_, *victim);
        }
        return handle_weapon(game_, slot_to_hold(), victim);
    }

    intent move(const autoplayer& orders, const zombie_parent* victim) {
        if (orders.destination) return orders.destination->overlaps(hero_->box()) ? intent{} : travel();
        if (!orders.roams) return {};
        if (const std::optional<intent> flight = flee_grenade(game_)) return *flight;
        const auto& hands = game_.one<handgun>();
        if (at_errand()) {
            // Use waits until usedslot matches the slot that fight asks for in the same frame.
            const bool ready = errand_->uses && (!errand_->holding || hands.usedslot == slot_to_hold());
            return {.press = ready ? action::use : action::none};
        }
        const bool hunts = errand_ && errand_->thing->as<zombie_parent>();
        // A pressing zombie holds up an errand unless the errand is itself a zombie. In mid-air he
        // steers on regardless, so that a jump is not broken off halfway.
        const bool free_to_go = errand_ && (hunts || !victim || !is_pressing(game_, *victim));
        if (free_to_go || (errand_ && legs_.in_mid_air())) return travel();
        if (!victim) return step_off_lift();
        if (hands.uses_ammo()) return hero_->immortal ? intent{} : keep_distance(game_, *victim);
        return charge(*victim);
    }

    intent travel() {
        const std::optional<intent> step = legs_.steer();
        lost_ = !step;
        return step.value_or(intent{});
    }

    intent charge(const zombie_parent& victim) {
        if (hero_->distance_to(victim) < blade_contact) return {};
        // A new route is laid only from the ground, and only once the victim has left the old goal
        // by more than the map's spacing, so small steps do not restart the planning.
        if (!legs_.in_mid_air() && (!goal_ || distance(*goal_, victim.box()) > route_map::spacing)) {
            aim_legs(victim.box(), {}, false);
        }
        return travel();
    }

    /// He can make no plans while it holds him off the floor.
    intent step_off_lift() const { return {.walk = game_.overlapping<spaceshot>(hero_->box()) ? -1 : 0}; }

    game& game_;
    handle<player> hero_;
    navigator legs_;
    fingers fingers_;
    errand_list errands_;

    std::optional<errand> errand_;
    std::optional<rect> goal_;
    bool lost_ = false;

    // As they were in the last frame.
    double money_ = 0;
    double tally_ = 0;  ///< Rises with every hit and kill.

    int clock_ = 0;  ///< Frames of play.
    int last_hit_ = 0;
    int next_thought_ = 0;
    int next_grenade_ = 0;
    int next_use_ = 0;
};

autoplayer::autoplayer() = default;
// Defined here because unique_ptr needs the complete mind to delete it, and the header merely
// declares that class.
autoplayer::~autoplayer() = default;

void autoplayer::play(game& game, input_recorder& input) {
    if (mind_ && !mind_->is_in_play()) {
        mind_.reset();
        input.release_all();
    }
    const auto* hero = game.first<player>();
    // A mind takes its player from the game when it is made, so there must be a living one first.
    if (!hero || hero->health.died) return;
    if (!mind_) mind_ = std::make_unique<mind>(game);
    mind_->play(*this, input);
}

}  // namespace drive
