#pragma once

namespace madobe {

// How a window's frame loop paces itself. While anything on screen moves (or input arrives)
// it runs 60 frames a second; when nothing does it sleeps until the next input or timed event;
// while the window is hidden its logic runs a few times a second and nothing is drawn. The
// frame time fed to the game is the real time that passed, so timers keep their meaning.
class FramePacer {
public:
    static constexpr double kFrame = 1.0 / 60;
    // Update-driven work that names no time of its own is still looked at this often
    static constexpr double kIdleTick = 1.0;
    static constexpr double kHiddenTick = 0.25;
    // a gap nobody planned (a stall, a debugger) counts as at most this much game time
    static constexpr double kStall = 0.1;

    // The frame time for a frame begun `elapsed` seconds after the last one, when the loop had
    // planned to wait `planned` seconds: a planned sleep counts in full, an unplanned stall is capped.
    static double Step(double elapsed, double planned);
    // How long to wait before the next frame, `spent` seconds after this one began. `busy`: the
    // frame drew or handled input; `nextEvent`: real seconds from now to the next timed event.
    static double Wait(bool busy, bool hidden, double nextEvent, double spent);
};

}  // namespace madobe
