#pragma once

// quillet-cli run: a program in a pseudo-terminal of its own (terminal/pty_relay.h),
// whose live challenge (terminal/live_challenge.h) is answered on the user's word.
//
// Whatever the program prints reaches the same screen as Quillet's own words,
// so Quillet never asks unprompted there: on a live challenge it rings the bell
// and names the challenge in the window title, and asks only once the user has
// pressed its key, which the relay never passes on. With a display, the
// challenge opens quillet-askpass's dialog instead, which no program on the
// other side can draw.

#include <ostream>
#include <span>
#include <string_view>

/** The environment variable a program under `run` finds set, so that a second `run` inside it refuses. */
inline constexpr std::string_view kRunMarker = "QUILLET_RUN";

/** `quillet-cli run ARGS...`, `args` without "run"; returns the exit status. Its own lines go to `err`. */
[[nodiscard]] int RunRelayCommand(std::span<const std::string_view> args, std::ostream& out, std::ostream& err);
