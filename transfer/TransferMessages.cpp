// SPDX-License-Identifier: GPL-3.0-or-later
#include "transfer/TransferMessages.h"

#include "memory/text/MessageQuote.h"

QString TransferMessages::cancelled()
{
    return tr("Cancelled");
}

QString TransferMessages::busyFor(const QString &memory)
{
    return tr("The radio answered busy (\"?\") for %1").arg(memory);
}

QString TransferMessages::stayedBusyReading(const QString &memory)
{
    return tr("The radio stayed busy reading %1: it answered \"?\" each time it was asked")
        .arg(memory);
}

QString TransferMessages::stayedBusyChecking(const QString &memory)
{
    return tr("The radio stayed busy checking %1: it answered \"?\" each time it was asked")
        .arg(memory);
}

QString TransferMessages::noReplyFor(const QString &memory)
{
    return tr("No reply from the radio for %1").arg(memory);
}

QString TransferMessages::partlyAnswered(const QStringList &answered, const QStringList &missing,
                                         const QString &memory)
{
    return tr("For %1 the radio answered %2 but not %3").arg(memory, list(answered), list(missing));
}

QString TransferMessages::refusedBand(const QString &band)
{
    return tr("The radio refused to change to %1").arg(band);
}

QString TransferMessages::refusedRecall(const QString &memory)
{
    return tr("The radio refused to recall %1 (busy)").arg(memory);
}

QString TransferMessages::notRecalled(const QString &memory, int reported)
{
    if (reported < 0)
        return tr("The radio did not recall %1: it did not say which channel it is on").arg(memory);
    return tr("The radio did not recall %1: it stayed on channel %2").arg(memory).arg(reported);
}

QString TransferMessages::reportsLag(const QString &memory)
{
    return tr("VFO A did not show the frequency set before the recall of %1: the radio ignored "
              "the setting or its reports lag behind, so its answers could be older than the "
              "recall")
        .arg(memory);
}

QString TransferMessages::recallLeftVfo(const QString &memory)
{
    return tr("The radio did not recall %1: VFO A still held the frequency set before the recall")
        .arg(memory);
}

QString TransferMessages::wrongBand(const QString &onBand, const QString &askedBand, bool write)
{
    return write ? tr("The radio stayed on %1 when asked for %2; nothing was stored into %1")
                       .arg(onBand, askedBand)
                 : tr("The radio stayed on %1 when asked for %2; nothing was read from %1")
                       .arg(onBand, askedBand);
}

QString TransferMessages::linkLost()
{
    return tr("Radio disconnected during the transfer");
}

QString TransferMessages::checksFailed(const QStringList &memories)
{
    const QString names = memories.join(QStringLiteral(", "));
    if (memories.size() == 1)
        return tr("Every memory was sent, but %1 read back differently even after a second "
                  "write; it is marked in the table. Check the radio (a menu open, a memory "
                  "locked) and write it again.")
            .arg(names);
    return tr("Every memory was sent, but %1 read back differently even after a second write; "
              "they are marked in the table. Check the radio (a menu open, a memory locked) and "
              "write them again.")
        .arg(names);
}

QString TransferMessages::before(const QString &memory)
{
    return tr(" before %1").arg(memory);
}

QString TransferMessages::at(const QString &memory)
{
    return tr(" at %1").arg(memory);
}

QString TransferMessages::readInto(const QString &memories)
{
    return tr("Read: %1").arg(memories);
}

QString TransferMessages::readIntoBackup(const QString &memories)
{
    return tr("Read into the backup: %1").arg(memories);
}

QString TransferMessages::storedChecked(const QString &memories)
{
    return tr("Stored and checked: %1").arg(memories);
}

QString TransferMessages::storedNotChecked(const QString &memories)
{
    return tr("Stored, not checked: %1").arg(memories);
}

QString TransferMessages::readBackDifferently(const QString &memories)
{
    return tr("Read back differently: %1").arg(memories);
}

QString TransferMessages::nothingStored()
{
    return tr("Nothing was stored");
}

QString TransferMessages::storeCutShort(const QString &memory)
{
    if (memory.isEmpty())
        return tr("A store was begun: the radio may hold anything in that memory");
    return tr("The store of %1 was begun: the radio may hold anything there").arg(memory);
}

QString TransferMessages::notTouched(const QString &memories)
{
    return tr("Not touched: %1").arg(memories);
}

QString TransferMessages::notReadIntoBackup(const QString &memories)
{
    return tr("Not read into the backup: %1").arg(memories);
}

