// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QByteArray>
#include <QDeadlineTimer>
#include <QElapsedTimer>
#include <QList>
#include <QObject>
#include <QString>
#include <QStringList>

#include <random>
#include <termios.h>

class QSocketNotifier;
class QTcpServer;
class QTcpSocket;
class QTimer;

// A K3 or KX3 at the far end of a pseudo-terminal, for tests that go
// through the real serial port. Runs on the thread that creates it, off the
// event loop, so it answers only while that thread pumps events (for
// example inside a pumped wait).
//
// Answers the queries FA FB MD MD$ DT FT FR DB OM ID BN MC AI K3 with the
// radio's reply forms, takes the setting commands FAn FBn MDn MD$n DTn FT1
// FT0 FR0 BNnn MCnnn AIn K3n, and emulates the key codes that store memories:
//   K3:  SWT15 (V>M) then SWT21/31/35/39 stores the VFOs into M1..M4 of the
//        current band; SWT15 SWT53 SWT37 erases the recalled channel;
//        SWT15 SWT15 stores the VFOs into the recalled channel.
//   KX3: SWH41 (STORE) then SWT19/27/20/28 for M1..M4; SWH41 SWT35 SWT08
//        erases the recalled channel; SWH41 SWH41 stores into it.
// Answers what Hamlib's K3 driver asks when rigctld opens the radio (K2,
// K2n, RVx, BW, FW, PS, IF). Anything else gets "?;". Commands are taken in any case, answered in
// upper case.
//
// It can serve a TCP port on the loopback interface as well, as a radio
// behind ser2net in raw mode: one client at a time, whose commands are
// handled like the pseudo-terminal's and answered to it.
class SimulatedRadio : public QObject
{
    Q_OBJECT
public:
    enum class Model
    {
        K3,
        KX3
    };

    // Radio mode codes: 1 LSB, 2 USB, 3 CW, 4 FM, 5 AM, 6 DATA, 7 CW-REV,
    // 9 DATA-REV; data sub-mode 0..3 (DT).
    struct VfoState
    {
        qint64 frequencyA = 14060000; // Hz
        qint64 frequencyB = 14060000;
        int modeA = 3;
        int modeB = 3;
        int dataSubMode = 0;
        bool split = false;
        bool operator==(const VfoState &o) const;
        bool operator!=(const VfoState &o) const { return !(*this == o); }
        static VfoState of(qint64 a, qint64 b, int modeA, int modeB, bool split = false,
                           int dataSubMode = 0)
        {
            VfoState v;
            v.frequencyA = a;
            v.frequencyB = b;
            v.modeA = modeA;
            v.modeB = modeB;
            v.split = split;
            v.dataSubMode = dataSubMode;
            return v;
        }
    };

    struct Channel
    {
        bool empty = true;
        VfoState vfos;
        static Channel stored(const VfoState &v) { return {false, v}; }
        bool operator==(const Channel &o) const
        {
            return empty == o.empty && (empty || vfos == o.vfos);
        }
    };

    static constexpr int ChannelCount = 144; // 0..99 general, 100..143 quick
    static constexpr int BandCount = 11;
    static int quickChannel(int band, int slot) { return 100 + 4 * band + slot; }

    explicit SimulatedRadio(Model model = Model::K3, QObject *parent = nullptr);
    ~SimulatedRadio() override;

    // False when no pseudo-terminal could be made.
    bool isValid() const { return m_master >= 0; }
    // The slave side, e.g. "/dev/pts/7"; what the link opens.
    QString devicePath() const { return m_devicePath; }

    // Serves 127.0.0.1 at a free port (or `port`); false when it cannot.
    bool listen(quint16 port = 0);
    // "127.0.0.1:<port>", what the link is given.
    QString address() const;
    bool hasClient() const { return m_client != nullptr; }
    // Cuts the client off at once, as a network that fails; replies still
    // on their way are lost. Listening goes on.
    void dropClient();

    Model model() const { return m_model; }
    void setModel(Model model) { m_model = model; }
    // The OM reply without "OM" and ";"; by default " AP-S-F-L----" (K3)
    // or " APF---TB--02" (KX3). An empty text restores the default.
    void setOptionReport(const QString &text) { m_optionReport = text; }
    QString optionReport() const;

    Channel channel(int n) const;
    void setChannel(int n, const Channel &channel);
    VfoState vfos() const { return m_vfos; }
    void setVfos(const VfoState &v) { m_vfos = v; }
    int band() const { return m_band; }
    void setBand(int band);
    int recalledChannel() const { return m_recalled; }
    // As the radio does (and by default): recalling a quick memory leaves
    // the channel number "MC;" reports at the last general-purpose channel
    // recalled (000 before any). False: "MC;" names the quick memory too.
    void setQuickRecallsKeepChannelNumber(bool keeps) { m_quickKeepsNumber = keeps; }
    int autoInfo() const { return m_autoInfo; }
    int commandMode() const { return m_commandMode; }

