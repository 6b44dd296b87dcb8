// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

// When to ask "BN;" again after a band change was answered "?;". The radio
// is busy for about ChangeTime after the band command: asking sooner earns
// only another "?;", and pauses that grow land ever later after the change
// has ended. So the first ask goes out when the change is due to be over,
// and any after it (a radio slower than that, or one in a menu) follow at
// the pace of the link, never slower.
struct BandWait
{
    // What a K3 or KX3 takes to change band.
    static constexpr double ChangeTime = 0.5;
    // Asked this much after the change is due, so the ask does not reach
    // the radio in its last moment.
    static constexpr double Margin = 0.01;
    // The pause after an answer before asking again: the link's round trip,
    // within these bounds.
    static constexpr double ShortestPause = 0.02;
    static constexpr double LongestPause = 0.05;

    // The time to ask again, for a band command sent at `sentAt`, a "?;"
    // that came at `now` and the link's round trip.
    static double nextAsk(double sentAt, double now, double roundTrip);
};
