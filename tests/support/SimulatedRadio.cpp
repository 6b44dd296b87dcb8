// SPDX-License-Identifier: GPL-3.0-or-later
#include "SimulatedRadio.h"

#include <QHostAddress>
#include <QSocketNotifier>
#include <QTcpServer>
#include <QTcpSocket>
#include <QTimer>

#include <cerrno>
#include <fcntl.h>
#include <pty.h>
#include <unistd.h>

namespace {

const qint64 bandFrequencies[SimulatedRadio::BandCount] = {1830000,  3550000,  5357000,  7030000,
                                                           10120000, 14060000, 18086000, 21060000,
                                                           24906000, 28060000, 50100000};

// Every mode code the radio knows.
bool isModeCode(qint64 n)
{
    return n >= 1 && n <= 9 && n != 8;
}

// The digits after a command's letters, or -1 when there are none or
// something else follows.
qint64 argument(const QByteArray &command, qsizetype letters)
{
    const QByteArray digits = command.mid(letters);
    if (digits.isEmpty())
        return -1;
    bool ok = false;
    const qint64 n = digits.toLongLong(&ok);
    return ok && n >= 0 ? n : -1;
}

QByteArray number(qint64 n, int width)
{
    return QByteArray::number(n).rightJustified(width, '0');
}

} // namespace

bool SimulatedRadio::VfoState::operator==(const VfoState &o) const
{
    return frequencyA == o.frequencyA && frequencyB == o.frequencyB && modeA == o.modeA &&
           modeB == o.modeB && dataSubMode == o.dataSubMode && split == o.split;
}

SimulatedRadio::SimulatedRadio(Model model, QObject *parent) : QObject(parent), m_model(model)
{
    for (int b = 0; b < BandCount; ++b) {
        m_bandVfos[b].frequencyA = bandFrequencies[b];
        m_bandVfos[b].frequencyB = bandFrequencies[b];
    }
    m_vfos = m_bandVfos[m_band];

    char name[256] = {};
    if (::openpty(&m_master, &m_slave, name, nullptr, nullptr) != 0) {
        m_master = m_slave = -1;
        return;
    }
    m_devicePath = QString::fromLocal8Bit(name);
    // Raw both ways until the link sets its own line settings. The slave
    // stays open here so the pty lives on while the link closes and reopens.
    termios tio;
    if (::tcgetattr(m_slave, &tio) == 0) {
        ::cfmakeraw(&tio);
        ::tcsetattr(m_slave, TCSANOW, &tio);
    }
    ::fcntl(m_master, F_SETFL, ::fcntl(m_master, F_GETFL) | O_NONBLOCK);

    m_notifier = new QSocketNotifier(m_master, QSocketNotifier::Read, this);
    connect(m_notifier, &QSocketNotifier::activated, this, &SimulatedRadio::readMaster);
    m_replyTimer = new QTimer(this);
    m_replyTimer->setSingleShot(true);
    m_replyTimer->setTimerType(Qt::PreciseTimer);
    connect(m_replyTimer, &QTimer::timeout, this, &SimulatedRadio::flushDue);
    m_commandTimer = new QTimer(this);
    m_commandTimer->setSingleShot(true);
    m_commandTimer->setTimerType(Qt::PreciseTimer);
    connect(m_commandTimer, &QTimer::timeout, this, &SimulatedRadio::handleInput);
}

bool SimulatedRadio::listen(quint16 port)
{
    if (!m_server) {
        m_server = new QTcpServer(this);
        connect(m_server, &QTcpServer::newConnection, this, &SimulatedRadio::acceptClient);
    }
    if (!m_server->listen(QHostAddress::LocalHost, port))
        return false;
    m_port = m_server->serverPort();
    return true;
}

QString SimulatedRadio::address() const
{
    return QStringLiteral("127.0.0.1:%1").arg(m_port);
}

