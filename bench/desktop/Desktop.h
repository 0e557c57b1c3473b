// Drives a program on an X display from outside, as a person at it would: starts it, finds
// its window, gives that window the keyboard and types into it.
#pragma once

#include <X11/Xlib.h>
#include <sys/types.h>

#include <cstdint>
#include <optional>

namespace brusko::bench {

// CLOCK_MONOTONIC, in microseconds.
std::int64_t NowMicroseconds();
void SleepMs(int milliseconds);

// Starts argv in a process group of its own, so that whatever it starts (weston, Wine's
// processes) can be ended with it by Stop. Exits with a message where it cannot.
pid_t Start(char** argv);
void Stop(pid_t group);

// Waits up to milliseconds for a window to be mapped on the root: the largest, which is the
// program's main window on a display without a window manager, or the compositor's or Wine's
// desktop window. Helper windows smaller than 100 x 100 are never it.
std::optional<Window> WaitForWindow(Display& display, int milliseconds);

// Puts the pointer in the middle of window and gives it the keyboard.
void Focus(Display& display, Window window);

// Presses and releases the key of keysym through XTest.
void Type(Display& display, unsigned long keysym);

}  // namespace brusko::bench
