/*
 * Lists at compile time the object kinds that can be created by name and the rooms of the game,
 * and joins both lists with the view size in one constant. Most kinds are entered by their type
 * alone; the wall weapons share one type and differ by a row number. application::start() hands
 * the repertoire to each new game and then enters the front room, so the first place in the room
 * list decides where the game begins.
 */
#include "app/repertoire.h"

#include <array>

#include "baked/rooms.h"
#include "frame/devices/gamepads.h"
#include "frame/settings/control_schemes.h"
#include "frame/settings/layout_creator.h"
#include "frame/startup.h"
#include "frontend/credits/credits_screen.h"
#include "frontend/help/help.h"
#include "frontend/menus/menu_button_creator.h"
#include "frontend/menus/select_map_darknes.h"
#include "frontend/menus/title_scene.h"
#include "frontend/online/Facebook_Init.h"
#include "frontend/online/main_menu_information.h"
#include "frontend/online/social_buttons.h"
#include "frontend/player_room/accessory_shop.h"
#include "frontend/player_room/clothes.h"
#include "frontend/player_room/perk_shop.h"
#include "frontend/player_room/player_room_buttons.h"
#include "frontend/player_room/rank_shower.h"
#include "frontend/player_room/skills_shower.h"
#include "frontend/player_room/trophy_panel.h"
#include "frontend/player_room/weapon_shop.h"
#include "play/deployables/barricade.h"
#include "play/deployables/landmine.h"
#include "play/deployables/turret.h"
#include "play/player/player.h"
#include "play/projectiles/bullet.h"
#include "play/projectiles/flame.h"
#include "play/projectiles/grenade.h"
#include "play/projectiles/grenade2.h"
#include "play/projectiles/meat_bait.h"
#include "play/sources/fridge.h"
#include "play/sources/upgrade_machine.h"
#include "play/sources/weapon_parent.h"
#include "play/weapons/handgun.h"
#include "world/companions/bot.h"
#include "world/companions/bot_creator.h"
#include "world/companions/ori_bot.h"
#include "world/drops/money_drop.h"
#include "world/drops/pickup_powerup.h"
#include "world/match/level_counter.h"
#include "world/objects/easter_eggs.h"
#include "world/objects/jumper.h"
#include "world/objects/lights.h"
#include "world/objects/mobile_phone.h"
#include "world/objects/spaceshot.h"
#include "world/terrain.h"
#include "world/waves/boss_music.h"
#include "world/waves/door.h"
#include "world/waves/spawners.h"
#include "world/zombies/spit.h"
#include "world/zombies/tank.h"
#include "world/zombies/zombie.h"

namespace gravewick {
namespace {

// Makes one table entry for a weapon on a wall. All eight use the class weapon_parent, so the row
// is what tells them apart. The name comes from the same row that goes into the entry as a
// template argument, which keeps the two in step: wall_weapon<3>() enters weapon_parent with row 3
// under the name in wall_offers.at(3). A further row of wall_offers needs a wall_weapon entry of
// its own in `kinds` before it can be created by name.
template <std::size_t Row>
constexpr kind_entry wall_weapon() {
    // The checked at() matters here: `kinds` is constexpr, so a row beyond the end of wall_offers
    // stops the build instead of reading past the table.
    return entry_of<weapon_parent, Row>(wall_offers.at(Row).kind_name);
}

// clang-format off
constexpr std::array kinds{
    // The game frame
    entry_of<startup>(), entry_of<gamepad_probe>(), entry_of<gamepad_checker>(),

    // Player and weapons
    entry_of<player>(), entry_of<handgun>(), entry_of<bullet>(), entry_of<flame>(), entry_of<grenade>(),
    entry_of<grenade2>(), entry_of<meat_bait>(), entry_of<turret>(), entry_of<barricade>(), entry_of<landmine>(),
    entry_of<fridge>(), entry_of<fridge_place>(), entry_of<upgrade_machine>(), wall_weapon<0>(), wall_weapon<1>(),
    wall_weapon<2>(), wall_weapon<3>(), wall_weapon<4>(), wall_weapon<5>(), wall_weapon<6>(), wall_weapon<7>(),

    // The match
    entry_of<solid>(), entry_of<climb_solid>(), entry_of<player_solid>(), entry_of<find_solid>(),
    entry_of<water_block>(), entry_of<level_counter>(), entry_of<zombie_spawn>(), entry_of<spawn_place>(),
    entry_of<spawn_here>(), entry_of<spawn_spot>(), entry_of<door>(), entry_of<boss_music>(), entry_of<zombie>(),
    entry_of<tank>(), entry_of<spit>(), entry_of<money_drop>(), entry_of<pickup_powerup>(), entry_of<jumper>(),
    entry_of<spaceshot>(), entry_of<spaceshot_activate>(), entry_of<mobile_phone>(), entry_of<waldo_wc>(),
    entry_of<waldo>(), entry_of<clown_easter>(), entry_of<darkness>(), entry_of<lamp>(), entry_of<cave_light>(),
    entry_of<police_car_crash>(),

    // Companions
    entry_of<bot_creator>(), entry_of<bot>(), entry_of<ori_bot>(), entry_of<ori_bot_weapon>(),
    entry_of<cheat_change_dir>(),

    // Menus
    entry_of<menu_button_creator>(), entry_of<select_map_darknes>(), entry_of<title_scene>(),
    entry_of<control_schemes>(), entry_of<layout_creator>(), entry_of<help>(), entry_of<credits_screen>(),

    // The player room
    entry_of<player_room_buttons>(), entry_of<skills_shower>(), entry_of<weapon_shop>(), entry_of<accessory_shop>(),
    entry_of<perk_shop>(), entry_of<clothes>(), entry_of<trophy_panel>(), entry_of<rank_shower>(),

    // Online
    entry_of<main_menu_information>(), entry_of<Facebook_Init>(), entry_of<advertiseus_facebook>(),
    entry_of<likeus_facebook>(), entry_of<logout_facebook>(), entry_of<back_facebook>(),
};
// clang-format on

constexpr auto rooms = std::to_array<room_id>({
    room_startup,
    room_main_menu,
    room_game_settings,
    room_select_map,
    room_player,
    room_settings,
    room_button_layout,
    room_help,
    room_credits,
    room_rank,
    room_facebook,
    map_test,
    map_city,
    map_factory,
    map_carneval,
});

// The lists and this constant are initialised at compile time and have static storage, so they are
// ready before main() and do not depend on the order in which other files are initialised.
constexpr repertoire everything{view_size, kinds, rooms};

}  // namespace

// The constant is local to this file, and this function is the way to it from outside. Each call
// returns a reference to the same object, valid for the whole run, so callers may ask again
// instead of keeping it, as application::start() does.
const repertoire& game_repertoire() { return everything; }

}  // namespace gravewick