void SimulatedRadio::acceptClient()
{
    while (QTcpSocket *socket = m_server->nextPendingConnection()) {
        if (m_client) {
            // One client at a time, as ser2net serves a port.
            socket->abort();
            socket->deleteLater();
            continue;
        }
        m_client = socket;
        m_client->setSocketOption(QAbstractSocket::LowDelayOption, 1);
        // A new connection starts a new stream, without what the last left.
        m_input.clear();
        connect(m_client, &QTcpSocket::readyRead, this, [this] { receive(m_client->readAll()); });
        connect(m_client, &QTcpSocket::disconnected, this,
                [this] { QTimer::singleShot(0, this, [this] { dropClient(); }); });
    }
}

void SimulatedRadio::dropClient()
{
    if (!m_client)
        return;
    m_client->disconnect(this);
    m_client->abort();
    m_client->deleteLater();
    m_client = nullptr;
    m_pending.clear();
    m_input.clear();
}

SimulatedRadio::~SimulatedRadio()
{
    const int saved = errno;
    unplug();
    errno = saved;
}

QString SimulatedRadio::optionReport() const
{
    if (!m_optionReport.isEmpty())
        return m_optionReport;
    return m_model == Model::KX3 ? QStringLiteral(" APF---TB--02")
                                 : QStringLiteral(" AP-S-F-L----");
}

SimulatedRadio::Channel SimulatedRadio::channel(int n) const
{
    return n >= 0 && n < ChannelCount ? m_channels[n] : Channel();
}

void SimulatedRadio::setChannel(int n, const Channel &channel)
{
    if (n >= 0 && n < ChannelCount)
        m_channels[n] = channel;
}

void SimulatedRadio::setBand(int band)
{
    if (band >= 0 && band < BandCount)
        m_band = band;
}

void SimulatedRadio::sendRaw(const QByteArray &bytes)
{
    // To the network client while there is one, else to the pseudo-terminal.
    if (m_client) {
        m_client->write(bytes);
        m_client->flush();
    } else if (m_master >= 0) {
        (void)::write(m_master, bytes.constData(), size_t(bytes.size()));
    }
}

void SimulatedRadio::unplug(Unplug how)
{
    delete m_notifier;
    m_notifier = nullptr;
    m_pending.clear();
    if (m_replyTimer)
        m_replyTimer->stop();
    if (m_slave >= 0)
        ::close(m_slave);
    if (m_master >= 0)
        ::close(m_master);
    m_master = m_slave = -1;
    // QSerialPort reads end-of-file from the hung-up slave and reports
    // whatever errno is left over. With the radio in another process that
    // is the ENOTTY of the port's own RTS/DTR ioctls, which gives the
    // endless ReadError; EAGAIN makes it a single ResourceError, as an
    // unplugged USB adapter gives.
    errno = how == Unplug::PseudoTerminal ? ENOTTY : EAGAIN;
}

termios SimulatedRadio::lineSettings() const
{
    termios tio = {};
    if (m_slave >= 0)
        ::tcgetattr(m_slave, &tio);
    return tio;
}

int SimulatedRadio::lineBaudRate() const
{
    const termios tio = lineSettings();
    switch (::cfgetospeed(&tio)) {
    case B4800:
        return 4800;
    case B9600:
        return 9600;
    case B19200:
        return 19200;
    case B38400:
        return 38400;
    case B57600:
        return 57600;
    case B115200:
        return 115200;
    default:
        return 0;
    }
}

void SimulatedRadio::readMaster()
{
    QByteArray bytes;
    char buffer[4096];
    for (;;) {
        const ssize_t n = ::read(m_master, buffer, sizeof buffer);
        if (n <= 0)
            break;
        bytes.append(buffer, n);
    }
    // At another speed than its own the radio hears noise, and what it
    // sends back is noise too.
    if (m_lineSpeed > 0 && lineBaudRate() != m_lineSpeed) {
        if (bytes.contains(';'))
            sendRaw(QByteArray("\xf8\x80\x1e;\xfe", 5));
        m_input.clear();
        return;
    }
    receive(bytes);
}

