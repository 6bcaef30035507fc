#pragma once

#include <ctime>

#include "engine/ports.h"

namespace platform {

/// In the user's time zone.
inline engine::calendar_date local_date() {
    constexpr int first_year = 1900;
    const std::time_t now = std::time(nullptr);
    std::tm local{};
    localtime_r(&now, &local);
    return {local.tm_year + first_year, local.tm_mon + 1, local.tm_mday};
}

}  // namespace platform