QString TransferMessages::run(const QString &first, const QString &last, bool channels,
                              bool sameBand, int firstChannel, int lastChannel, int lastSlot)
{
    if (first == last)
        return first;
    if (channels)
        return tr("channels %1\u2013%2")
            .arg(firstChannel, 2, 10, QLatin1Char('0'))
            .arg(lastChannel, 2, 10, QLatin1Char('0'));
    if (sameBand)
        return tr("%1\u2013M%2").arg(first).arg(lastSlot + 1);
    return tr("%1 to %2").arg(first, last);
}

QString TransferMessages::list(const QStringList &parts)
{
    if (parts.size() <= 1)
        return parts.value(0);
    return tr("%1 and %2")
        .arg(parts.mid(0, parts.size() - 1).join(QStringLiteral(", ")), parts.last());
}

QString TransferMessages::runs(const QStringList &parts)
{
    return parts.join(tr(", "));
}

QString TransferMessages::withChannel(const QString &memory, const QString &channel)
{
    return tr("%1 (%2)").arg(memory, channel);
}

QString TransferMessages::busyAdvice()
{
    return tr("Close any menu on the radio and stop transmitting, then try again.");
}

QString TransferMessages::silentAdvice()
{
    return tr("Check that the radio is on and its cable is in, then try again.");
}

QString TransferMessages::stoppedAnsweringAdvice()
{
    return tr("The radio answered earlier in this transfer, so it is on and cabled: close any "
              "menu on it, stop transmitting, then try again.");
}

QString TransferMessages::partlyAnsweredAdvice()
{
    return tr("The radio is there but does not answer every query memdeck needs: check that it "
              "is a K3 or KX3 with current firmware and out of its menus, then try again.");
}

QString TransferMessages::notRecalledAdvice()
{
    return tr("Nothing was read from that channel or compared with it. Close any menu on the "
              "radio, then try again.");
}

QString TransferMessages::wrongBandAdvice(const QString &band)
{
    return tr("Select %1 on the radio (or check that it takes band commands), then try again.")
        .arg(band);
}

QString TransferMessages::plugInAgainAdvice()
{
    return tr("Plug the radio in again, then start the transfer again.");
}

QString TransferMessages::mayBeEmptyAdvice(const QString &memory)
{
    QString text =
        tr("%1 may now be empty in the radio: write it again once the radio is back.").arg(memory);
    if (!text.isEmpty())
        text[0] = text[0].toUpper();
    return text;
}

QString TransferMessages::writingAgain(const QString &memory)
{
    return tr("Writing %1 again").arg(memory);
}

QString TransferMessages::noRadio(const LinkStatus &s)
{
    // A name typed or stored may be of any length; the message stays a line.
    const QString port = MessageQuote::head(s.portName.isEmpty() ? s.devicePath : s.portName);
    switch (s.problem) {
    case LinkStatus::Problem::None:
    case LinkStatus::Problem::NotConfigured:
        break;
    case LinkStatus::Problem::NotPresent:
        return tr("No radio connected: the port %1 is not present. Plug in the radio's cable, or "
                  "choose its port in Preferences")
            .arg(port);
    case LinkStatus::Problem::Busy:
        if (!s.holder.isEmpty())
            return tr("No radio connected: the port %1 is busy, %2 holds it. Close that program, "
                      "or share the radio with it through Hamlib's rigctld "
                      "(rigctld://localhost:4532 in Preferences)")
                .arg(port, s.holder);
        return tr("No radio connected: the port %1 is busy, another program holds it. Close that "
                  "program; memdeck opens the port once it is free. Or share the radio with it "
                  "through Hamlib's rigctld (rigctld://localhost:4532 in Preferences)")
            .arg(port);
    case LinkStatus::Problem::PermissionDenied:
        return tr("No radio connected: you may not open %1. Add yourself to the group \"%2\" and "
                  "log in again")
            .arg(port, s.ownerGroup.isEmpty() ? QStringLiteral("dialout") : s.ownerGroup);
    case LinkStatus::Problem::OpenFailed:
        return tr("No radio connected: %1 could not be opened (%2). Check the cable and the port "
                  "in Preferences")
            .arg(port, s.detail);
    case LinkStatus::Problem::Removed:
        return tr("No radio connected: the port %1 was removed. Plug the radio in again").arg(port);
    case LinkStatus::Problem::Garbage:
        return tr("No radio connected: memdeck closed the port %1, %2. Check the port in "
                  "Preferences")
            .arg(port, s.detail);
    }
    return tr("No radio connected: choose the serial port in Preferences");
}

QString TransferMessages::sentence(const QString &text)
{
    if (text.isEmpty() || text.endsWith(u'.'))
        return text;
    return text + u'.';
}