qsizetype SimulatedRadio::heldBytes() const
{
    qsizetype n = m_input.size();
    for (const QByteArray &c : m_deferred)
        n += c.size() + 1;
    return n;
}

void SimulatedRadio::receive(const QByteArray &bytes)
{
    QByteArray taken = bytes;
    if (m_inputBufferBytes > 0) {
        const qsizetype room = std::max<qsizetype>(m_inputBufferBytes - heldBytes(), 0);
        if (taken.size() > room) {
            m_droppedBytes += taken.size() - room;
            taken.truncate(room);
        }
    }
    m_input.append(taken);
    if (!m_commandTimer->isActive())
        handleInput();
}

void SimulatedRadio::handleInput()
{
    qsizetype sep;
    while ((sep = m_input.indexOf(';')) >= 0) {
        const QByteArray command = m_input.left(sep);
        m_input.remove(0, sep + 1);
        m_log.append(QString::fromLatin1(command) + u';');
        emit commandReceived(m_log.constLast());
        take(command.toUpper());
        if (m_commandTimeMs > 0) {
            // The next waits in the buffer until this one is handled.
            m_commandTimer->start(m_commandTimeMs);
            return;
        }
    }
}

void SimulatedRadio::take(const QByteArray &command)
{
    if (m_keyPending || m_bandHoldPending) {
        m_deferred.append(command);
        return;
    }
    const bool key = command.startsWith("SWT") || command.startsWith("SWH");
    if (key && m_keyEffectDelayMs > 0 && m_bandBusyUntil.hasExpired()) {
        QTimer::singleShot(m_keyEffectDelayMs, Qt::PreciseTimer, this,
                           [this, command] { handle(command); });
        return;
    }
    if (key && m_keyDelayMs > 0 && m_bandBusyUntil.hasExpired()) {
        m_keyPending = true;
        QTimer::singleShot(m_keyDelayMs, Qt::PreciseTimer, this, [this, command] {
            m_keyPending = false;
            handle(command);
            takeDeferred();
        });
        return;
    }
    handle(command);
}

void SimulatedRadio::takeDeferred()
{
    while (!m_deferred.isEmpty() && !m_keyPending && !m_bandHoldPending)
        take(m_deferred.takeFirst());
}

void SimulatedRadio::reply(const QByteArray &text)
{
    if (m_silent || (m_master < 0 && !m_client))
        return;
    if (sentLate(text + ';'))
        return;
    const QDeadlineTimer due(m_replyDelayMs + replyJitterMs(), Qt::PreciseTimer);
    if (!m_noise.isEmpty())
        m_pending.append({due, m_noise});
    const QByteArray bytes = text + ';';
    if (m_splitReplies && bytes.size() > 1) {
        const qsizetype half = bytes.size() / 2;
        m_pending.append({due, bytes.left(half)});
        // Later than the first half, and never earlier than what follows it
        // in the queue would be, so the order of bytes is kept.
        m_pending.append({QDeadlineTimer(m_replyDelayMs + 3, Qt::PreciseTimer), bytes.mid(half)});
    } else {
        m_pending.append({due, bytes});
    }
    flushDue();
}

void SimulatedRadio::flushDue()
{
    while (!m_pending.isEmpty() && m_pending.constFirst().due.hasExpired()) {
        sendRaw(m_pending.constFirst().bytes);
        m_pending.removeFirst();
    }
    if (!m_pending.isEmpty() && !m_replyTimer->isActive())
        m_replyTimer->start(int(m_pending.constFirst().due.remainingTime()));
}

