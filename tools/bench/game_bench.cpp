// What a frame of the game's own work costs, and whether its memory grows. Usage: gravewick-bench [speed|memory]
// The autoplayer plays; its own thinking is not timed. The profile is written to a real folder.

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <numeric>
#include <thread>
#include <vector>

#include <malloc.h>

#include "bench/gauges.h"
#include "drive/headless/headless_game.h"
#include "frame/maps.h"
#include "frame/profile/profile.h"
#include "platform/storage/disk_storage.h"
#include "platform/video/offscreen.h"
#include "play/deployables/turret.h"
#include "play/player/player.h"
#include "play/weapons/handgun.h"
#include "world/waves/door.h"

namespace bench {
namespace {

using namespace gravewick;

constexpr int minute = 60 * frames_per_second;
// Ten minutes of game time, counted in frames, however quickly they run.
constexpr int timed_frames = 10 * minute;
constexpr int easy_round = 5;
constexpr int worst_round = 30;

// The load average helps to judge the figures below it, since other work on the machine can slow
// them. It stays 0 if the system cannot tell.
void heading(const char* title) {
    double load = 0;
    ::getloadavg(&load, 1);
    std::printf("%s (load %.2f on %u cores)\n", title, load, std::thread::hardware_concurrency());
}

/// `most` is the target; 0 for a figure that has none.
void report(const std::string& name, double value, const char* unit, double most = 0) {
    std::printf("  %-44s %9.3f %-5s", name.c_str(), value, unit);
    if (most > 0) std::printf(" <=%g  %s", most, value <= most ? "met" : "MISSED");
    std::puts("");
    std::fflush(stdout);
}

/// Milliseconds, one for each frame.
struct samples {
    // Needs at least one value, or it divides by zero.
    double mean() const { return std::reduce(values.begin(), values.end()) / static_cast<double>(values.size()); }
    // Sorts the values in place, so the order of the frames is lost. Of 1000 values it takes index
    // 990, which leaves nine at or above it; an empty list makes at() throw.
    double p99() {
        std::ranges::sort(values);
        return values.at(values.size() * 99 / 100);
    }

    std::vector<double> values;
};

/// A WWZ match, the mode that writes the profile most, in which nobody stays wounded.
class timed_match {
public:
    // The storage is attached before the launch, so that the game starts with the profile in
    // `folder`, and the match begins only once the game is running.
    timed_match(const std::filesystem::path& folder, room_id map, int companions) : disk_(folder) {
        rig.storage = &disk_;
        rig.launch();
        rig.start_match(map, game_mode::wwz, companions);
    }

    // Healing the companions and the autoplayer's choice of input come before the clocks are read,
    // so neither is timed. Each call replaces the last two measurements, which the caller must
    // collect before the next one.
    void run_frame() {
        for (ally_parent& ally : game().all<ally_parent>()) {
            if (ally.is_up()) ally.hp = ally_parent::full_health;
        }
        pilot.play(game(), rig.input);
        const input_frame input = rig.input.take();
        const double cpu_before = seconds_on(CLOCK_THREAD_CPUTIME_ID);
        const double before = seconds_on(CLOCK_MONOTONIC);
        rig.application().run_frame(input);
        last_elapsed = (seconds_on(CLOCK_MONOTONIC) - before) * milli;
        last_cpu = (seconds_on(CLOCK_THREAD_CPUTIME_ID) - cpu_before) * milli;
        // The rig gathers these during the frame. Emptied after each one, they cannot pile up over
        // a long run and pass for growth of the game's memory.
        rig.mixer.played.clear();
        rig.device.haptics.clear();
    }

