#pragma once

/// What is drawn over what, from the back to the front. A map's scenery lies at 1000 unless its layer says otherwise.
namespace gravewick::depths {

inline constexpr int wall_light = 60;
inline constexpr int decal = 50;
inline constexpr int furniture = 40;
inline constexpr int deployable = 20;
inline constexpr int remains = 10;
inline constexpr int zombie = 2;
inline constexpr int companion = 1;
inline constexpr int player = 0;
inline constexpr int particles = -2;
inline constexpr int pickup = -5;
inline constexpr int projectile = -10;
inline constexpr int effect = -20;
inline constexpr int accessory_fridge = -50;
inline constexpr int foreground = -300;
inline constexpr int darkness = -400;
inline constexpr int notice = -500;
inline constexpr int controls = -900;
inline constexpr int hud = -1000;
inline constexpr int over_hud = -1100;
inline constexpr int dialog = -2000;
inline constexpr int plea = -2100;

// In the menus, where a room's own contents lie at 0.
inline constexpr int menu_picture = 100;
inline constexpr int menu_header = -100;
inline constexpr int menu_note = -110;
inline constexpr int menu_button = -120;
inline constexpr int menu_tabs = -130;
inline constexpr int menu_cover = -1500;

}  // namespace gravewick::depths
