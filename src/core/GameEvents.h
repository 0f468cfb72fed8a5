// What the logic tells the windows. The logic never calls a window; where a rule makes something
// appear on screen it calls one of these, and the control center (or a test) decides what to show.
#pragma once

class GameEvents {
public:
    virtual ~GameEvents() = default;

    // The 100th server was recorded during play: run the win sequence.
    virtual void AnnounceEliteAgent() {}
    // A new game day took $200: stop the clock, tell the player, restart the clock.
    virtual void DailyPaymentCharged() {}
};
