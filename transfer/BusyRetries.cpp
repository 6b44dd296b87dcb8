// SPDX-License-Identifier: GPL-3.0-or-later
#include "transfer/BusyRetries.h"

#include <algorithm>
#include <cmath>

double BusyRetries::pause(int asked, double first)
{
    return first * std::pow(PauseGrowth, asked);
}

double BusyRetries::firstPause(double roundTrip)
{
    return std::clamp(roundTrip, ShortestFirstPause, FirstPause);
}
