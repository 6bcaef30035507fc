/*
 * Dresses the player or a companion from a preview that may hold items not yet owned. Stepping
 * through a row changes the preview; an unlocked item is put on at once, while a locked one shows
 * on the model with its price until it is paid for. Pointer and pad lead to the same steps, offers
 * and name prompt. Dialogs answer later, so `update` polls them and finishes the purchase or the
 * naming.
 */
#include "frontend/player_room/clothes.h"

#include "baked/fonts.h"
#include "baked/guns.h"
#include "baked/hud.h"
#include "baked/player_room.h"
#include "baked/sounds.h"
#include "baked/survivor.h"
#include "engine/text.h"
#include "frame/dialogs/HUD_message.h"
#include "frame/feedback.h"
#include "frame/lettering.h"
#include "frame/profile/outfit.h"
#include "frame/profile/profile.h"
#include "frontend/player_room/figure_names.h"
#include "play/figure.h"

namespace gravewick {
namespace {

constexpr std::array garments{garment::hair, garment::torso, garment::pants};
constexpr std::array ways{-1, 1};

/// The gamepad's rows. The name bar has no garment.
constexpr std::array<std::optional<garment>, 4> pad_rows{std::nullopt, garment::hair, garment::torso, garment::pants};

// Places are relative to the panel, and arrays go by garment.
constexpr std::array<double, 3> row_heights{-32, 15, 70};
// Two places serve three garments, and `at` throws past them, so a place may be looked up only for
// a garment already found to be locked.
constexpr std::array<vec2, 2> price_places{{{121, -35}, {121, 15}}};
constexpr vec2 name_bar_place{0, -69};
constexpr rect name_bar_zone = rect{-65, -20, 69, 20}.moved(name_bar_place);
constexpr vec2 name_place{3, -77};
constexpr double name_width = 112;
constexpr vec2 model_place{-16, 20};
constexpr vec2 lock_offset{-52, -44};  ///< From the price button.
constexpr vec2 arrow_reach{20, 20};
constexpr double arrow_outset = 9;  ///< Within their zones, the arrows keep clear of the model.
constexpr double label_y = view_size.y - 88;

constexpr double walk_speed = 0.5;
constexpr int price_to_button_frame = 9;  ///< `spr_yeno` has the prices 2 to 5 from its frame 11 on.

// The pair is centred on x 2: a spread of 47 puts the left arrow at -45 and the right one at 49.
constexpr vec2 arrow_place(int way, double spread, double y) { return {2 + way * spread, y}; }
constexpr vec2 item_arrow(garment kind, int way) { return arrow_place(way, 47, row_heights.at(code_of(kind))); }
constexpr vec2 figure_arrow(int way) { return arrow_place(way, 87, name_bar_place.y); }

}  // namespace

clothes::clothes() : room_panel(room_tab::clothes, {.parked_x = -32, .fade_step = 0.1}) {}

void clothes::on_create() {
    sprite = spr_player_walk;
    frame_speed = walk_speed;
    show_figure(player_figure);
    // `show_figure` must come first, as it fills the preview that `item` reads.
    profile().pants_color = p_color.at(item(garment::pants));
}

vec2 clothes::price_place(garment kind) const { return start + price_places.at(code_of(kind)); }

void clothes::on_press(vec2 point) {
    const auto hits = [&](vec2 arrow) { return rect::around(position + arrow, arrow_reach).encloses(point); };
    for (const garment kind : garments) {
        if (locked(kind) && rect::around(price_place(kind), dialog_button_reach).encloses(point)) return offer(kind);
        for (const int way : ways) {
            if (!hits(item_arrow(kind, way))) continue;
            step_item(kind, way);
            return click_under_pointer();
        }
    }
    if (name_bar_zone.moved(position).encloses(point)) {
        open_name_prompt();
        return click_under_pointer();
    }
    // These arrows stand at x -85 and 89, on either side of the name bar's zone, which runs from
    // -65 to 69.
    for (const int way : ways) {
        if (!hits(figure_arrow(way))) continue;
        step_figure(way);
        return click_under_pointer();
    }
}

void clothes::click_under_pointer() const {
    play_sound(game(), snd_shotgun_reload);
    play_vibration(game(), haptic::pulse);
}

void clothes::read_pad(const gamepad& pad) {
    // The rows stop at the ends: a push down on row 3 stays there, makes no sound and leaves a
    // sideways push free to act.
    const int wanted_row = std::clamp<int>(selected_part + pad_change.down(pad), 0, pad_rows.size() - 1);
    // A slanted push changes the row and nothing in it.
    if (std::exchange(selected_part, wanted_row) != wanted_row) {
        pad_changeh.hold();
        play_sound(game(), snd_shotgun_reload);
    }
    const std::optional<garment> row = pad_rows.at(selected_part);

    if (const int way = pad_changeh.across(pad)) {
        // The reverse of the hold above: a sideways step should not also change the row.
        pad_change.hold();
        row ? step_item(*row, way) : step_figure(way);
        play_sound(game(), snd_shotgun_reload);
    } else if (pad.pressed(pad_button::a)) {
        if (!row) open_name_prompt();
        if (row && locked(*row)) offer(*row);
    }
}

void clothes::show_figure(int figure) {
    target = figure;
    // Starts again from what the figure wears, which drops a locked item that was only being
    // previewed.
    for (const garment kind : garments) preview_.at(code_of(kind)) = worn_by(game(), target, kind);
}

void clothes::step_figure(int way) {
    // The player and the companions form one ring, hence one more than `max_companions`.
    show_figure(wrapped(target + way, max_companions + 1));
    pressed_arrow_ = way;
}

void clothes::step_item(garment kind, int way) {
    preview_.at(code_of(kind)) = wrapped(item(kind) + way, item_count(kind));
    // A locked item stays in the preview alone, and the figure keeps wearing what it had.
    if (!locked(kind)) put_on(game(), target, kind, item(kind));
}

void clothes::offer(garment kind) {
    const int price = price_of(kind, item(kind));
    const std::string cost = std::to_string(price);
    // Only the garment is remembered. `update` reads the item from the preview again, so the
    // preview must still show the item on offer when the payment comes through.
    offered_ = kind;
    purchase_.offer(game(), price,
                    "Unlock this fine piece of clothing with " + cost + " VOK-Points!##You would have " +
                        points_left(game(), price) + " VOK-Points after purchase?",
                    "Not enought (" + cost + ") VOK-Points!");
}

void clothes::open_name_prompt() {
    input().clear();  // The text box would show whatever has been typed since the game began.
    ask_name = true;
}

void clothes::update() {
    constexpr double stick_centre = 0.5;
    // The arrow stays pressed until both pointer and stick have let go: a stick at 0.4 counts as
    // let go, one at 0.6 does not.
    if (!pointer().held && std::abs(game().console_pad().left_stick.x) <= stick_centre) pressed_arrow_ = 0;
    if (ask_name && ask_figure_name(game(), target)) ask_name = false;
    if (purchase_.paid(game())) {
        acquire(game(), offered_, item(offered_));
        // Stepping to the locked item only previewed it, so it has to be put on here.
        put_on(game(), target, offered_, item(offered_));
        play_sound(game(), snd_buy);
    }
}

bool clothes::has_controls(std::optional<garment> row) const {
    // Off the console all rows have controls. On it, only the row the pad is on has them, and just
    // while the panel is selected. An empty row means the name bar.
    return !on(platform_kind::console) || (selected && pad_rows.at(selected_part) == row);
}

void clothes::draw(canvas& canvas) {
    canvas.sprite(spr_dressing_room, 0, {}, {.alpha = alpha});
    draw_model(canvas);
    for (const garment kind : garments) draw_row(canvas, kind);
    draw_name_bar(canvas);
}

void clothes::draw_model(canvas& canvas) const {
    constexpr double size = 2;
    const vec2 place = position + model_place;
    // The bob is doubled along with the model, so 1.5 lifts the chest by 3. The saw's two pictures
    // share this place, one drawn behind the body and one in front.
    const vec2 chest = place - vec2{0, size * walk_bob(spr_player_walk, frame)};
    const sprite_style large{.scale = uniform(size), .alpha = alpha};
    const outfit worn{item(garment::hair), item(garment::torso), dye_of(p_color.at(item(garment::pants)))};

    canvas.sprite(spr_saw_back, 0, chest, large);
    draw_upright(canvas, {.clothes = worn, .scale = large.scale, .alpha = alpha}, place, spr_player_walk, frame);
    canvas.sprite(spr_saw, 0, chest, large);
}

void clothes::draw_row(canvas& canvas, garment kind) const {
    if (has_controls(kind)) {
        for (const int way : ways) {
            // A way of -1 mirrors the picture. A row's right arrow is drawn at x 58, though its
            // zone is centred on 49.
            canvas.sprite(spr_clothing_arrow, 0, position + item_arrow(kind, way) + vec2{way * arrow_outset, 0},
                          {.scale = {way * 0.5, 0.5}, .alpha = alpha});
        }
    }
    if (!locked(kind)) return;
    const vec2 button = position + price_places.at(code_of(kind));
    // A row without controls loses its price button but keeps its lock.
    if (has_controls(kind)) canvas.sprite(spr_yeno, price_of(kind, item(kind)) + price_to_button_frame, button);
    canvas.sprite(spr_perkss, lock_frame, button + lock_offset, {.alpha = 0.8});
}

void clothes::draw_name_bar(canvas& canvas) const {
    const text_style centred{.font = namefont, .alpha = alpha, .align = text_align::centre, .max_width = name_width};
    canvas.sprite(spr_nameslide, 0, position + name_bar_place, {.alpha = alpha});
    // A name may hold "#", which would otherwise break the line.
    text_shadowed(canvas, verbatim(figure_name(game(), target)), position + name_place, centred);
    // Only x follows the panel; the height is fixed in the view.
    text_shadowed(canvas, target == player_figure ? "player" : numbered("bot", target), {position.x, label_y}, centred);
    if (!has_controls(std::nullopt)) return;
    for (const int way : ways) {
        canvas.sprite(spr_arrow_button_menu, way == pressed_arrow_ ? 1 : 0, position + figure_arrow(way),
                      {.scale = {way * 0.5, 0.5}, .alpha = alpha});
    }
}

}  // namespace gravewick
