// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "link/TransceiverLink.h"
#include "memory/model/MemoryBank.h"
#include "support/PortRig.h"
#include "transfer/MemoryTransfer.h"

#include <QElapsedTimer>
#include <QEventLoop>
#include <QTest>

#include <functional>

// Storable records in every memory of group `g`, none like what the
// example radio holds.
inline void fillGroup(MemoryBank &groups, int g)
{
    for (int s = 0; s < MemoryBank::GroupSlots; ++s) {
        MemoryDataSet &r = groups.record(g, s);
        r.setFrequencyA(14000.5 + 10 * g + s);
        r.setFrequencyB(14100.0 + s);
        r.setModeA(1);
        r.setModeB(2);
        r.setSplit(s % 2 == 1);
    }
}

// How long a transfer took, and how it ended.
struct BenchResult
{
    double seconds = -1;
    bool ok = false;
    QString message;
};

// The whole chain of the real port path, opened on the port a benchmark
// sets up (the radio's pseudo-terminal or a go-between in front of it), and
// a transfer on it timed from its start to its end. The go-between is the
// benchmark's own.
class BenchStation : public PortRig
{
public:
    BenchStation()
    {
        QObject::connect(&link, &TransceiverLink::replyReceived, &link, [this](const QString &r) {
            if (r.startsWith(QLatin1String("OM")))
                m_probed = true;
        });
    }

    // Opens `port` and waits up to `timeoutMs` for the radio's answer to
    // the link's probe.
    void openAndProbe(const QString &port, int timeoutMs)
    {
        link.openSerPort(port, {});
        (void)QTest::qWaitFor([this] { return m_probed; }, timeoutMs);
    }

    bool open() const { return sim.isValid() && link.isOpen() && m_probed; }

    // Quick pacing, stores checked: runs what `start` begins to its end,
    // however long that takes.
    BenchResult measure(const std::function<bool(MemoryTransfer &)> &start)
    {
        transfer.setPacing(TransferPacing::Quick);
        transfer.setCheckWrites(true);
        BenchResult r;
        QEventLoop loop;
        QObject::connect(&transfer, &MemoryTransfer::finished, &loop, &QEventLoop::quit);
        QElapsedTimer timer;
        timer.start();
        if (start(transfer))
            loop.exec();
        r.seconds = double(timer.nsecsElapsed()) / 1e9;
        r.ok = transfer.lastResult().outcome == TransferOutcome::Done;
        r.message = transfer.lastResult().message;
        return r;
    }

private:
    bool m_probed = false;
};
