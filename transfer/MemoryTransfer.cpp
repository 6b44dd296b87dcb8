#include "transfer/MemoryTransfer.h"

#include "link/ReplyParser.h"
#include "memory/TagScheme.h"
#include "transfer/DigitFormatter.h"
#include "transfer/RadioInterface.h"

#include <iterator>

namespace {

// DB comes last so that an empty memory's "NOT SET" overrides the replies
// before it; DT follows both mode queries so it can complete a data mode.
QString memoryQuery()
{
    return QStringLiteral("FA;FB;MD;MD$;DT;FT;DB;");
}
QString vfoQuery()
{
    return QStringLiteral("FA;FB;MD;MD$;DT;FT;");
}

QString bandCommand(int band)
{
    return QStringLiteral("BN%1;").arg(band, 2, 10, QLatin1Char('0'));
}

QString channelCommand(qint64 channel)
{
    return QStringLiteral("MC%1;").arg(channelText(channel));
}

// A radio that has not identified itself is taken for a K3.
QString storeKey(bool kx3)
{
    return kx3 ? QStringLiteral("SWH41;") : QStringLiteral("SWT15;");
}

QString slotKey(bool kx3, int slot)
{
    static const char *const kx3Keys[] = {"SWT19;", "SWT27;", "SWT20;", "SWT28;"};
    static const char *const k3Keys[] = {"SWT21;", "SWT31;", "SWT35;", "SWT39;"};
    return QLatin1String(kx3 ? kx3Keys[slot] : k3Keys[slot]);
}

int quickMemoryChannel(int band, int slot)
{
    return 100 + MemoryBank::BandSlots * band + slot;
}

qint64 gpChannel(int group, int slot)
{
    return qint64(MemoryBank::GroupSlots) * group + slot;
}

int bandTag(int band)
{
    return TagScheme::bandTable(band);
}
int groupTag(int group)
{
    return TagScheme::groupTable(group);
}

QString memoryName(int band, int slot)
{
    return QStringLiteral("%1 M%2").arg(MemoryTransfer::bandName(band)).arg(slot + 1);
}

QString channelName(qint64 channel)
{
    return QStringLiteral("channel %1").arg(channel);
}

QString noReplyFor(const QString &what)
{
    return QStringLiteral("No reply from the radio for %1").arg(what);
}

QString refusedRecall(const QString &what)
{
    return QStringLiteral("The radio refused to recall %1 (busy)").arg(what);
}

} // namespace

MemoryTransfer::MemoryTransfer(RadioInterface &radio, MemoryBank &bands, MemoryBank &groups,
                               QObject *parent)
    : QObject(parent), m_radio(radio), m_bands(bands), m_groups(groups)
{
}

QString MemoryTransfer::bandName(int band)
{
    static const char *const names[] = {"160 m", "80 m", "60 m", "40 m", "30 m", "20 m",
                                        "17 m",  "15 m", "12 m", "10 m", "6 m"};
    if (band < 0 || band >= int(std::size(names)))
        return QStringLiteral("band %1").arg(band);
    return QLatin1String(names[band]);
}

// --- Band quick memories ------------------------------------------------------

TransferOutcome MemoryTransfer::readAllBand(int band)
{
    if (!m_bands.contains(band, 0))
        return noSuchMemory();
    if (!m_radio.isConnected())
        return noRadio();

    if (!sendCommand(bandCommand(band)) || !pause(1.0))
        return linkLost();
    for (int slot = 0; slot < MemoryBank::BandSlots; ++slot) {
        emit progress(QStringLiteral("Reading %1").arg(memoryName(band, slot)), slot + 1,
                      MemoryBank::BandSlots);
        const Answers beforeRecall = answers();
        if (!sendCommand(channelCommand(quickMemoryChannel(band, slot))) || !pause(0.2))
            return linkLost();
        // A refused recall leaves the previous memory on the VFOs.
        if (refusedSince(beforeRecall))
            return finish(TransferOutcome::NoReply, refusedRecall(memoryName(band, slot)));
        // Without a full answer the snapshot still holds some of the
        // previous memory.
        switch (query(true, 1.2)) {
        case Query::Answered:
            break;
        case Query::Unanswered:
            return finish(TransferOutcome::NoReply, noReplyFor(memoryName(band, slot)));
        case Query::Lost:
            return linkLost();
        }
        // An empty memory arrives as frequencies 0 and modes -1 through the
        // DB reset; split stays as the radio reported it.
        copySnapshot(m_bands.record(band, slot));
        emit tableChanged(bandTag(band));
    }
    return finish(TransferOutcome::Done, QStringLiteral("Read %1 M1\u2013M4").arg(bandName(band)));
}

