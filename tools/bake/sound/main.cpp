/*
 * Bakes scores and sound recipes into asset files and the C++ catalogue that names them. The
 * sources become a list of jobs, whose names are checked before any rendering starts. Worker
 * threads then take each job's bytes from the cache, or cook them and store them there, and copy
 * them into the asset folder. The catalogue is written last, and not at all if a job has failed.
 */
#include <cctype>
#include <functional>
#include <iostream>
#include <set>

#include "bake/common.h"
#include "bake/sound/catalogue.h"
#include "bake/sound/effect.h"
#include "bake/sound/music.h"

namespace bake::sound {
namespace {

constexpr std::size_t fixed_arguments = 4;

struct settings {
    fs::path assets;
    fs::path code;
    fs::path cache;
    fs::path soundfont;
    words sources;
};

/// One file to bake.
struct job {
    std::string source;
    std::string name;
    bool music;
    std::string ingredients;  ///< The same ingredients give the same bytes.
    std::function<std::string()> cook;
};

/// The scores come first: they take longest, and the effects fill the cores around them.
std::vector<job> plan(const settings& settings) {
    std::vector<job> jobs;
    // Recipes share their parts across files, so all of them are collected before any is parsed.
    std::map<std::string, std::string> recipe_files;
    for (const fs::path source : settings.sources) {
        const std::string text = read_file(source);
        if (source.extension() == ".abc") {
            // The soundfont's name joins the score as a % line, a comment in ABC, so loop_seconds
            // can still read these ingredients. The settings are held by reference and must
            // outlive the job.
            jobs.push_back({source, source.stem(), true, text + "\n%" + settings.soundfont.filename().string(),
                            [text, &settings] { return to_ogg(render_music(text, settings.soundfont)); }});
        } else {
            recipe_files[source] = text;
        }
    }
    for (const recipe& sound : read_recipes(recipe_files)) {
        jobs.push_back(
            {sound.file, sound.name, false, sound.fingerprint(), [sound] { return to_wav(render_effect(sound), 1); }});
    }
    return jobs;
}

std::runtime_error failure(const job& job, const std::string& reason) {
    return std::runtime_error(job.source + ": " + job.name + ": " + reason);
}

// Scores and effects share one set of names, because each name becomes one C++ constant.
void check_names(const std::vector<job>& jobs) {
    const auto in_identifier = [](unsigned char letter) { return std::isalnum(letter) != 0 || letter == '_'; };
    std::set<std::string> taken;
    for (const job& job : jobs) {
        if (!std::ranges::all_of(job.name, in_identifier)) throw failure(job, "is not a name that C++ accepts");
        if (!taken.insert(job.name).second) throw failure(job, "is defined twice");
    }
}

catalogue_entry carry_out(const job& job, const settings& settings, std::uint64_t tool_digest) try {
    // Continues the program's digest, so the key changes with either one. Two sounds with equal
    // ingredients share an entry.
    const fs::path cached = settings.cache / "sound" / std::to_string(digest(job.ingredients, tool_digest));
    if (!fs::exists(cached)) write_if_changed(cached, job.cook());
    const std::string bytes = read_file(cached);
    catalogue_entry entry{job.name, job.music ? loop_seconds(job.ingredients) : mono_wav_seconds(bytes), job.music};
    write_if_changed(settings.assets / entry.file(), bytes);
    return entry;
} catch (const std::exception& error) {
    throw failure(job, error.what());
}

void bake_all(const settings& settings) {
    const std::vector<job> jobs = plan(settings);
    check_names(jobs);
    // A change to this program must not be answered from the cache.
    const std::uint64_t tool_digest = digest(read_file("/proc/self/exe"));
    std::vector<catalogue_entry> entries(jobs.size());
    // Each job fills its own slot, so the threads need no lock.
    in_parallel(jobs.size(), [&](std::size_t i) { entries[i] = carry_out(jobs[i], settings, tool_digest); });
    // The numbers in the catalogue follow this order, not that of the sources on the command line.
    std::ranges::sort(entries, {}, &catalogue_entry::name);
    write_catalogue(entries, settings.code);
}

}  // namespace
}  // namespace bake::sound

int main(int argc, char** argv) try {
    using namespace bake::sound;
    const words given(argv + 1, argv + argc);
    // At least one source must follow the fixed arguments.
    if (given.size() <= fixed_arguments) {
        throw std::runtime_error("usage: gravewick-bake-sound ASSET_DIR CODE_DIR CACHE_DIR SOUNDFONT SOURCE...");
    }
    bake_all({given[0], given[1], given[2], given[3], {given.begin() + fixed_arguments, given.end()}});
    return 0;
} catch (const std::exception& error) {
    std::cerr << error.what() << '\n';
    return 1;
}
