// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QByteArray>
#include <QList>
#include <QObject>
#include <QString>
#include <memory>

class Clock;
class SerialPortFacility;

// Looks for the radio: opens each given port in turn at each of the
// radio's RS232 speeds, with RTS and DTR dropped as the link drops them,
// sends the no-operation ";" and then the identification and option
// queries, and reports the first port and speed that answer with the
// radio's identification, with the model its option report names. Runs on
// the clock, so the event loop runs freely meanwhile. The ports must not be
// held by the link while it looks.
//
// When a rigctld address is set, that rigctld is asked first, the same
// queries through it: a logger's rigctld holding the radio's port is the
// usual station, and its port would only be busy.
class RadioFinder : public QObject
{
    Q_OBJECT
public:
    struct Port
    {
        QString name;       // what Preferences shows and stores
        QString devicePath; // what is opened
    };
    struct Found
    {
        QString portName;
        qint32 baudRate = 0; // 0: through rigctld
        QString model;       // "K3", "KX3", "KX2"
    };

    // The speeds the radio offers (CONFIG:RS232), the link's default first.
    static QList<qint32> baudRates();
    // The model an option report names: "KX3", "KX2", else "K3".
    static QString modelOfOptionReport(const QString &reply);

    // Takes ownership of `facility`, the finder's own.
    RadioFinder(SerialPortFacility *facility, Clock &clock, QObject *parent = nullptr);
    ~RadioFinder() override;

    // "rigctld://localhost:4532" in the program; empty (the default): none.
    void setRigctldAddress(const QString &address) { m_rigctldAddress = address; }
    QString rigctldAddress() const { return m_rigctldAddress; }
    // How long the rigctld asked first is given, connection included.
    static constexpr double RigctldWait = 1.5;

    void start(const QList<Port> &ports);
    // Stops looking and closes the port; nothing more is reported.
    void cancel();
    bool isRunning() const { return m_running; }

    // Seconds one speed is given to answer.
    static constexpr double AnswerWait = 0.8;

signals:
    // Before each try; `done` tries made of `total`.
    void trying(const QString &portName, qint32 baudRate, int done, int total);
    void found(const RadioFinder::Found &found);
    // Nothing answered. `problems` says which ports could not be opened and why;
    // otherAnswers() what answered, but not as the radio.
    void notFound(const QStringList &problems);

public:
    // Something that answered in the radio's own form (replies ended by
    // ";") but not with the radio's identification: a device of another
    // make, or a radio in a state that refuses "ID;".
    struct OtherAnswer
    {
        QString portName;
        qint32 baudRate = 0;
        QStringList replies; // the first few, as they came
    };
    // Those of the last search, one per port (its first speed that spoke).
    QList<OtherAnswer> otherAnswers() const { return m_otherAnswers; }

private:
    void tryNext();
    void tryRigctld();
    void endRigctldTry();
    void received(const QByteArray &chunk);
    void endTry();
    void finish();
    void cancelTimer();

    std::unique_ptr<SerialPortFacility> m_facility;
    std::unique_ptr<SerialPortFacility> m_rigctld; // while it is asked
    QString m_rigctldAddress;
    Clock &m_clock;
    QList<Port> m_ports;
    QList<qint32> m_bauds;
    int m_portIndex = 0;
    int m_baudIndex = 0;
    int m_done = 0;
    bool m_running = false;
    int m_timer = -1;
    QByteArray m_input;
    bool m_identified = false;
    QString m_model;
    bool m_optionReported = false;
    QStringList m_problems;
    QStringList m_replies; // of this try, in the radio's form
    QList<OtherAnswer> m_otherAnswers;
};
Q_DECLARE_METATYPE(RadioFinder::Found)
