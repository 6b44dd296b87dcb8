// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QString>
#include <QStringList>

// A busy "?" is asked again after pauses that grow from the first by the
// factor, until a deadline: for a step, this long after it began (a band
// change can take well over a second) or its own wait, whichever is longer;
// for a memory's read or check asked again from its recall, this long after
// it was first asked, and a few times at least.
struct BusyRetries
{
    static constexpr double Deadline = 3.0;
    static constexpr double FirstPause = 0.05;
    static constexpr double PauseGrowth = 1.5;
    // How often an unproved recall, or a memory whose answers come out of
    // turn, is tried again before the transfer stops.
    static constexpr int RecallRetries = 2;
    // The longest a memory asked again waits for the answers still owed.
    static constexpr double RedoDrainCeiling = 1.5;
    // A memory answered busy is asked again at least this often, however
    // long its fixed waits.
    static constexpr int LeastBusyRedos = 8;

    // Quick pacing pauses first for the link's round trip, within these:
    // an answer sooner than that could not tell more.
    static constexpr double ShortestFirstPause = 0.01;

    // The pause before asking again after `asked` earlier tries.
    static double pause(int asked, double first = FirstPause);
    // The first pause for a link with this round trip.
    static double firstPause(double roundTrip);
};

// A step answered busy, asked again by itself.
struct BusyRetry
{
    int count = 0;    // asked again so far in this step
    int timer = 0;    // the pause under way
    quint64 seen = 0; // "?" answers already handled
    quint64 atLastSend = 0;
    quint64 bandShownAtSend = 0; // "BN" answers when the band command last went out
    double deadline = 0;
    double first = BusyRetries::FirstPause; // the first pause

    // When to ask again after a "?" at `now`.
    double nextAt(double now) const { return now + BusyRetries::pause(count, first); }
};

// Why a memory's section is asked again.
enum class RedoWhy
{
    Busy,
    Unmatched,
    NotRecalled,
};

// A memory's section asked again after a disturbance or an unproved recall;
// bounded per memory.
struct MemoryRedo
{
    int memory = -1;
    int start = -1;
    double since = 0;    // the first redo of this memory
    int recalls = 0;     // redone for a recall not proved
    int busy = 0;        // redone for a busy "?"
    int unmatched = 0;   // redone for an answer out of turn
    QStringList skipped; // the queries it passed over
    double pause = 0;    // before asking again, once nothing is owed
    bool last = false;   // the busy deadline is being waited out
    QString busyMessage;
    double began = 0; // the drain under way
    RedoWhy why = RedoWhy::Busy;
};