    gravewick::game& game() { return rig.game(); }

private:
    // Declared before the rig, which holds a pointer to it, so it is built first and destroyed
    // last.
    platform::disk_storage disk_;

public:
    drive::headless_game rig;
    drive::autoplayer pilot;
    double last_elapsed = 0;
    double last_cpu = 0;  ///< Leaves out the waits for the disk, and for a core.
};

// The times of one scene, with one entry in each list for every frame, and the kills that show
// there was a fight.
struct scene_cost {
    samples elapsed;
    samples cpu;
    int kills = 0;
};

/// `keep_up` holds the scene as it is meant to be, before each frame.
scene_cost time_scene(timed_match& match, void (*keep_up)(game&)) {
    scene_cost cost;
    // The profile keeps a running total, so the scene's own kills are the difference between the
    // two readings.
    const int kills_before = match.game().profile.kills;
    for (int frame = 0; frame < timed_frames; ++frame) {
        keep_up(match.game());
        match.run_frame();
        cost.elapsed.values.push_back(match.last_elapsed);
        cost.cpu.values.push_back(match.last_cpu);
    }
    cost.kills = match.game().profile.kills - kills_before;
    // With no kills or a dead player, the frames timed were not the fight they were meant to be,
    // so no figures are returned.
    if (cost.kills == 0 || match.game().one<player>().health.died) throw std::runtime_error("the scene fell apart");
    return cost;
}

// Runs before each frame and puts back what play may have changed: the round, the turrets, the gun
// and its ammunition. It adds at most one turret a call, so from none it takes three frames to
// reach three. The gun is replaced only when another is held.
void keep_up_worst_scene(game& game) {
    constexpr int turrets = 3;
    constexpr int fastest_turret = 3;
    constexpr gun flamethrower{weapon_id::flamethrower};
    game.match.level = worst_round;
    game.remove_all<door>();
    if (game.count<turret>() < turrets) game.create<turret>(game.one<player>().position, fastest_turret);
    auto& hands = game.one<handgun>();
    if (hands.weapon != flamethrower) hands.replace_held_gun(flamethrower);
    hands.ammo.bul(flamethrower.id) = row_of(flamethrower.id).ammo.size;
}

void measure_speed(const std::filesystem::path& folder) {
    heading("The game's own work, over ten minutes of play");
    timed_match alone(folder / "alone", map_test, 0);
    // Sets the round again before each frame, so that progress in the match cannot make the scene
    // harder.
    const scene_cost easy = time_scene(alone, [](game& game) { game.match.level = easy_round; });
    report("round 5 alone: mean", easy.elapsed.mean(), "ms", 0.1);
    // Game time in a frame over the time spent on it: at 60 frames a second, a mean of 0.1 ms
    // gives 16.67 / 0.1, about 167 times.
    report("round 5 alone: times real time", milli / frames_per_second / easy.elapsed.mean(), "");

    // A sorted copy, smallest area first. The means are gathered in this order, so the first
    // belongs to the smallest map and the last to the largest.
    auto by_size = maps;
    std::ranges::sort(by_size, {}, [](const map_entry& map) { return map.room->size.x * map.room->size.y; });
    std::vector<double> means;
    for (const map_entry& map : by_size) {
        const std::string name(map.room->name);
        timed_match crowded(folder / name, map.room, max_companions);
        crowded.pilot.roams = false;
        scene_cost worst = time_scene(crowded, keep_up_worst_scene);
        std::printf(" The worst scene on %s, with %d kills\n", name.c_str(), worst.kills);
        report("mean", worst.elapsed.mean(), "ms", 0.3);
        report("99th percentile", worst.elapsed.p99(), "ms", 3);
        report("mean, CPU time only", worst.cpu.mean(), "ms");
        means.push_back(worst.cpu.mean());
    }
    report("largest map against smallest, by CPU time", means.back() / means.front(), "times", 1.3);
}

// A snapshot of memory taken on construction. To report growth it takes a second snapshot and
// subtracts itself, so the object must be made at the moment that growth is to be counted from.
class memory_gauge {
public:
    void report_growth(const std::string& what) const {
        const memory_gauge now;
        report(what + ": resident", now.resident_ - resident_, "MB");
        report(what + ": heap in use", now.heap_ - heap_, "MB", 1);
    }

private:
    double resident_ = resident_megabytes();
    // Adds the large blocks that malloc maps on their own, because uordblks leaves them out.
    double heap_ = static_cast<double>(::mallinfo2().uordblks + ::mallinfo2().hblkhd) / mega;
};

// Measures growth twice, over an hour of steady play and over a hundred restarts. Each measurement
// follows a warm-up, so that memory taken once and then kept is not counted as growth.
void measure_memory(const std::filesystem::path& folder) {
    constexpr int frames_per_picture = 100;
    heading("Growth of memory, without a window and faster than real time, drawing one frame in 100");
    platform::offscreen screen(960, 640);
    timed_match match(folder / "memory", map_test, max_companions);
    const auto play = [&](int frames) {
        for (int frame = 0; frame < frames; ++frame) {
            match.run_frame();
            if (frame % frames_per_picture == 0) screen.render(match.rig.application().picture());
        }
    };
    // Quits to the menu, lets it run for a second of frames and draws it, then starts a match on
    // the next map and plays 100 frames. The remainder takes the maps in turn, starting over after
    // the last.
    const auto restart = [&](int times) {
        for (int count = 0; count < times; ++count) {
            match.game().quit_match();
            play(frames_per_second);
            screen.render(match.rig.application().picture());
            match.rig.start_match(maps.at(count % maps.size()).room, game_mode::wwz, max_companions);
            play(frames_per_picture);
        }
    };

    play(10 * minute);
    const memory_gauge warmed_up;
    play(60 * minute);
    warmed_up.report_growth("an hour, up to round " + std::to_string(match.game().match.level));

    // Two rounds through the maps come before the snapshot, so whatever is set up on the first
    // visit to a map is already in place.
    restart(2 * maps.size());
    const memory_gauge all_maps_seen;
    restart(100);
    all_maps_seen.report_growth("100 restarts through the menu");
}

}  // namespace
}  // namespace bench

int main(int argc, char** argv) try {
    // Each part is skipped only when the other is named, so with no argument both run.
    const std::string_view only = argc > 1 ? argv[1] : "";
    // Beside the program, because the system's folder for temporary files may not be on a disk.
    const auto folder = platform::default_asset_dir().parent_path() / ("bench-saves-" + std::to_string(::getpid()));
    if (only != "memory") bench::measure_speed(folder);
    if (only != "speed") bench::measure_memory(folder);
    std::filesystem::remove_all(folder);
    return EXIT_SUCCESS;
} catch (const std::exception& error) {
    std::fprintf(stderr, "gravewick-bench: %s\n", error.what());
    return EXIT_FAILURE;
}
