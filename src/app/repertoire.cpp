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
#include "frontend/player_room/accessory_shop.h"
#include "frontend/player_room/clothes.h"
#include "frontend/player_room/perk_shop.h"
#include "frontend/player_room/player_room_buttons.h"
#include "frontend/player_room/rank_shower.h"
#include "frontend/player_room/skills_shower.h"
#include "frontend/player_room/trophy_panel.h"
#include "frontend/player_room/weapon_shop.h"

namespace gravewick {
namespace {

constexpr std::array kinds{
    // The game frame
    entry_of<startup>(), entry_of<gamepad_probe>(), entry_of<gamepad_checker>(),

    // Player and weapons

    // The match

    // Companions

    // Menus
    entry_of<menu_button_creator>(), entry_of<select_map_darknes>(), entry_of<title_scene>(),
    entry_of<control_schemes>(), entry_of<layout_creator>(), entry_of<help>(), entry_of<credits_screen>(),

    // The player room
    entry_of<player_room_buttons>(), entry_of<skills_shower>(), entry_of<weapon_shop>(), entry_of<accessory_shop>(),
    entry_of<perk_shop>(), entry_of<clothes>(), entry_of<trophy_panel>(), entry_of<rank_shower>(),

    // Online
};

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

constexpr repertoire everything{view_size, kinds, rooms};

}  // namespace

const repertoire& game_repertoire() { return everything; }

}  // namespace gravewick
