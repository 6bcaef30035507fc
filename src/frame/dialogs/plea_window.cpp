/*
 * Draws the plea's text in a centred panel; the object is persistent, and `game::begin_room` keeps
 * its pointer.
 */
#include "frame/dialogs/plea_window.h"

#include "frame/dialogs/HUD_message.h"

namespace gravewick {

void plea_window::on_create() {
    persistent = true;
    depth = depths::plea;
    game().dialog.plea = this;
}

void plea_window::draw(canvas& canvas) { draw_dialog_panel(canvas, view().centre(), text, {}, !game().dialog.window); }

}  // namespace gravewick
