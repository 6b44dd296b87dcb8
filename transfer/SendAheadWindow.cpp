// SPDX-License-Identifier: GPL-3.0-or-later
#include "transfer/SendAheadWindow.h"

#include <algorithm>

void SendAheadWindow::reset(double probeRoundTrip)
{
    m_ahead.clear();
    m_open = false;
    m_stopped = false;
    m_rtt = std::max(probeRoundTrip, 0.0);
}

void SendAheadWindow::setBytes(int bytes)
{
    m_bytes = std::max(bytes, 0);
}

int SendAheadWindow::inFlight(int stepBytes) const
{
    int n = stepBytes;
    for (const SentStep &f : m_ahead)
        n += f.bytes;
    return n;
}

void SendAheadWindow::learnRoundTrip(double sample)
{
    // Up at once, down slowly: a ceiling too long costs time only when
    // the radio has stopped answering.
    m_rtt = std::max(sample, 0.875 * m_rtt + 0.125 * sample);
}

double SendAheadWindow::ceiling(double answerAllowance) const
{
    return RoundTripsPerCeiling * m_rtt + RoundTripSlack + answerAllowance;
}

void SendAheadWindow::addOwed(AnswerCounts &need) const
{
    for (const SentStep &f : m_ahead) {
        if (f.owed.query) {
            ++need.ft;
            need.db += f.owed.withDb ? 1 : 0;
        }
        need.fa += f.owed.fa ? 1 : 0;
        need.mc += f.owed.mc ? 1 : 0;
        need.bn += f.owed.bn ? 1 : 0;
    }
}
