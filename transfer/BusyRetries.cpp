// SPDX-License-Identifier: GPL-3.0-or-later
#include "transfer/BusyRetries.h"

#include <cmath>

double BusyRetries::pause(int asked)
{
    return FirstPause * std::pow(PauseGrowth, asked);
}
