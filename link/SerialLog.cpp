// SPDX-License-Identifier: GPL-3.0-or-later
#include "link/SerialLog.h"

// Debug messages are disabled unless a logging rule asks for them.
Q_LOGGING_CATEGORY(lcSerial, "memdeck.serial", QtInfoMsg)