void SimulatedRadio::handle(const QByteArray &command)
{
    if (handledByFault(command))
        return;
    // Changing band: busy until done.
    if (!m_bandBusyUntil.hasExpired()) {
        reply("?");
        return;
    }
    for (const QString &prefix : std::as_const(m_refused)) {
        if (command.startsWith(prefix.toLatin1())) {
            reply("?");
            return;
        }
    }
    for (const QString &query : std::as_const(m_unanswered)) {
        if (command == query.toLatin1())
            return;
    }
    if (command.startsWith("SWT") || command.startsWith("SWH")) {
        // Key presses have no reply, taken or not.
        handleKey(command);
        return;
    }
    auto is = [&command](const char *letters) { return command.startsWith(letters); };

    if (is("FA") || is("FB")) {
        qint64 &f = command.at(1) == 'A' ? m_vfos.frequencyA : m_vfos.frequencyB;
        if (command.size() == 2) {
            reply(command + number(f, 11));
            return;
        }
        const qint64 n = argument(command, 2);
        if (n >= 0) {
            f = n;
            touchVfos();
            return;
        }
    } else if (is("MD$") || is("MD")) {
        const bool b = is("MD$");
        const qsizetype letters = b ? 3 : 2;
        int &mode = b ? m_vfos.modeB : m_vfos.modeA;
        if (command.size() == letters) {
            reply(command + QByteArray::number(mode));
            return;
        }
        const qint64 n = argument(command, letters);
        if (command.size() == letters + 1 && isModeCode(n)) {
            mode = int(n);
            touchVfos();
            return;
        }
    } else if (is("DT")) {
        if (command.size() == 2) {
            reply("DT" + QByteArray::number(m_vfos.dataSubMode));
            return;
        }
        const qint64 n = argument(command, 2);
        if (command.size() == 3 && n >= 0 && n <= 3) {
            m_vfos.dataSubMode = int(n);
            touchVfos();
            return;
        }
    } else if (is("FT") || is("FR")) {
        const bool ft = is("FT");
        if (command.size() == 2) {
            reply(command + (ft ? QByteArray(m_vfos.split ? "1" : "0") : QByteArray("0")));
            return;
        }
        const qint64 n = argument(command, 2);
        if (command.size() == 3 && (n == 0 || n == 1)) {
            // FT1 transmits on VFO B; FR0 receives on A, which ends split.
            if (ft)
                m_vfos.split = n == 1;
            else if (n == 0)
                m_vfos.split = false;
            touchVfos();
            return;
        }
    } else if (command == "DB") {
        if (m_notSetShown) {
            reply("DBNOT SET");
        } else {
            const qint64 f = m_vfos.frequencyB;
            reply("DB" + QByteArray::number(f / 1000000).rightJustified(3, ' ') + '.' +
                  number(f / 1000 % 1000, 3) + '.' + number(f / 10 % 100, 2));
        }
        return;
    } else if (command == "OM") {
        reply("OM" + optionReport().toLatin1());
        return;
    } else if (command == "ID") {
        reply("ID017");
        return;
    } else if (is("BN")) {
        if (command.size() == 2) {
            reply("BN" + number(m_band, 2));
            return;
        }
        const qint64 n = argument(command, 2);
        if (command.size() == 4 && n >= 0 && n < BandCount) {
            if (!m_ignoresBand)
                changeBand(int(n));
            return;
        }
    } else if (is("MC")) {
        if (command.size() == 2) {
            reply("MC" + number(m_channelNumber, 3));
            return;
        }
        const qint64 n = argument(command, 2);
        if (command.size() == 5 && n >= 0 && n < ChannelCount && m_refusesRecalls) {
            reply("?");
            return;
        }
        if (command.size() == 5 && n >= 0 && n < ChannelCount && m_ignoresRecalls)
            return;
        if (command.size() == 5 && n >= 0 && n < ChannelCount) {
            m_recalled = int(n);
            if (n < 100 || !m_quickKeepsNumber)
                m_channelNumber = int(n);
            if (n >= 100)
                changeBand(int(n - 100) / 4);
            const Channel &c = m_channels[n];
            if (c.empty) {
                // The radio keeps its VFOs and shows the channel as unset.
                m_notSetShown = true;
            } else {
                m_vfos = c.vfos;
                m_notSetShown = false;
            }
            m_keyState = KeyState::Idle;
            return;
        }
        // An invalid number is ignored without a word.
        if (n >= 0)
            return;
    } else if (is("AI") || is("K3")) {
        int &value = is("AI") ? m_autoInfo : m_commandMode;
        if (command.size() == 2) {
            reply(command + QByteArray::number(value));
            return;
        }
        const qint64 n = argument(command, 2);
        if (command.size() == 3 && n >= 0 && n <= (is("AI") ? 2 : 1)) {
            value = int(n);
            return;
        }
    }
    if (answerHamlibOpening(command))
        return;
    reply("?");
}

