#pragma once

namespace platform {

/// The gain of the channels added up, before the leveller and the limiter: music heard alone comes out at about
/// -24 LUFS, and the leveller holds a fight near that.
inline constexpr float headroom = 0.5F;

}  // namespace platform
