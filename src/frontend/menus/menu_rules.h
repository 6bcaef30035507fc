#pragma once

#include "frame/game.h"

/// What all menu screens do alike.
namespace gravewick {

/// Whether a view lies over the room, so that its buttons and its carousel make way.
bool menu_covered(game& game);

/// Whether pad B leaves the room, or is meant for something in it.
bool pad_may_leave(game& game);

/// The sound of a choice. It starts over when it is still playing.
void menu_click(game& game);

void draw_button_label(canvas& canvas, std::string_view label, vec2 button_centre, double alpha = 1);

void fade_menu_music(game& game, double volume);

/// Leaves the room for the one that led to it.
void go_back(game& game);

/// Opens the score table of the map that the carousel shows.
void show_highscores(game& game);

}  // namespace gravewick
