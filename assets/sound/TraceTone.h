// SPDX-License-Identifier: GPL-3.0-or-later
// The trace's warning tones, tw-0.wav (the lowest: the trace is lost) to tw-6.wav (the highest:
// caught): a short double beep whose pitch rises a minor third a step, made like the click.
#pragma once
#include <vector>

constexpr int TraceToneSampleRate = 44100;
constexpr int TraceTones = 7;

// The pitch of tone `step` (0..TraceTones - 1) in hertz.
double TraceTonePitch(int step);
// 16-bit mono samples of tone `step`.
std::vector<short> TraceToneSamples(int step);
