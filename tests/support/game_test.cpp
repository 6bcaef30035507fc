/*
 * Plays the real game by setting its input devices and stepping frames, and reads back what it
 * drew, played or saved. Input takes effect only when a frame runs, so the helpers alternate
 * between the two; `press` and `release` leave the stepping to the caller. The save helpers go
 * straight to the storage, before or after the launch.
 */
#include "support/game_test.h"

#include <algorithm>
#include <sstream>

#include "baked/rooms.h"
#include "engine/ini.h"

namespace gravewick {

void game_test::boot(platform_kind platform) {
    config.platform = platform;
    boot();
}

void game_test::boot() {
    // Plugged in before the launch, so that the game starts with the pad already there.
    if (config.platform == platform_kind::console) input.connect_pad(0, true);
    launch();
    // A failed ASSERT leaves this function alone; the calling test goes on.
    ASSERT_TRUE(run_until([&] { return game().room() == room_main_menu; }));
}

void game_test::visit(room_id room) {
    if (!launched()) boot();
    enter(room);
    run();
}

void game_test::tap(key which) {
    for (const bool down : {true, false}) {
        input.set_key(which, down);
        run();
    }
}

void game_test::tap(pad_button button) {
    for (const bool down : {true, false}) {
        input.set_pad_button(0, button, down);
        run();
    }
}

void game_test::press(vec2 point, int pointer) {
    input.move_pointer(pointer, point);
    input.set_pointer(pointer, true);
}

void game_test::click(vec2 point, int pointer) {
    press(point, pointer);
    run();
    release(pointer);
    run();
}

void game_test::flick(vec2 way) {
    for (const vec2 stick : {way, vec2{}}) {
        input.left_stick(0) = stick;
        run();
    }
}

void game_test::type(std::string_view text) {
    for (const char letter : text) {
        // The character and its key reach the game in the same frame. The key is counted from 'a',
        // so 'c' gives 2; other characters arrive as text only.
        input.type({&letter, 1});
        if (letter >= 'a' && letter <= 'z') {
            tap(key{letter - 'a'});
        } else {
            run();
        }
    }
}

void game_test::store(std::string_view section, std::string_view key, double value, std::string_view file) {
    std::ostringstream text;
    // With the default six digits 1234567 would be stored as 1.23457e+06.
    text.precision(15);
    text << value;
    store(section, key, text.str(), file);
}

void game_test::store(std::string_view section, std::string_view key, std::string_view value, std::string_view file) {
    // The whole file is read and written back with one entry changed, so the other entries
    // survive.
    ini_document document = ini_document::parse(storage->read(file).bytes);
    document.set(section, key, value);
    storage->replace(file, document.text());
    if (launched()) game().saves().sync();
}

std::string game_test::stored(std::string_view section, std::string_view key, std::string_view file) {
    const ini_document document = ini_document::parse(storage->read(file).bytes);
    const std::string* value = document.find(section, key);
    // A key stored with an empty value looks the same as a missing one.
    return value ? *value : "";
}

std::vector<std::string> game_test::texts_in(colour ink) {
    std::vector<std::string> found;
    for (const draw_command& command : application().picture().commands()) {
        const auto* text = std::get_if<text_command>(&command);
        if (text && text->style.ink == ink) found.push_back(text->text);
    }
    return found;
}

bool game_test::shows(std::string_view part) {
    return std::ranges::any_of(texts(), [&](const std::string& text) { return text.find(part) != std::string::npos; });
}

std::vector<sprite_command> game_test::drawn(sprite_id sprite) {
    std::vector<sprite_command> found;
    for (const draw_command& command : application().picture().commands()) {
        const auto* picture = std::get_if<sprite_command>(&command);
        if (picture && picture->sprite == sprite) found.push_back(*picture);
    }
    return found;
}

int game_test::times_heard(sound_id sound) const {
    // Counts everything in `mixer.played`; a test that wants a fresh count clears that list first.
    return static_cast<int>(std::ranges::count(mixer.played, sound->name));
}

}  // namespace gravewick
