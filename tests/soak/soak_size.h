#pragma once

#include <cstdlib>

/// Each soak test has a short form, and a long one that `./check long` asks for.
inline int soak_size(int short_form, int long_form) { return std::getenv("GRAVEWICK_LONG") ? long_form : short_form; }