    // Every command taken, with its ";", in order of arrival.
    QStringList commandLog() const { return m_log; }
    void clearCommandLog() { m_log.clear(); }

    // Each reply goes out this long after its command came in: the
    // latency of the link's round trip, over either port.
    void setReplyDelayMs(int ms) { m_replyDelayMs = ms; }
    // Replies held back by that delay and not yet sent.
    bool hasRepliesDue() const { return !m_pending.isEmpty(); }
    // Handling a command takes this long; those behind it wait in the
    // input buffer meanwhile. 0 (the default): at once.
    void setCommandTimeMs(int ms) { m_commandTimeMs = ms; }
    // The input buffer holds this many bytes not yet handled; what
    // arrives beyond that is dropped, as a radio's overflowing buffer
    // loses it. 0 (the default): no bound.
    void setInputBufferBytes(int bytes) { m_inputBufferBytes = bytes; }
    // Bytes dropped so far by a full input buffer.
    qint64 droppedBytes() const { return m_droppedBytes; }
    // A band change (BNnn, or recalling another band's quick memory) takes
    // this long; commands meanwhile get "?;" and are not carried out.
    void setBandChangeMs(int ms) { m_bandChangeMs = ms; }
    // During a band change, commands wait and are handled once it is done,
    // instead of getting "?;".
    void setBandChangeHoldsCommands(bool holds) { m_bandChangeHolds = holds; }
    // A key code takes effect this long after it came in; the commands
    // behind it wait for it, as the radio handles them in order.
    void setKeyDelayMs(int ms) { m_keyDelayMs = ms; }
    // A key code takes effect this long after it came in, while the
    // commands behind it are handled at once: a check right after a store
    // may still read what the memory held before.
    void setKeyEffectDelayMs(int ms) { m_keyEffectDelayMs = ms; }
    // Takes recalls ("MCnnn;") without recalling; "MC;" still answers.
    void setIgnoresRecalls(bool ignores) { m_ignoresRecalls = ignores; }
    // Answers recalls with "?;" and does not recall; "MC;" still answers.
    void setRefusesRecalls(bool refuses) { m_refusesRecalls = refuses; }
    // These queries (e.g. "DB") get no answer at all; the others do.
    void setUnanswered(const QStringList &queries) { m_unanswered = queries; }
    // Takes store keys (and every other key) without doing anything.
    void setIgnoresKeys(bool ignores) { m_ignoresKeys = ignores; }
    // Takes band commands without changing band (a recall of another
    // band's quick memory still changes it); "BN;" still answers.
    void setIgnoresBandCommands(bool ignores) { m_ignoresBand = ignores; }
    // Band changes made so far.
    int bandChanges() const { return m_bandChanges; }
    // Takes commands but answers nothing.
    void setSilent(bool silent) { m_silent = silent; }
    // The radio's RS232 speed: at any other line speed it hears and sends
    // noise. 0 (the default): whatever the line is set to.
    void setLineSpeed(int baud) { m_lineSpeed = baud; }
    // Busy: commands starting with any of these letters (after upper-casing;
    // "" for every command, key presses included) are not carried out and
    // get "?;" instead, as a radio in a menu or transmitting answers.
    void setRefused(const QStringList &prefixes) { m_refused = prefixes; }
    // Line noise: these bytes go out in a write of their own before every
    // reply. Empty for none.
    void setNoise(const QByteArray &bytes) { m_noise = bytes; }
    // Each reply goes out in two writes, the second a few milliseconds
    // after the first, so the open end reads it in pieces.
    void setSplitReplies(bool split) { m_splitReplies = split; }
    // Sends bytes as they stand, e.g. unsolicited reports or garbage.
    void sendRaw(const QByteArray &bytes);
    // How the open end learns that the device is gone.
    enum class Unplug
    {
        PseudoTerminal, // read errors over and over, port stays open
        UsbAdapter,     // one ResourceError
    };
    // Pulls the cable: closes the pseudo-terminal, so the open end sees its
    // device vanish.
    void unplug(Unplug how = Unplug::PseudoTerminal);
    bool isPlugged() const { return m_master >= 0; }

    // The line settings the open end left on the device.
    termios lineSettings() const;
    // The line's baud rate as a number, 0 when unknown.
    int lineBaudRate() const;