// What Hamlib's K3 driver asks and sets when rigctld opens the radio, and
// the "IF;" its frequency queries use: enough for rigctld to come up and a
// logger to poll through it.
bool SimulatedRadio::answerHamlibOpening(const QByteArray &command)
{
    if (command == "K2") {
        reply("K2" + QByteArray::number(m_k2Mode));
        return true;
    }
    if (command.startsWith("K2") && command.size() == 3 && command.at(2) >= '0' &&
        command.at(2) <= '3') {
        m_k2Mode = command.at(2) - '0';
        return true;
    }
    if (command == "RVM" || command == "RVD" || command == "RVA" || command == "RVR" ||
        command == "RVF") {
        reply(command + "05.67");
        return true;
    }
    if (command == "BW") {
        reply("BW0270");
        return true;
    }
    if (command == "FW") {
        reply("FW00002700");
        return true;
    }
    if (command == "PS") {
        reply("PS1");
        return true;
    }
    if (command == "IF") {
        // IF[f]*****+yyyyrx*00tmvspbd1*: frequency, RIT/XIT off, receiving,
        // mode, VFO A, no scan, split.
        reply("IF" + number(m_vfos.frequencyA, 11) + "     +000000 000" +
              QByteArray::number(m_vfos.modeA) + "00" + (m_vfos.split ? "1" : "0") + "001 ");
        return true;
    }
    return false;
}

bool SimulatedRadio::handleKey(const QByteArray &command)
{
    if (m_ignoresKeys)
        return false;
    const bool kx3 = m_model == Model::KX3;
    const QByteArray storeKey = kx3 ? "SWH41" : "SWT15";
    const QByteArray clearKey = kx3 ? "SWT35" : "SWT53";
    const QList<QByteArray> slotKeys = kx3 ? QList<QByteArray>{"SWT19", "SWT27", "SWT20", "SWT28"}
                                           : QList<QByteArray>{"SWT21", "SWT31", "SWT35", "SWT39"};

    switch (m_keyState) {
    case KeyState::Idle:
        if (command == storeKey) {
            m_keyState = KeyState::Armed;
            return true;
        }
        return false;
    case KeyState::Armed: {
        m_keyState = KeyState::Idle;
        const qsizetype slot = slotKeys.indexOf(command);
        if (slot >= 0) {
            storeInto(quickChannel(m_band, int(slot)));
            return true;
        }
        if (command == storeKey) {
            storeInto(m_recalled);
            return true;
        }
        if (command == clearKey) {
            if (m_recalled >= 0)
                m_channels[m_recalled] = Channel();
            m_keyState = KeyState::AfterClear;
            return true;
        }
        return false;
    }
    case KeyState::AfterClear:
        m_keyState = KeyState::Idle;
        return command == (kx3 ? QByteArray("SWT08") : QByteArray("SWT37")) ||
               (kx3 && command == "SWH08");
    }
    return false;
}

void SimulatedRadio::storeInto(int channel)
{
    if (channel < 0 || channel >= ChannelCount)
        return;
    channel = slippedStore(channel);
    m_channels[channel] = Channel::stored(m_vfos);
    m_notSetShown = false;
}

void SimulatedRadio::changeBand(int band)
{
    if (band == m_band)
        return;
    ++m_bandChanges;
    if (m_bandChangeMs > 0 && m_bandChangeHolds) {
        m_bandHoldPending = true;
        QTimer::singleShot(m_bandChangeMs, Qt::PreciseTimer, this, [this] {
            m_bandHoldPending = false;
            takeDeferred();
        });
    } else if (m_bandChangeMs > 0) {
        m_bandBusyUntil = QDeadlineTimer(m_bandChangeMs, Qt::PreciseTimer);
    }
    m_bandVfos[m_band] = m_vfos;
    m_band = band;
    m_vfos = m_bandVfos[band];
    m_notSetShown = false;
}

