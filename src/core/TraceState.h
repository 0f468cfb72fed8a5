// SPDX-License-Identifier: GPL-3.0-or-later
// The one running trace as game state: tools start and stop it through the trace rules, the
// control center counts it down and draws it. Lives in core so that the game state can hold it.
#pragma once
#include <cstdint>

// Who started the running trace; the numbers are the ones the tools compare against.
enum class TraceKind : int { None = 0, Connection = 1, Cracker = 2 };

struct TraceState {
    bool traceActive = false;
    TraceKind traceKind = TraceKind::None;
    int traceSeconds = 0;    // seconds left
    int traceOwner = 0;      // the cracker's crackerToken (1..10); the connection window uses 0
    bool proxyActive = false;  // the automatic proxy window is open: new traces last half as long again

    // How many traces have started and how many were stopped by their owner. The control
    // center compares them with the counts it last drew, so a start or stop by any tool shows
    // (light, status line, countdown) without the tool telling the control center.
    std::uint32_t starts = 0;
    std::uint32_t stops = 0;
};

// The owner token of the connection window.
constexpr int ConnectionTraceToken = 0;
