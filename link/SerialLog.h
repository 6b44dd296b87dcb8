// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QLoggingCategory>

// Every write to the radio and every chunk received from it. Off by default;
// turn it on with QT_LOGGING_RULES="memdeck.serial.debug=true".
Q_DECLARE_LOGGING_CATEGORY(lcSerial)
