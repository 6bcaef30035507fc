#include "drive/match_probe.h"

#include <stdexcept>

namespace drive {
namespace {

[[noreturn]] void fail_for_lack_of_player() { throw std::runtime_error("the room has no player"); }

}  // namespace

std::optional<weapon_reading> read_weapon(gravewick::game& /*game*/) { return std::nullopt; }

std::optional<double> read_hp(engine::instance& /*subject*/) { return std::nullopt; }

void set_hp(gravewick::game& /*game*/, double /*hp*/) { fail_for_lack_of_player(); }

void set_immortal(gravewick::game& /*game*/, bool /*immortal*/) { fail_for_lack_of_player(); }

void set_weapon(gravewick::game& /*game*/, int /*weapon*/) { fail_for_lack_of_player(); }

}  // namespace drive