    // Faults of a busy line, each on its own; all off by default.
    // A radio busy now and then: each query, recall ("MCnnn;") and band
    // command gets "?;" instead, not carried out, with this chance, drawn
    // from `seed`.
    void setBusyRate(double rate, quint32 seed);
    // Every `n`th recall does nothing, though "MC;" then names the channel.
    void setRecallNoOpEvery(int n) { m_recallNoOpEvery = n; }
    // Queries report the VFOs as they were this long ago.
    void setReportLagMs(int ms) { m_reportLagMs = ms; }
    // Every `n`th reply goes out `ms` later than it would, overtaken by the
    // replies behind it.
    void setLateReplyEvery(int n, int ms);
    // Each reply is delayed by up to this much more, drawn from `seed`;
    // replies keep their order.
    void setReplyJitterMs(int ms, quint32 seed);
    // "FA<hertz>;" is taken but changes nothing, as from a radio too busy
    // to carry out settings.
    void setVfoASetsIgnored(bool ignored) { m_vfoASetsIgnored = ignored; }
    // The next store meant for general-purpose channel `n` lands in the
    // channel before it, as a recall that did not take would leave it.
    void setStoreSlipOnce(int n) { m_slipAt = n; }
    // "?;" answers given by the busy fault so far.
    int busyAnswers() const { return m_busyAnswers; }

signals:
    void commandReceived(const QString &command);

private:
    void readMaster();
    void receive(const QByteArray &bytes);
    void handleInput();
    qsizetype heldBytes() const;
    void acceptClient();
    void take(const QByteArray &command);
    void takeDeferred();
    void handle(const QByteArray &command);
    void reply(const QByteArray &text);
    void flushDue();
    bool handleKey(const QByteArray &command);
    bool answerHamlibOpening(const QByteArray &command);
    void storeInto(int channel);
    void changeBand(int band);
    void touchVfos() { m_notSetShown = false; }
    // The faults above; true when the command has been dealt with.
    bool handledByFault(const QByteArray &command);
    int replyJitterMs();
    bool sentLate(const QByteArray &bytes);

    enum class KeyState
    {
        Idle,
        Armed,      // store key taken, waiting for a slot or a second store
        AfterClear, // channel erased, waiting for the closing key
    };

    Model m_model;
    int m_master = -1;
    int m_slave = -1;
    QString m_devicePath;
    QSocketNotifier *m_notifier = nullptr;
    QTimer *m_replyTimer = nullptr;
    QByteArray m_input;
    QTcpServer *m_server = nullptr;
    QTcpSocket *m_client = nullptr;
    quint16 m_port = 0;
    int m_commandTimeMs = 0;
    int m_inputBufferBytes = 0;
    qint64 m_droppedBytes = 0;
    QTimer *m_commandTimer = nullptr;
    struct Pending
    {
        QDeadlineTimer due;
        QByteArray bytes;
    };
    QList<Pending> m_pending;

    QString m_optionReport;
    Channel m_channels[ChannelCount];
    VfoState m_vfos;
    VfoState m_bandVfos[BandCount];
    int m_band = 5;
    int m_recalled = -1;
    int m_channelNumber = 0; // what "MC;" reports
    bool m_quickKeepsNumber = true;
    int m_autoInfo = 0;
    int m_commandMode = 0;
    int m_k2Mode = 0; // Hamlib's K3 driver sets "K22;"
    bool m_notSetShown = false;
    KeyState m_keyState = KeyState::Idle;

    QStringList m_log;
    int m_replyDelayMs = 0;
    int m_bandChangeMs = 0;
    int m_keyDelayMs = 0;
    bool m_ignoresKeys = false;
    int m_keyEffectDelayMs = 0;
    bool m_ignoresRecalls = false;
    bool m_refusesRecalls = false;
    QStringList m_unanswered;
    bool m_ignoresBand = false;
    int m_bandChanges = 0;
    QDeadlineTimer m_bandBusyUntil;
    // Commands waiting behind a key code still being handled.
    bool m_keyPending = false;
    bool m_bandChangeHolds = false;
    bool m_bandHoldPending = false;
    QList<QByteArray> m_deferred;
    bool m_silent = false;
    int m_lineSpeed = 0;
    QStringList m_refused;
    QByteArray m_noise;
    bool m_splitReplies = false;

    // Faults of a busy line.
    std::mt19937 m_busyRng;
    double m_busyRate = 0;
    int m_busyAnswers = 0;
    int m_recallNoOpEvery = 0;
    int m_recalls = 0;
    int m_reportLagMs = 0;
    struct PastState
    {
        qint64 until; // ms on m_clock
        VfoState vfos;
        bool notSetShown;
    };
    QList<PastState> m_past;
    QElapsedTimer m_faultClock;
    bool m_lagging = false;
    int m_lateEvery = 0;
    int m_lateMs = 0;
    int m_replies = 0;
    std::mt19937 m_jitterRng;
    int m_jitterMs = 0;
    int m_slipAt = -1;
    bool m_vfoASetsIgnored = false;
    int slippedStore(int channel);
};
