// SPDX-License-Identifier: GPL-3.0-or-later
// The steps plans are made of: commands for bands, recalls, stores and
// queries, and the runs of steps that read, store or check one memory.
#include "transfer/PlanSteps.h"

#include "link/ReplyParser.h"
#include "memory/model/MemoryBank.h"
#include "memory/model/MemoryName.h"
#include "transfer/DigitFormatter.h"
#include "transfer/TransferMessages.h"
#include "transfer/TransferPlanner.h"

#include <cmath>
#include <iterator>

namespace PlanSteps {

using Step = TransferStep;

QString bandCommand(int band)
{
    return QStringLiteral("BN%1;").arg(band, 2, 10, QLatin1Char('0'));
}

QString channelCommand(qint64 channel)
{
    return QStringLiteral("MC%1;").arg(channelText(channel));
}

int quickMemoryChannel(int band, int slot)
{
    return 100 + MemoryBank::BandSlots * band + slot;
}

qint64 gpChannel(int group, int slot)
{
    return qint64(MemoryBank::GroupSlots) * group + slot;
}

MemoryRef bandRef(int band, int slot)
{
    return {MemoryRef::Bank::Bands, band, slot};
}

MemoryRef groupRef(int group, int slot)
{
    return {MemoryRef::Bank::Groups, group, slot};
}

Step command(const QStringList &commands, double wait)
{
    Step s;
    s.commands = commands;
    s.wait = wait;
    s.earlyEnd = wait > 0 ? Step::EarlyEnd::FollowingFa : Step::EarlyEnd::None;
    return s;
}

Step bandStep(int band, double wait, bool mustMatch)
{
    Step s = command({bandCommand(band)}, wait);
    s.earlyEnd = Step::EarlyEnd::FollowingBn;
    s.band = band;
    s.bandMustMatch = mustMatch;
    return s;
}

Step recallStep(qint64 channel, double wait)
{
    Step s = command({channelCommand(channel)}, wait);
    // A refused or ignored recall leaves another memory on the VFOs.
    s.refusable = true;
    s.earlyEnd = Step::EarlyEnd::FollowingMc;
    s.channel = int(channel);
    return s;
}

// A frequency of the band one hertz above a round lower edge (for 60 m the
// edge of the shared segment): no one keeps a quick memory at the band's
// very edge on an odd hertz, and inside the band the FA does not move the
// radio to another band, as one outside it would, bringing back that band's
// own VFOs. A check needs it to differ from the record it expects.
qint64 poisonFor(int band, qint64 expectedHz = -1)
{
    static const qint64 lowerEdgeHz[] = {1810000,  3500000,  5351500,  7000000,  10100000, 14000000,
                                         18068000, 21000000, 24890000, 28000000, 50000000};
    if (band < 0 || band >= int(std::size(lowerEdgeHz)))
        return 0;
    const qint64 hz = lowerEdgeHz[band] + 1;
    return hz == expectedHz ? hz + 2 : hz;
}

// The recall of a band quick memory, proved by the frequency it replaces.
Step quickRecallStep(int band, int slot, double wait, qint64 expectedHz = -1)
{
    Step s = recallStep(quickMemoryChannel(band, slot), wait);
    s.poisonHz = poisonFor(band, expectedHz);
    return s;
}

Step queryStep(bool withDb, double wait, Step::Use use, const MemoryRef &target)
{
    Step s;
    s.kind = Step::Kind::Query;
    s.commands = {withDb ? TransferPlanner::memoryQuery() : TransferPlanner::vfoQuery()};
    s.wait = wait;
    s.withDb = withDb;
    s.earlyEnd = Step::EarlyEnd::Answer;
    s.use = use;
    s.target = target;
    return s;
}

// The same step with other texts and waits on a KX3.
Step byModel(Step k3, const QStringList &kx3Commands, double kx3Wait, bool decides)
{
    k3.modelDependent = true;
    k3.decidesModel = decides;
    k3.kx3Commands = kx3Commands;
    k3.kx3Wait = kx3Wait;
    if (k3.wait <= 0 && kx3Wait > 0)
        k3.earlyEnd = Step::EarlyEnd::FollowingFa;
    return k3;
}

// The key codes that store memories, named once. The store key opens
// every store; M1..M4 then store into the band's quick memories, a second
// store key into the recalled channel, and the clear keys erase the
// recalled channel first.
namespace keys {
const QString K3Store = QStringLiteral("SWT15;");  // V>M
const QString K3Clear = QStringLiteral("SWT53;");  // CLR
const QString K3Record = QStringLiteral("SWT37;"); // REC, closing the erase
const QString Kx3Store = QStringLiteral("SWH41;"); // hold STORE
const QStringList Kx3Clear = {QStringLiteral("SWT35;"), QStringLiteral("SWT08;")};
const char *const K3Slots[] = {"SWT21;", "SWT31;", "SWT35;", "SWT39;"};
const char *const Kx3Slots[] = {"SWT19;", "SWT27;", "SWT20;", "SWT28;"};
} // namespace keys

// The store key of each model, with the wait after it on each.
Step storeKey(double k3Wait, double kx3Wait, bool decides)
{
    return byModel(command({keys::K3Store}, k3Wait), {keys::Kx3Store}, kx3Wait, decides);
}

// A frequency with no digit form (infinite, absurdly large) is left out
// rather than sent malformed; 1.0 kHz or less counts as no frequency.
QString frequencyCommand(const char *letters, double kHz)
{
    if (!StoreEffect::sendsFrequency(kHz))
        return {};
    return QLatin1String(letters) + frequencyText(kHz) + u';';
}

// The split command a store sends, or none (see StoreEffect::sentBy).
QString splitCommand(const MemoryDataSet &r)
{
    const StoreEffect e = StoreEffect::sentBy(r);
    if (!e.compareSplit)
        return {};
    return e.split ? QStringLiteral("FT1;") : QStringLiteral("FR0;");
}

QStringList modeCommands(const MemoryDataSet &r)
{
    QStringList out;
    if (r.modeA() >= 0)
        out << ReplyParser::getMDstringForIdx(r.modeA());
    if (r.modeB() >= 0)
        out << ReplyParser::getMD2stringForIdx(r.modeB());
    out << splitCommand(r);
    out.removeAll(QString());
    return out;
}

void addCheck(Builder &b, qint64 channel, double recallWait, double queryWait, const MemoryRef &ref,
              const StoreEffect &expected, int band = -1)
{
    b.beginCheck();
    Step recall = band >= 0 ? quickRecallStep(band, int(channel) - quickMemoryChannel(band, 0),
                                              recallWait, expected.aHz)
                            : recallStep(channel, recallWait);
    // A quick memory's recall also shows the band it lives in.
    recall.confirmBand = band;
    b.add(recall);
    Step q = queryStep(true, queryWait, Step::Use::Compare, ref);
    q.expected = expected;
    b.add(q);
    b.endMemory();
}

// The band-form store of one quick memory, without the band command.
void addBandStore(Builder &b, const MemoryDataSet &r, int band, int slot, double k3StoreWait,
                  bool check)
{
    // No wait between the VFO setting commands; the store key's wait
    // gives the radio time for all of them.
    QStringList vfo;
    vfo << frequencyCommand("FA", r.frequencyA()) << frequencyCommand("FB", r.frequencyB())
        << modeCommands(r);
    vfo.removeAll(QString());
    if (!vfo.isEmpty()) {
        Step set = command(vfo, 0);
        // The slot key stores into the band the radio is on after these.
        if (check)
            set.confirmBand = band;
        b.add(set);
    }
    b.add(storeKey(k3StoreWait, 1.0, true));
    Step key = byModel(command({QLatin1String(keys::K3Slots[slot])}, 0),
                       {QLatin1String(keys::Kx3Slots[slot])}, 0, false);
    b.add(key);
    if (!check)
        return;
    PlannedMemory &m = b.plan.memories.last();
    if (!(r.frequencyA() > 1.0)) {
        // The radio stored what its VFO held: nothing to compare with.
        m.uncheckable = true;
        return;
    }
    addCheck(b, quickMemoryChannel(band, slot), 0.2, 1.2, bandRef(band, slot),
             StoreEffect::sentBy(r), band);
}

void addGpStore(Builder &b, const MemoryDataSet &r, qint64 channel, const MemoryRef &ref,
                bool check)
{
    b.add(recallStep(channel, 0.5));
    // The opening keys: the store key, then the keys that erase the
    // recalled channel (SWT53/SWT37, SWT35/SWT08) before it is stored anew.
    Step open1 = storeKey(0.2, 0.2, true);
    b.add(open1);
    Step open2 = byModel(command({keys::K3Clear}, 0.2), keys::Kx3Clear, 0.2, false);
    // A storable record's channel stays empty until its store ends.
    open2.opensChannel = r.isStorable();
    b.add(open2);
    b.add(byModel(command({keys::K3Record}, 0.2), {}, 0, false));
    if (!r.isStorable()) {
        Step empty = command({}, 0.3);
        empty.kind = Step::Kind::Empty;
        empty.target = ref;
        empty.closesChannel = true;
        b.add(empty);
        if (check)
            addCheck(b, channel, 0.6, 1.5, ref, StoreEffect::of(r));
        return;
    }
    // VFO B first, each frequency with its own wait.
    const QString fb = frequencyCommand("FB", r.frequencyB());
    if (!fb.isEmpty())
        b.add(command({fb}, 0.5));
    const QString fa = frequencyCommand("FA", r.frequencyA());
    if (!fa.isEmpty())
        b.add(command({fa}, 0.5));
    b.add(command(modeCommands(r), 0.3));
    b.add(storeKey(0.3, 0.3, true));
    Step second = storeKey(0.4, 0.4, false);
    second.closesChannel = true;
    b.add(second);
    if (check)
        addCheck(b, channel, 0.6, 1.5, ref, StoreEffect::of(r));
}

// The read of one quick memory, behind its band's command: recalled and
// asked, the answer copied into the bands.
void addBandRead(Builder &b, int band, int slot)
{
    const QString name = MemoryName::shown(BankKind::Bands, band, slot);
    b.beginMemory(name, TransferMessages::tr("Reading %1").arg(name), bandRef(band, slot),
                  quickMemoryChannel(band, slot), false);
    b.add(quickRecallStep(band, slot, 0.2));
    // An empty memory arrives as frequencies 0 and modes -1 through
    // the DB reset; split stays as the radio reported it.
    b.add(queryStep(true, 1.2, Step::Use::Copy, bandRef(band, slot)));
}

// The read of one general-purpose channel.
void addGpRead(Builder &b, int group, int slot)
{
    const qint64 channel = gpChannel(group, slot);
    const QString name = MemoryName::shownChannel(int(channel));
    b.beginMemory(name, TransferMessages::tr("Reading %1").arg(name), groupRef(group, slot),
                  int(channel), false);
    b.add(recallStep(channel, 0.6));
    // "NOT SET" zeroes the VFO A frequency: an empty channel, whose
    // reported split means nothing.
    b.add(queryStep(true, 1.5, Step::Use::CopyUnlessEmpty, groupRef(group, slot)));
}

QString range(const QString &first, const QString &last)
{
    return first == last ? first : first + QStringLiteral("\u2013") + last;
}

QString channelsName(qint64 first, qint64 last)
{
    // Two digits at least, as the tables name them: "channels 00–09".
    const auto number = [](qint64 c) {
        return QStringLiteral("%1").arg(c, 2, 10, QLatin1Char('0'));
    };
    return TransferMessages::tr("channels %1").arg(range(number(first), number(last)));
}

QString bandMemoriesName(int band)
{
    return TransferMessages::tr("%1 M1\u2013M4").arg(TransferPlanner::bandName(band));
}

QString sentMessage(const QString &what, bool checked)
{
    return checked ? TransferMessages::tr("Wrote %1 and checked it").arg(what)
                   : TransferMessages::tr("%1 sent, not checked").arg(what);
}

void append(TransferPlan &into, const TransferPlan &more)
{
    const int stepBase = int(into.steps.size());
    const int memoryBase = int(into.memories.size());
    for (TransferStep s : more.steps) {
        s.memory += memoryBase;
        into.steps.append(s);
    }
    for (PlannedMemory m : more.memories) {
        m.firstStep += stepBase;
        m.checkStep += stepBase;
        m.endStep += stepBase;
        into.memories.append(m);
    }
    for (const MemoryRef &list : more.reloadAtEnd) {
        if (!into.reloadAtEnd.contains(list))
            into.reloadAtEnd.append(list);
    }
    into.checked = into.checked || more.checked;
}

TransferPlan refused(const QString &why)
{
    TransferPlan p;
    p.refusal = why;
    return p;
}

TransferPlan noSuchMemory()
{
    // Only a caller's mistake gets here; refuse rather than touch the bank.
    return refused(TransferMessages::tr("No such memory"));
}

} // namespace PlanSteps