TransferOutcome MemoryTransfer::writeAllBand(int band)
{
    if (!m_bands.contains(band, 0))
        return noSuchMemory();
    if (!m_radio.isConnected())
        return noRadio();

    if (!sendCommand(bandCommand(band)) || !pause(1.0))
        return linkLost();
    for (int slot = 0; slot < MemoryBank::BandSlots; ++slot) {
        emit progress(QStringLiteral("Writing %1").arg(memoryName(band, slot)), slot + 1,
                      MemoryBank::BandSlots);
        // No record is skipped: an unset one still gets its store and slot keys.
        if (!sendBandFormVfoCommands(m_bands.record(band, slot)) ||
            !storeIntoQuickMemory(slot, 1.0, 1.0))
            return linkLost();
    }
    return finish(TransferOutcome::Done, QStringLiteral("Wrote %1 M1\u2013M4").arg(bandName(band)));
}

TransferOutcome MemoryTransfer::readVfoIntoBandMem(int band, int slot)
{
    if (!m_bands.contains(band, slot))
        return noSuchMemory();
    if (!m_radio.isConnected())
        return noRadio();

    const QString name = memoryName(band, slot);
    emit progress(QStringLiteral("Reading the VFOs into %1").arg(name), 1, 1);
    const Answers beforeBand = answers();
    if (!sendCommand(bandCommand(band)) || !pause(0.4))
        return linkLost();
    // Refused, the VFOs still show another band.
    if (refusedSince(beforeBand))
        return finish(TransferOutcome::NoReply,
                      QStringLiteral("The radio refused to change to %1").arg(bandName(band)));
    switch (query(false, 0.2)) {
    case Query::Answered:
        break;
    case Query::Unanswered:
        return finish(TransferOutcome::NoReply, noReplyFor(name));
    case Query::Lost:
        return linkLost();
    }
    copySnapshot(m_bands.record(band, slot));
    emit tableChanged(bandTag(band));
    return finish(TransferOutcome::Done, QStringLiteral("Read the VFOs into %1").arg(name));
}

TransferOutcome MemoryTransfer::writeBandMem(int band, int slot)
{
    if (!m_bands.contains(band, slot))
        return noSuchMemory();
    const MemoryDataSet &record = m_bands.record(band, slot);
    // Refused before looking at the port: the record is at fault whether or
    // not a radio is there, and the user should hear about that first.
    if (!record.isStorable())
        return finish(TransferOutcome::Refused,
                      QStringLiteral("M%1 of %2 has no frequency or mode to store")
                          .arg(slot + 1)
                          .arg(bandName(band)));
    if (!m_radio.isConnected())
        return noRadio();

    const QString name = memoryName(band, slot);
    emit progress(QStringLiteral("Writing %1").arg(name), 1, 1);
    // No band command: the band only locates the record.
    if (!sendBandFormVfoCommands(record) || !storeIntoQuickMemory(slot, 1.0, 0.1))
        return linkLost();
    return finish(TransferOutcome::Done, QStringLiteral("Wrote %1").arg(name));
}

// --- General-purpose memories -------------------------------------------------

