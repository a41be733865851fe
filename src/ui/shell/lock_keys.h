#pragma once

#include <optional>

enum class LockKey { Caps, Scroll, Num };

// Whether a lock key's light is on, when the display can tell: on X11 it is read
// from the keyboard's named indicators (libX11 is loaded at run time). Other
// displays (Wayland, offscreen) give no answer.
std::optional<bool> lockKeyState(LockKey key);
