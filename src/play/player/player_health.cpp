/*
 * Takes the player from a bite to the death screen. A touch sets the bite lock and may cost
 * health. Once he is down, the check in his step either ends the match, when alive_bots is 0, or
 * leaves him waiting, and drawing him advances the revive or the bleed-out. A finished revive and
 * the spare life both go through revive and its timer, which clears the down state in one place.
 * Death takes effect once and is refused while a spare life is left, which step then spends.
 */
#include "play/player/player_health.h"

#include <array>

#include "baked/sounds.h"
#include "engine/text.h"
#include "frame/controls/dead_buttons.h"
#include "frame/dialogs/dialogs.h"
#include "frame/feedback.h"
#include "play/figure.h"
#include "play/player/epitaph.h"
#include "play/player/player.h"
#include "play/projectiles/grenade2.h"
#include "play/projectiles/meat_bait.h"
#include "world/objects/lights.h"
#include "world/zombies/zombie.h"

namespace gravewick {
namespace {

constexpr double bite_shake = 5;
constexpr double mummy_theft = 10;
constexpr double companion_reach = 10;
constexpr double bleed_per_frame = 0.001;
constexpr int death_screen_delay = 30;
constexpr std::size_t longest_score_name = 20;

constexpr std::array<sound_id, 3> pain_cries{snd_pain1, snd_pain2, snd_pain3};

}  // namespace

void player_health::wound(double damage) {
    owner_.hp -= damage;
    owner_.game().match.signals.flash_hurt();
}

void player_health::wound_aloud(double damage) {
    play_sound(owner_.game(), owner_.game().random().pick(pain_cries));
    wound(damage);
}

void player_health::touched_by(zombie_parent& biter) {
    game& game = owner_.game();
    // The lock is taken last, so a touch in a pause or while he is down leaves it open. It stays
    // taken even if no bite follows.
    if (game.paused() || !owner_.is_up() || std::exchange(being_attacked, true)) return;

    if (biter.type == zombie_type::doctor) {
        game.match.money = 0;
        play_sound(game, snd_snatch);
        return biter.remove();
    }
    const bool catcher = biter.type == zombie_type::zgs;
    if (!catcher) owner_.camera.shake = bite_shake;
    // Bait keeps the others from biting, but not the zgs.
    if (biter.canattack && !dyingg && (catcher || !game.exists<meat_bait>())) suffer_bite(biter);
}

void player_health::suffer_bite(zombie_parent& biter) {
    game& game = owner_.game();
    // Judged before the wound: at 2 health a zgs bite leaves 1, and at 1 its next bite does no
    // damage and catches him instead.
    const bool caught = biter.type == zombie_type::zgs && owner_.hp <= 1;
    biter.bite();
    play_vibration(game, haptic::pulse);
    wound_aloud(caught ? 0 : 1);
    if (biter.type == zombie_type::mummy) game.match.spend(mummy_theft);
    if (caught) get_caught(biter);
}

/// This one never takes the last point of health. It takes everything else.
void player_health::get_caught(zombie_parent& catcher) {
    game& game = owner_.game();
    game.match.money = 0;
    owner_.place_at(owner_.start);
    catcher.remove();
    play_sound(game, snd_catch);
    // Created after he is moved, so the bait lies at his start.
    game.create<meat_bait>(owner_.position).taken = true;
    game.remove_all<darkness>();
}

void player_health::go_down() {
    owner_.hp = 0;
    alpha = 0;
    dyingg = true;
}

void player_health::heal() {
    if (owner_.is_up()) owner_.hp = ally_parent::full_health;
}

void player_health::stand_up() {
    owner_.hp = ally_parent::full_health;
    dyingg = revaa = false;
    reva = alpha = 0;
}

void player_health::revive() { owner_.arm(back_on_feet, 1); }

void player_health::on_timer(int slot) {
    // Other slots end here without effect, such as the player's footstep lock.
    if (slot == back_on_feet) stand_up();
    if (slot == death_screen) open_death_screen();
}

void player_health::check_for_death() {
    if (owner_.is_up()) return;
    const match_state& match = owner_.game().match;
    if (match.alive_bots <= 0) die();
    if (match.bots > 0 && !revaa) dyingg = true;
    // With no ally within 10 pixels the revive breaks off: the bleed-out resumes, while reva keeps
    // its progress.
    if (dyingg && !companion_at_hand()) revaa = false;
}

void player_health::step() {
    if (!owner_.is_up() && has_spare_life()) spend_spare_life();
    if (ask_name) ask_for_name();
}

bool player_health::companion_at_hand() const {
    for (const ally_parent& ally : owner_.game().all<ally_parent>()) {
        // He is an ally himself, at distance 0, and would otherwise count as his own helper.
        if (&ally != &owner_ && ally.distance_to(owner_) <= companion_reach) return true;
    }
    return false;
}

bool player_health::has_spare_life() const { return owner_.game().has_perk(perk_id::nine_lives) && !revive_used; }

void player_health::spend_spare_life() {
    game& game = owner_.game();
    revive_used = true;
    play_sound(game, snd_xplode);
    game.match.signals.revive_alpha = 1;
    grenade2::blast_at(game, owner_.position);
    revive();
}

void player_health::draw_player_dying(canvas& canvas) {
    owner_.reviving = false;
    if (revaa && !died) {
        reva += revive_per_frame;
        draw_revive_bar(canvas, owner_.position, reva);
        if (reva >= revive_complete) revive();
    } else {
        // At 0.001 a frame he bleeds out in about 1000 frames. The tolerant comparison allows for
        // sums that end a hair below 1.
        alpha = std::min(1.0, alpha + bleed_per_frame);
        if (at_least(alpha, 1)) die();
    }
}

void player_health::die() {
    if (died || has_spare_life()) return;
    game& game = owner_.game();
    match_state& match = game.match;
    died = true;
    // Round 7 with 300 money and 2 bots adds 14 + 600 - 20 = 594.
    match.points += match.level * 2 + match.money * 2 - match.bots * 10;
    if (game.has_perk(perk_id::last_punch)) {
        play_sound(game, snd_xplode);
        game.remove_all<zombie>();
        match.total_zombies = match.unactive_zombies = 0;
    }
    match.signals.dead_string = choose_epitaph(game);
    owner_.arm(death_screen, death_screen_delay);
}

void player_health::open_death_screen() {
    game& game = owner_.game();
    game.create<dead_buttons>({}, dead_buttons::action::retry);
    game.create<dead_buttons>({}, dead_buttons::action::quit);
    if (!game.in_mode(game_mode::survival) || !game.device().network_connected() || !game.highscore_send) return;

    game.input().clear();
    // Copied here, since the prompt can stay open over many frames.
    score = game.match.points;
    ask_name = !game.on(platform_kind::console);
    if (!ask_name) game.highscore_send(game, game.profile.rank_name, score);
}

void player_health::ask_for_name() {
    constexpr std::string_view prompt = "What is your name?#(leave blank if you don't want to submit your score)";
    game& game = owner_.game();
    // Without an answer ask_name stays set, and step comes back to the prompt in the next frame.
    if (dialog_string(game, prompt, game.profile.rank_name) == dialog_answer::none) return;
    ask_name = false;

    const std::string& typed = game.dialog.string_val;
    // A name longer than 20 characters gives way to the rank name; an empty answer posts nothing.
    const std::string name = count_characters(typed) > longest_score_name ? game.profile.rank_name : typed;
    if (!name.empty()) game.post_fair_score(name, score);
}

}  // namespace gravewick