TransferOutcome MemoryTransfer::readGpGroup(int group)
{
    if (!m_groups.contains(group, 0))
        return noSuchMemory();
    if (!m_radio.isConnected())
        return noRadio();

    for (int slot = 0; slot < MemoryBank::GroupSlots; ++slot) {
        const qint64 channel = gpChannel(group, slot);
        emit progress(QStringLiteral("Reading %1").arg(channelName(channel)), slot + 1,
                      MemoryBank::GroupSlots);
        const Answers beforeRecall = answers();
        if (!sendCommand(channelCommand(channel)) || !pause(0.6))
            return linkLost();
        if (refusedSince(beforeRecall))
            return finish(TransferOutcome::NoReply, refusedRecall(channelName(channel)));
        switch (query(true, 1.5)) {
        case Query::Answered:
            break;
        case Query::Unanswered:
            return finish(TransferOutcome::NoReply, noReplyFor(channelName(channel)));
        case Query::Lost:
            return linkLost();
        }
        MemoryDataSet &record = m_groups.record(group, slot);
        // "NOT SET" zeroes the VFO A frequency: an empty channel, whose
        // reported split means nothing.
        if (m_radio.snapshot().aVfoQrg > 0)
            copySnapshot(record);
        else
            record.setEmptyForm();
        emit tableChanged(groupTag(group));
    }
    return finish(TransferOutcome::Done, QStringLiteral("Read channels %1\u2013%2")
                                             .arg(gpChannel(group, 0))
                                             .arg(gpChannel(group, MemoryBank::GroupSlots - 1)));
}

TransferOutcome MemoryTransfer::writeGpGroup(int group)
{
    if (!m_groups.contains(group, 0))
        return noSuchMemory();
    if (!m_radio.isConnected())
        return noRadio();

    int emptied = 0;
    for (int slot = 0; slot < MemoryBank::GroupSlots; ++slot) {
        const qint64 channel = gpChannel(group, slot);
        emit progress(QStringLiteral("Writing %1").arg(channelName(channel)), slot + 1,
                      MemoryBank::GroupSlots);
        const GpStore result = storeGpMem(m_groups.record(group, slot), channel);
        if (result == GpStore::Lost) {
            // Records emptied so far stay emptied; show them.
            emit tableChanged(groupTag(group));
            return linkLost();
        }
        if (result == GpStore::Emptied)
            ++emptied;
    }
    emit tableChanged(groupTag(group));
    QString message = QStringLiteral("Wrote channels %1\u2013%2")
                          .arg(gpChannel(group, 0))
                          .arg(gpChannel(group, MemoryBank::GroupSlots - 1));
    if (emptied > 0)
        message += QStringLiteral("; emptied %1 without frequency or mode").arg(emptied);
    return finish(TransferOutcome::Done, message);
}

TransferOutcome MemoryTransfer::writeGpMem(MemoryDataSet &record, qint64 channel)
{
    if (!m_radio.isConnected())
        return noRadio();

    const QString name = channelName(channel);
    emit progress(QStringLiteral("Writing %1").arg(name), 1, 1);
    switch (storeGpMem(record, channel)) {
    case GpStore::Stored:
        break;
    case GpStore::Emptied:
        return finish(TransferOutcome::Done,
                      QStringLiteral("Emptied %1: it had no frequency or mode").arg(name));
    case GpStore::Lost:
        return linkLost();
    }
    return finish(TransferOutcome::Done, QStringLiteral("Wrote %1").arg(name));
}

TransferOutcome MemoryTransfer::readVfoIntoGpMem(int group, int slot)
{
    if (!m_groups.contains(group, slot))
        return noSuchMemory();
    if (!m_radio.isConnected())
        return noRadio();

    const QString name = channelName(gpChannel(group, slot));
    emit progress(QStringLiteral("Reading the VFOs into %1").arg(name), 1, 1);
    switch (query(false, 0.2)) {
    case Query::Answered:
        break;
    case Query::Unanswered:
        return finish(TransferOutcome::NoReply, noReplyFor(name));
    case Query::Lost:
        return linkLost();
    }
    // The VFOs always hold something, so there is no empty-form test here.
    copySnapshot(m_groups.record(group, slot));
    emit tableChanged(groupTag(group));
    return finish(TransferOutcome::Done, QStringLiteral("Read the VFOs into %1").arg(name));
}

