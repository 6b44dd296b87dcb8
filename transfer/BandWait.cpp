// SPDX-License-Identifier: GPL-3.0-or-later
#include "transfer/BandWait.h"

#include <algorithm>

double BandWait::nextAsk(double sentAt, double now, double roundTrip)
{
    const double pause = std::clamp(roundTrip, ShortestPause, LongestPause);
    return std::max(sentAt + ChangeTime + Margin, now + pause);
}