// --- Faults of a busy line -------------------------------------------------

namespace {

bool isQueryCommand(const QByteArray &command)
{
    if (command.size() < 2)
        return false;
    for (char c : command) {
        if (!((c >= 'A' && c <= 'Z') || c == '$'))
            return false;
    }
    return true;
}

bool isNumbered(const QByteArray &command, const char *letters, int digits)
{
    if (command.size() != 2 + digits || !command.startsWith(letters))
        return false;
    for (int i = 2; i < command.size(); ++i) {
        if (command.at(i) < '0' || command.at(i) > '9')
            return false;
    }
    return true;
}

} // namespace

void SimulatedRadio::setBusyRate(double rate, quint32 seed)
{
    m_busyRate = rate;
    m_busyRng.seed(seed);
}

void SimulatedRadio::setLateReplyEvery(int n, int ms)
{
    m_lateEvery = n;
    m_lateMs = ms;
}

void SimulatedRadio::setReplyJitterMs(int ms, quint32 seed)
{
    m_jitterMs = ms;
    m_jitterRng.seed(seed);
}

bool SimulatedRadio::handledByFault(const QByteArray &command)
{
    if (m_lagging)
        return false;
    const bool query = isQueryCommand(command);
    const bool recall = isNumbered(command, "MC", 3);
    if (m_vfoASetsIgnored && command.startsWith("FA") && command.size() > 2)
        return true;
    if (m_busyRate > 0 && (query || recall || isNumbered(command, "BN", 2)) &&
        std::uniform_real_distribution<double>(0.0, 1.0)(m_busyRng) < m_busyRate) {
        ++m_busyAnswers;
        reply("?");
        return true;
    }
    if (recall && m_recallNoOpEvery > 0 && ++m_recalls % m_recallNoOpEvery == 0) {
        // Taken, and the number changes, but the VFOs stay as they were.
        const int n = command.mid(2).toInt();
        if (n < 100) {
            m_channelNumber = n;
            m_recalled = n;
            return true;
        }
    }
    if (m_reportLagMs <= 0)
        return false;
    if (!m_faultClock.isValid())
        m_faultClock.start();
    const qint64 now = m_faultClock.elapsed();
    if (!query) {
        // What the VFOs showed until now, for the reports that lag.
        m_past.append({now, m_vfos, m_notSetShown});
        while (m_past.size() > 1 && m_past.at(1).until < now - 10 * m_reportLagMs)
            m_past.removeFirst();
        return false;
    }
    const VfoState current = m_vfos;
    const bool notSet = m_notSetShown;
    for (const PastState &p : std::as_const(m_past)) {
        if (p.until > now - m_reportLagMs) {
            m_vfos = p.vfos;
            m_notSetShown = p.notSetShown;
            break;
        }
    }
    m_lagging = true;
    handle(command);
    m_lagging = false;
    m_vfos = current;
    m_notSetShown = notSet;
    return true;
}

int SimulatedRadio::replyJitterMs()
{
    return m_jitterMs > 0 ? std::uniform_int_distribution<int>(0, m_jitterMs)(m_jitterRng) : 0;
}

bool SimulatedRadio::sentLate(const QByteArray &bytes)
{
    if (m_lateEvery <= 0 || ++m_replies % m_lateEvery != 0)
        return false;
    QTimer::singleShot(m_replyDelayMs + m_lateMs, Qt::PreciseTimer, this, [this, bytes] {
        if (!m_silent)
            sendRaw(bytes);
    });
    return true;
}

int SimulatedRadio::slippedStore(int channel)
{
    if (channel != m_slipAt || channel <= 0 || channel >= 100)
        return channel;
    m_slipAt = -1;
    return channel - 1;
}
