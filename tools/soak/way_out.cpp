/*
 * Plays a running headless game through simulated input until a wanted state is reached, and
 * throws a fault once patience runs out. Both entry points build a patient_player, whose loop
 * tests the goal, takes one step back and lets frames pass before it looks again. Each step is
 * picked afresh from the game's state and the last picture, so no path through the menus is
 * stored. One entry point only closes what covers the match, while the other also quits it.
 */
#include "soak/way_out.h"

#include <optional>
#include <variant>

#include "baked/hud.h"
#include "baked/rooms.h"
#include "frame/controls/dead_buttons.h"
#include "frame/dialogs/HUD_message.h"
#include "frame/maps.h"
#include "play/player/player.h"
#include "soak/invariants.h"
#include "world/zombies/zombie_parent.h"

namespace soak {
namespace {

using namespace gravewick;

constexpr int most_attempts = 30;
constexpr int frames_to_settle = 12;
constexpr int longest_round = 180 * frames_per_second;
/// Longer than any round takes to fill up: one that is emptied as fast as it fills never ends.
constexpr int slaughter_period = 4 * frames_per_second;
constexpr vec2 empty_corner{2, view_size.y / 2};
constexpr vec2 pause_corner{view_size.x - 20, 20};

class patient_player {
public:
    explicit patient_player(drive::headless_game& rig) : rig_(rig) {
        rig.input.release_all();
        for (int slot = 0; slot < pad_slots; ++slot) {
            rig.input.left_stick(slot) = rig.input.right_stick(slot) = {};
        }
        // Pad 0 may be unplugged by now, and slot() falls back to it when no controller is active.
        if (on(platform_kind::console)) rig.input.connect_pad(0, true);
        run_checked(rig, 2 * frames_to_settle);
    }

    // Tests the goal first, so a goal already reached costs no input. The fault comes only after
    // 30 steps back have failed. It also returns when the application has ended, so the goal may
    // still be unmet afterwards.
    template <class Goal>
    void persist(const Goal& reached, bool staying, const std::string& complaint) {
        for (int attempt = 0; !reached() && !rig_.application().ended(); ++attempt) {
            if (attempt == most_attempts) throw fault(game(), complaint + "; the screen says:" + screen_texts());
            step_back(staying);
            run_checked(rig_, frames_to_settle);
        }
    }

private:
    gravewick::game& game() { return rig_.game(); }
    bool on(platform_kind platform) { return game().on(platform); }

    std::string screen_texts() {
        std::string all;
        for (const std::string& text : rig_.application().picture().texts()) all += " | " + text;
        return all;
    }

    void step_back(bool staying) {
        // Outside a match even a leaving player gives the staying answer, so the quitting one is
        // picked only where there is a match to leave.
        if (game().dialog.window) return answer_dialog(staying || !current_map(game()));
        if (game().dialog.inventory) return on(platform_kind::console) ? tap(pad_button::b) : click(empty_corner);
        if (staying) return;
        // Comes before the map test, which would otherwise win whenever both hold.
        if (game().exists<dead_buttons>()) return leave_death_screen();
        if (current_map(game())) return open_pause_menu();
        if (on(platform_kind::console)) return tap(pad_button::b);
        if (!click_label("BACK") && !click_face(button_face::back)) click(empty_corner);
        if (game().room() == room_select_map) click(empty_corner);  // The highscores may lie over the button.
    }

    /// The first button resumes a match, and the last one quits it. It is the other way round with a question.
    void answer_dialog(bool staying) {
        // Leaving with three buttons gives false == false, so the last one; leaving a question
        // gives false == true, so the first.
        const bool last = staying == (game().dialog.kind != dialog_kind::three_buttons);
        if (!on(platform_kind::console)) {
            const auto faces = staying ? std::array{button_face::ok, button_face::no, button_face::resume}
                                       : std::array{button_face::ok, button_face::yes, button_face::quit};
            for (const button_face face : faces) {
                if (click_face(face)) return;
            }
            return click(view_centre + vec2{0, 65});  // A picture brings its own button.
        }
        if (game().dialog.kind == dialog_kind::amount) return tap(pad_button::b);
        // Two flicks are enough to get from one end of three buttons to the other.
        for (int step = 0; step < 2; ++step) flick(uniform(last ? 1 : -1));
        tap(pad_button::a);
    }