// --- Sequence pieces ----------------------------------------------------------

bool MemoryTransfer::sendCommand(const QString &commands)
{
    // A port that went away between two waits ends the transfer too.
    if (!m_radio.isConnected())
        return false;
    if (!commands.isEmpty())
        m_radio.send(commands);
    return true;
}

bool MemoryTransfer::pause(double seconds)
{
    if (!m_radio.isConnected())
        return false;
    return m_radio.wait(seconds);
}

bool MemoryTransfer::sendBandFormVfoCommands(const MemoryDataSet &record)
{
    // 1.0 kHz or less counts as no frequency; a frequency with no digit form
    // (infinite, absurdly large) is left out rather than sent malformed.
    if (record.frequencyA() > 1.0) {
        const QString text = frequencyText(record.frequencyA());
        if (!text.isEmpty() && !sendCommand(QStringLiteral("FA%1;").arg(text)))
            return false;
    }
    if (record.frequencyB() > 1.0) {
        const QString text = frequencyText(record.frequencyB());
        if (!text.isEmpty() && !sendCommand(QStringLiteral("FB%1;").arg(text)))
            return false;
    }
    if (record.modeA() >= 0 && !sendCommand(ReplyParser::getMDstringForIdx(record.modeA())))
        return false;
    // Split only means something with a VFO B mode to go with it.
    if (record.modeB() >= 0) {
        if (!sendCommand(ReplyParser::getMD2stringForIdx(record.modeB())) ||
            !sendCommand(record.split() ? QStringLiteral("FT1;") : QStringLiteral("FR0;")))
            return false;
    }
    return true;
}

bool MemoryTransfer::sendGpFormVfoCommands(const MemoryDataSet &record)
{
    // VFO B first, and the radio gets time to take each frequency; a
    // frequency left out takes its wait with it.
    if (record.frequencyB() > 1.0) {
        const QString text = frequencyText(record.frequencyB());
        if (!text.isEmpty() && (!sendCommand(QStringLiteral("FB%1;").arg(text)) || !pause(0.5)))
            return false;
    }
    if (record.frequencyA() > 1.0) {
        const QString text = frequencyText(record.frequencyA());
        if (!text.isEmpty() && (!sendCommand(QStringLiteral("FA%1;").arg(text)) || !pause(0.5)))
            return false;
    }
    if (record.modeA() >= 0 && !sendCommand(ReplyParser::getMDstringForIdx(record.modeA())))
        return false;
    if (record.modeB() >= 0) {
        if (!sendCommand(ReplyParser::getMD2stringForIdx(record.modeB())) ||
            !sendCommand(record.split() ? QStringLiteral("FT1;") : QStringLiteral("FR0;")))
            return false;
    }
    return pause(0.3);
}

bool MemoryTransfer::storeIntoQuickMemory(int slot, double kx3Wait, double k3Wait)
{
    // One model decision for the store key, its wait and the slot key, taken
    // now: the radio may have identified itself since the transfer began.
    const bool kx3 = m_radio.snapshot().kX3isConnected;
    return sendCommand(storeKey(kx3)) && pause(kx3 ? kx3Wait : k3Wait) &&
           sendCommand(slotKey(kx3, slot));
}

bool MemoryTransfer::sendOpeningKeys()
{
    if (m_radio.snapshot().kX3isConnected)
        return sendCommand(storeKey(true)) && pause(0.2) && sendCommand(QStringLiteral("SWT35;")) &&
               sendCommand(QStringLiteral("SWT08;")) && pause(0.2);
    return sendCommand(storeKey(false)) && pause(0.2) && sendCommand(QStringLiteral("SWT53;")) &&
           pause(0.2) && sendCommand(QStringLiteral("SWT37;")) && pause(0.2);
}

