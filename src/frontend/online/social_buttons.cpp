/*
 * Runs a button's action when the pointer is let go over its picture; the shared base handles the
 * pointer and the greying. Taking a reward sets a flag in the profile, pays the points and saves
 * the new total with a settings key. `spent` reads that flag, so afterwards `ready` is false and
 * the button goes grey under its mark.
 */
#include "frontend/online/social_buttons.h"

#include "baked/rooms.h"
#include "baked/social.h"
#include "baked/sounds.h"
#include "frame/feedback.h"
#include "frontend/menus/menu_rules.h"

namespace gravewick {
namespace {

constexpr int feed_reward = 2;
constexpr int like_reward = 1;

enum button_frame { raised, sunken };

social_port::parameters feed_post(const configuration& config) {
    return {
        {"message", "Woah, you guys got to get this game! Like the best 2D zombie game ever!!"},
        {"picture", config.feed_picture_url},
        {"link", config.feed_link_url},
        {"name", "Gravewick"},
        {"caption", config.feed_caption},
        {"description",
         "Awesome zombie survival game! Slay zombies with a wide arsenal of weapons!! Unlock weapons, perks, "
         "achievements, clothing, new maps and more!"},
    };
}

void acknowledge(game& game, sound_id sound) {
    play_sound(game, sound);
    play_vibration(game, haptic::pulse);
}

/// `key` is the setting that remembers that this reward has been taken.
void pay_reward(game& game, int amount, std::string_view key) {
    // The caller must also set the profile flag that `spent` reads, or the button would stay ready
    // and pay again.
    game.profile.vok_points += amount;
    game.data().write("rank", "points", game.profile.vok_points);
    game.data().write("settings", key, 1);
    acknowledge(game, snd_buy);
}

}  // namespace

social_button::social_button(sprite_id picture) {
    sprite = picture;
    // The frames are the raised and the sunken state, picked by hand, so they must not play as an
    // animation.
    frame_speed = 0;
}

void social_button::on_input() {
    const pointer_state finger = pointer();
    // A press sinks the picture even when the button is not ready, and sliding off leaves it
    // sunken until the pointer is let go.
    if (finger.pressed_in(box())) frame = sunken;
    if (!finger.held) frame = raised;
    if (finger.released_in(box()) && ready()) run_action();
}

void social_button::draw(canvas& canvas) {
    canvas.sprite(sprite, frame, position, {.tint = ready() ? colours::white : colours::grey});
    if (spent()) canvas.sprite(spr_reward_taken, 0, position);
}

advertiseus_facebook::advertiseus_facebook() : social_button(spr_social_share) {}

void advertiseus_facebook::run_action() {
    // `ready` does not ask for a login, so a release without one ends here and leaves the reward
    // to be taken later.
    if (!game().online.Auth) return;
    game().ports().social.graph_request("me/feed", "POST", feed_post(game().config));
    profile().pointsgiven = true;
    pay_reward(game(), feed_reward, "advertiseus");
}

likeus_facebook::likeus_facebook() : social_button(spr_social_like) {}

void likeus_facebook::run_action() {
    profile().likeus = true;
    pay_reward(game(), like_reward, "likeus");
    game().device().open_url(game().config.social_page_url);
}

logout_facebook::logout_facebook() : social_button(spr_social_logout) {}

void logout_facebook::run_action() {
    game().ports().social.log_out();
    game().online.Auth = false;
    acknowledge(game(), snd_shotgun);
}

back_facebook::back_facebook() : social_button(spr_social_back) {}

void back_facebook::run_action() {
    game().go_to(room_main_menu);
    acknowledge(game(), snd_shotgun);
}

void back_facebook::draw(canvas& canvas) {
    social_button::draw(canvas);
    draw_button_label(canvas, "BACK", position);
}

}  // namespace gravewick
