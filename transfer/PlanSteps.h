// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "transfer/TransferPlan.h"

#include <QString>
#include <QStringList>

class MemoryDataSet;

// What TransferPlanner builds its plans from.
namespace PlanSteps {

using Step = TransferStep;

// Collects a plan's steps memory by memory: which steps store a memory,
// which check it, and where Cancel may stop.
class Builder
{
public:
    TransferPlan plan;

    int beginMemory(const QString &name, const QString &action, const MemoryRef &ref, int channel,
                    bool write)
    {
        PlannedMemory m;
        m.name = name;
        m.action = action;
        m.ref = ref;
        m.channel = channel;
        m.write = write;
        m.firstStep = m.checkStep = m.endStep = int(plan.steps.size());
        plan.memories.append(m);
        m_safeNext = true;
        return int(plan.memories.size()) - 1;
    }
    void add(Step s)
    {
        s.memory = int(plan.memories.size()) - 1;
        if (m_safeNext) {
            s.safePoint = true;
            m_safeNext = false;
        }
        plan.steps.append(s);
        if (!plan.memories.isEmpty()) {
            PlannedMemory &m = plan.memories.last();
            m.endStep = int(plan.steps.size());
            if (!m_checking)
                m.checkStep = m.endStep;
        }
    }
    // Steps outside any memory (a band command) are safe points themselves.
    void addLead(Step s)
    {
        s.safePoint = true;
        s.memory = int(plan.memories.size()); // belongs to the memory that follows
        plan.steps.append(s);
        m_safeNext = false;
    }
    void beginCheck() { m_checking = true; }
    void endMemory() { m_checking = false; }

private:
    bool m_safeNext = false;
    bool m_checking = false;
};

// The radio's numbers of quick memories (100 on) and channels.
int quickMemoryChannel(int band, int slot);
qint64 gpChannel(int group, int slot);
MemoryRef bandRef(int band, int slot);
MemoryRef groupRef(int group, int slot);

Step command(const QStringList &commands, double wait);
Step bandStep(int band, double wait, bool mustMatch);
Step queryStep(bool withDb, double wait, Step::Use use, const MemoryRef &target);

// One memory's steps: a band quick memory stored (behind its band command)
// or read, a channel stored or read; `check` reads a store back.
void addBandStore(Builder &b, const MemoryDataSet &r, int band, int slot, double k3StoreWait,
                  bool check);
void addGpStore(Builder &b, const MemoryDataSet &r, qint64 channel, const MemoryRef &ref,
                bool check);
void addBandRead(Builder &b, int band, int slot);
void addGpRead(Builder &b, int group, int slot);

// Names and messages of plans.
QString channelsName(qint64 first, qint64 last);
QString bandMemoriesName(int band);
QString sentMessage(const QString &what, bool checked);

// `more` run after `into`.
void append(TransferPlan &into, const TransferPlan &more);
TransferPlan refused(const QString &why);
TransferPlan noSuchMemory();

} // namespace PlanSteps