MemoryTransfer::GpStore MemoryTransfer::storeGpMem(MemoryDataSet &record, qint64 channel)
{
    if (!sendCommand(channelCommand(channel)) || !pause(0.5) || !sendOpeningKeys())
        return GpStore::Lost;
    if (!record.isStorable()) {
        // The channel gets only the recall and the opening keys; the record
        // shows what the channel will hold, unless the link has gone first.
        if (!m_radio.isConnected())
            return GpStore::Lost;
        record.setEmptyForm();
        return pause(0.3) ? GpStore::Emptied : GpStore::Lost;
    }
    if (!sendGpFormVfoCommands(record))
        return GpStore::Lost;
    const bool kx3 = m_radio.snapshot().kX3isConnected;
    if (!sendCommand(storeKey(kx3)) || !pause(0.3) || !sendCommand(storeKey(kx3)) || !pause(0.4))
        return GpStore::Lost;
    return GpStore::Stored;
}

MemoryTransfer::Answers MemoryTransfer::answers() const
{
    const RadioSnapshot &s = m_radio.snapshot();
    return {s.faReplies, s.fbReplies, s.mdReplies,  s.mdBReplies,
            s.ftReplies, s.dbReplies, s.busyReplies};
}

bool MemoryTransfer::answeredSince(const Answers &before, bool withDb) const
{
    // DT is left out: it only completes a data mode, and a radio may not
    // answer it in other modes.
    const Answers now = answers();
    return now.fa != before.fa && now.fb != before.fb && now.md != before.md &&
           now.mdB != before.mdB && now.ft != before.ft && (!withDb || now.db != before.db);
}

bool MemoryTransfer::refusedSince(const Answers &before) const
{
    // Band and channel commands have no reply of their own, so a "?" in
    // their wait is theirs.
    return answers().busy != before.busy;
}

MemoryTransfer::Query MemoryTransfer::query(bool withDb, double seconds)
{
    if (m_answerOwed) {
        m_answerOwed = false;
        // The late answer ends with DB (memory query) or FT (VFO query).
        // If it has not come yet, it gets its own query's time to come now,
        // before the counting starts, rather than be counted as this one's.
        const Answers now = answers();
        const bool arrived = m_owedWithDb ? now.db != m_owedAt.db : now.ft != m_owedAt.ft;
        if (!arrived && !pause(m_owedWait))
            return Query::Lost;
    }
    const Answers before = answers();
    if (!sendCommand(withDb ? memoryQuery() : vfoQuery()) || !pause(seconds))
        return Query::Lost;
    if (answeredSince(before, withDb))
        return Query::Answered;
    m_answerOwed = true;
    m_owedWithDb = withDb;
    m_owedWait = seconds;
    m_owedAt = before;
    return Query::Unanswered;
}

void MemoryTransfer::copySnapshot(MemoryDataSet &record) const
{
    // Taken as it stands: a field no reply refreshed keeps its old value.
    const RadioSnapshot &s = m_radio.snapshot();
    record.setFrequencyA(double(s.aVfoQrg) / 1000.0);
    record.setFrequencyB(double(s.bVfoQrg) / 1000.0);
    record.setModeA(s.aMode);
    record.setModeB(s.bMode);
    record.setSplit(s.splitIsOn);
}

// --- Outcomes -----------------------------------------------------------------

TransferOutcome MemoryTransfer::finish(TransferOutcome outcome, const QString &message)
{
    m_lastMessage = message;
    emit finished(outcome, message);
    return outcome;
}

TransferOutcome MemoryTransfer::noRadio()
{
    return finish(TransferOutcome::NoRadio,
                  QStringLiteral("No radio connected: choose the serial port in Preferences"));
}

TransferOutcome MemoryTransfer::linkLost()
{
    return finish(TransferOutcome::LinkLost,
                  QStringLiteral("Radio disconnected during the transfer"));
}

TransferOutcome MemoryTransfer::noSuchMemory()
{
    // Only a caller's mistake gets here; refuse rather than touch the bank.
    return finish(TransferOutcome::Refused, QStringLiteral("No such memory"));
}
