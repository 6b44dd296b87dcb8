#pragma once

#include "memory/MemoryBank.h"

#include <QObject>
#include <QString>

class RadioInterface;

enum class TransferOutcome
{
    Done,
    Refused,  // a band row that cannot be stored; nothing sent
    NoRadio,  // no port open; nothing sent, nothing changed
    NoReply,  // the radio did not answer a query in full, or refused the
              // recall or band change ("?"); that record left unchanged
    LinkLost, // the port went away mid-transfer; what was done stays
};

// The command sequences that move memories between the banks and the radio.
// Each operation runs to its end (or to a failure) before returning, pacing
// itself with the radio's pumped waits.
class MemoryTransfer : public QObject
{
    Q_OBJECT
public:
    MemoryTransfer(RadioInterface &radio, MemoryBank &bands, MemoryBank &groups,
                   QObject *parent = nullptr);

    // Every operation ends with finished(). Without an open port nothing is
    // sent and nothing changes (NoRadio); a band or slot outside the bank is
    // Refused the same way.
    TransferOutcome readAllBand(int band);
    TransferOutcome writeAllBand(int band);
    TransferOutcome readVfoIntoBandMem(int band, int slot);
    // A record that is not storable is Refused before the port is looked at.
    TransferOutcome writeBandMem(int band, int slot);
    TransferOutcome readGpGroup(int group);
    TransferOutcome writeGpGroup(int group);
    // A record that is not storable is turned into the empty form (Done).
    // Emits no tableChanged: the caller redisplays the row it wrote.
    TransferOutcome writeGpMem(MemoryDataSet &record, qint64 channel);
    TransferOutcome readVfoIntoGpMem(int group, int slot);

    // The text of the last outcome, for the status bar.
    QString lastMessage() const { return m_lastMessage; }

    // Band names as the radio numbers them: 0 "160 m" .. 10 "6 m".
    static QString bandName(int band);

signals:
    // A table should redisplay; its tag follows memory/TagScheme.h.
    void tableChanged(int tag);
    // What the transfer is doing, e.g. "Reading 20 m M3", step `done` of `total`.
    void progress(const QString &step, int done, int total);
    void finished(TransferOutcome outcome, const QString &message);

private:
    // How one general-purpose store ended.
    enum class GpStore
    {
        Stored,
        Emptied, // not storable: turned into the empty form
        Lost,
    };

    // Both return false when the link has gone; the operation then stops.
    bool sendCommand(const QString &commands);
    bool pause(double seconds);
    bool sendBandFormVfoCommands(const MemoryDataSet &record);
    bool sendGpFormVfoCommands(const MemoryDataSet &record);
    bool storeIntoQuickMemory(int slot, double kx3Wait, double k3Wait);
    bool sendOpeningKeys();
    GpStore storeGpMem(MemoryDataSet &record, qint64 channel);
    void copySnapshot(MemoryDataSet &record) const;

    // Reply counts of the snapshot, taken before a command goes out.
    struct Answers
    {
        quint64 fa, fb, md, mdB, ft, db, busy;
    };
    Answers answers() const;
    // Every field the query reports has been answered since `before`.
    bool answeredSince(const Answers &before, bool withDb) const;
    bool refusedSince(const Answers &before) const;
    // Sends a VFO or memory query and waits. False with a NoReply message in
    // `failure` when the answer did not come in full; the answer may still
    // arrive later, and the next query first gives it time to.
    enum class Query
    {
        Answered,
        Unanswered,
        Lost,
    };
    Query query(bool withDb, double seconds);

    TransferOutcome finish(TransferOutcome outcome, const QString &message);
    TransferOutcome noRadio();
    TransferOutcome linkLost();
    TransferOutcome noSuchMemory();

    RadioInterface &m_radio;
    MemoryBank &m_bands;
    MemoryBank &m_groups;
    QString m_lastMessage;
    // A query whose answer had not come when its wait ended: that answer
    // may still be on its way and must not be taken for the next one's.
    bool m_answerOwed = false;
    bool m_owedWithDb = false;
    double m_owedWait = 0;
    Answers m_owedAt{};
};