    void leave_death_screen() {
        if (on(platform_kind::console)) {
            flick({1, 0});
            return tap(pad_button::a);
        }
        click_sprite(spr_dead_buttons, code_of(dead_buttons::action::quit));
    }

    void open_pause_menu() {
        if (on(platform_kind::console)) return tap(pad_button::start);
        if (on(platform_kind::touch)) return click(pause_corner);
        hold([this](bool down) { rig_.input.set_key(key::escape, down); });
    }

    bool click_face(button_face face) { return click_sprite(spr_yeno, code_of(face)); }

    bool click_sprite(sprite_id sprite, int frame) {
        return click_drawn<sprite_command>(
            [&](const sprite_command& each) { return each.sprite == sprite && each.frame == frame; });
    }

    bool click_label(std::string_view label) {
        return click_drawn<text_command>([label](const text_command& each) { return each.text == label; });
    }

    // Clicks the first matching command inside the view and tells whether there was one. The
    // pointer works relative to the view's corner: something drawn at (500, 300) with that corner
    // at (400, 200) is clicked at (100, 100).
    template <class Command, class Wanted>
    bool click_drawn(const Wanted& wanted) {
        const canvas& picture = rig_.application().picture();
        for (const draw_command& command : picture.commands()) {
            const auto* each = std::get_if<Command>(&command);
            if (!each || !wanted(*each) || !picture.view().contains(each->position)) continue;
            click(each->position - picture.view().top_left());
            // The click has run frames that may have redrawn the picture, so the search must stop
            // here.
            return true;
        }
        return false;
    }

    // Two frames down and two frames up, so that nothing stays pressed for the next step.
    template <class Switch>
    void hold(const Switch& set) {
        for (const bool down : {true, false}) {
            set(down);
            run_checked(rig_, 2);
        }
    }
    void click(vec2 point) {
        rig_.input.move_pointer(0, point);
        hold([this](bool down) { rig_.input.set_pointer(0, down); });
    }
    int slot() { return std::max(0, game().controller); }
    void tap(pad_button button) {
        // The pad is fixed before the press, so the release reaches the same one even if the
        // active controller changes in between.
        hold([this, button, pad = slot()](bool down) { rig_.input.set_pad_button(pad, button, down); });
    }
    void flick(vec2 way) {
        hold([this, way, pad = slot()](bool down) { rig_.input.left_stick(pad) = down ? way : vec2{}; });
    }

    drive::headless_game& rig_;
};

}  // namespace

void prove_match_goes_on(drive::headless_game& rig) {
    if (!current_map(rig.game())) return;
    patient_player user(rig);
    const auto close_everything = [&] {
        user.persist([&] { return !rig.game().paused(); }, true, "the match cannot be resumed");
    };
    close_everything();
    const int round = rig.game().match.level;
    for (int frame = 0; frame < longest_round; ++frame) {
        close_everything();
        player* hero = rig.game().first<player>();
        if (!hero || hero->health.died || rig.application().ended()) return;
        // A new number alone is not enough: the next round counts as begun once a zombie exists
        // too.
        if (rig.game().match.level != round && rig.game().exists<zombie_parent>()) return;
        hero->health.heal();
        // Strikes at frame 0 and then every four seconds, 45 times at most within the 180 seconds.
        if (frame % slaughter_period == 0) {
            for (zombie_parent& each : rig.game().all<zombie_parent>()) each.hp = 0;
        }
        run_checked(rig);
    }
    throw fault(rig.game(), "the round does not end");
}

void find_main_menu(drive::headless_game& rig) {
    const auto there = [&] { return rig.game().room() == room_main_menu && !rig.game().paused(); };
    if (rig.game().room() == room_rank) return;  // No button leads into this room, and none out of it.
    patient_player(rig).persist(there, false, "there is no way out");
}

}  // namespace soak
