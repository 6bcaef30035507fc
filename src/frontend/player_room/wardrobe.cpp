/*
 * Keeps clothes in the save's "clothing" section: a flag for each bought item, shared by the
 * figures, and the number of the worn item for each figure and garment. Keys and prices come from
 * one table, read through `row_of`. Putting something on checks neither ownership nor payment, so
 * that is for the caller to settle first with `owns`, `price_of` and `acquire`.
 */
#include "frontend/player_room/wardrobe.h"

#include "frame/profile/outfit.h"
#include "frame/profile/profile.h"

namespace gravewick {
namespace {

struct garment_row {
    std::string_view key;
    // An index, not a count, so `item_count` adds one.
    int last_item;
    int plain_price;
    int fancy_price;
};

/// By `garment`.
constexpr std::array<garment_row, 3> garments{{
    {"hair", total_hair_amount, 2, 4},
    {"torso", total_torso_amount, 3, 5},
    {"ppants", p_color.size() - 1, 0, 0},
}};
// The last item at the lower price: hair 16 costs 2, hair 17 costs 4.
constexpr int last_plain_item = 16;

const garment_row& row_of(garment kind) { return garments.at(code_of(kind)); }

std::string figure_key(int figure, std::string_view what) {
    return figure == player_figure ? std::string(what) : companion_key(figure, what);
}

std::string owned_key(garment kind, int item) { return std::string(row_of(kind).key) + numbered("_", item); }

void dress_player(profile_state& profile, garment kind, int item) {
    switch (kind) {
        case garment::hair: profile.clothing_hair = item; break;
        case garment::torso: profile.clothing_torso = item; break;
        case garment::pants: profile.pants_color = p_color.at(item); break;
    }
}

}  // namespace

int item_count(garment kind) { return row_of(kind).last_item + 1; }

// Trousers and item 0 need no flag, so even an empty save owns something of each garment.
bool owns(game& game, garment kind, int item) {
    return kind == garment::pants || item == 0 || game.data().flag("clothing", owned_key(kind, item));
}

void acquire(game& game, garment kind, int item) { game.data().write("clothing", owned_key(kind, item), 1); }

int price_of(garment kind, int item) {
    return item <= last_plain_item ? row_of(kind).plain_price : row_of(kind).fancy_price;
}

int worn_by(game& game, int figure, garment kind) {
    return game.data().whole("clothing", figure_key(figure, row_of(kind).key), 0, {0, item_count(kind) - 1.0});
}

void put_on(game& game, int figure, garment kind, int item) {
    save_file& data = game.data();
    data.write("clothing", figure_key(figure, row_of(kind).key), item);
    // Trousers are stored twice: their place in `p_color` under "ppants", which `worn_by` reads
    // back, and the colour itself under "pants".
    if (kind == garment::pants) data.write("clothing", figure_key(figure, "pants"), p_color.at(item).stored());
    if (figure == player_figure) dress_player(game.profile, kind, item);
}

}  // namespace gravewick
