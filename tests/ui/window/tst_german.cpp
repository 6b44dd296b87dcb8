// SPDX-License-Identifier: GPL-3.0-or-later
// The window as a German-speaking user starts it: the catalogue the locale
// picks, every text shown in the main window, its menus and Preferences in
// German, numbers in the tables as the German locale writes them, and files
// written as they are in every language.
#include "support/EventWait.h"
#include "support/WindowRig.h"

#include "app/Translations.h"
#include "memory/archive/MemoryFile.h"
#include "memory/text/ChirpCsv.h"
#include "memory/text/MemdeckCsv.h"
#include "ui/radio/WinPefs.h"
#include "ui/window/SetupNotice.h"

#include <QAbstractButton>
#include <QAction>
#include <QComboBox>
#include <QFile>
#include <QGroupBox>
#include <QHeaderView>
#include <QLabel>
#include <QMenu>
#include <QMenuBar>
#include <QRegularExpression>
#include <QStatusBar>
#include <QTabBar>
#include <QXmlStreamReader>

namespace {

// A visible text as the catalogue has it: without the mnemonic marks.
QString plain(QString text)
{
    text.replace(QLatin1String("&&"), QStringLiteral("\x01"));
    text.remove(QLatin1Char('&'));
    text.replace(QStringLiteral("\x01"), QStringLiteral("&"));
    return text.trimmed();
}

// The finished German texts of the catalogue, as patterns: a "%1" (or the
// count "%n" of a plural form) stands for any value. Texts that are nothing
// but placeholders and punctuation say nothing about the language and are
// left out. Unfinished ones do not count: what the window shows of them is
// English.
QList<QRegularExpression> germanPatterns(const QString &tsPath)
{
    QList<QRegularExpression> patterns;
    QFile file(tsPath);
    if (!file.open(QIODevice::ReadOnly))
        return patterns;
    static const QRegularExpression placeholder(QStringLiteral("%(?:\\d|n)"));
    const auto add = [&patterns](const QString &raw) {
        const QString text = plain(raw);
        if (QString(text).remove(placeholder).count(QRegularExpression(QStringLiteral("\\w"))) < 3)
            return;
        QString re;
        qsizetype from = 0;
        for (auto m = placeholder.globalMatch(text); m.hasNext();) {
            const QRegularExpressionMatch one = m.next();
            re += QRegularExpression::escape(text.mid(from, one.capturedStart() - from)) +
                  QStringLiteral(".*");
            from = one.capturedEnd();
        }
        re += QRegularExpression::escape(text.mid(from));
        patterns << QRegularExpression(QStringLiteral("\\A(?:%1)\\z").arg(re),
                                       QRegularExpression::DotMatchesEverythingOption);
    };
    // A plural text holds its forms as <numerusform> children of its
    // <translation>; every form is a German text.
    QXmlStreamReader xml(&file);
    bool numerus = false;
    bool done = false;
    while (!xml.atEnd()) {
        if (xml.readNext() != QXmlStreamReader::StartElement)
            continue;
        if (xml.name() == QLatin1String("message")) {
            numerus = xml.attributes().value(QLatin1String("numerus")) == QLatin1String("yes");
        } else if (xml.name() == QLatin1String("translation")) {
            done = xml.attributes().value(QLatin1String("type")).isEmpty();
            if (!numerus && done)
                add(xml.readElementText());
        } else if (xml.name() == QLatin1String("numerusform") && done) {
            add(xml.readElementText());
        }
    }
    // A catalogue read only in part would let English through unseen.
    if (xml.hasError())
        patterns.clear();
    return patterns;
}

// Texts that are the same in every language: numbers, units, band and
// channel names, radio modes, and the program's name.
bool languageNeutral(const QString &text)
{
    QString rest = text;
    rest.remove(QStringLiteral("memdeck"));
    static const QRegularExpression word(QStringLiteral("[a-zäöüß]{3,}"));
    return !rest.contains(word);
}

} // namespace

class TestGerman : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void catalogueFollowsTheLocale_data();
    void catalogueFollowsTheLocale();
    void everyTextShownAtStartIsGerman();
    void tableNumbersFollowTheLocale();
    void filesKeepTheirFormat();

private:
    QStringList untranslated(const QStringList &texts) const;
    QList<QRegularExpression> m_german;
};

void TestGerman::initTestCase()
{
    const QLocale german(QLocale::German, QLocale::Germany);
    QLocale::setDefault(german);
    const QString loaded = Translations::install(qApp, german, {QStringLiteral(MEMDECK_QM_DIR)});
    QVERIFY2(loaded.endsWith(QLatin1String("memdeck_de.qm")), qPrintable(loaded));
    m_german = germanPatterns(QStringLiteral(MEMDECK_SOURCE_DIR "/translations/memdeck_de.ts"));
    QVERIFY(m_german.size() > 300);
}

void TestGerman::catalogueFollowsTheLocale_data()
{
    QTest::addColumn<QString>("locale");
    QTest::addColumn<bool>("german");
    QTest::newRow("de_DE") << "de_DE" << true;
    QTest::newRow("de_AT: the German one") << "de_AT" << true;
    QTest::newRow("de_CH") << "de_CH" << true;
    QTest::newRow("en_US: none") << "en_US" << false;
    QTest::newRow("fr_FR: none, English") << "fr_FR" << false;
}

void TestGerman::catalogueFollowsTheLocale()
{
    QFETCH(QString, locale);
    QFETCH(bool, german);
    const QStringList folders{QStringLiteral("/nonexistent"), QStringLiteral(MEMDECK_QM_DIR)};
    const QString found = Translations::find(QLocale(locale), folders);
    QCOMPARE(found, german ? QStringLiteral(MEMDECK_QM_DIR "/memdeck_de.qm") : QString());
}

QStringList TestGerman::untranslated(const QStringList &texts) const
{
    // The setup notice keeps its English texts in every language.
    const QStringList fixed = {SetupNotice::message(), QStringLiteral("Okay"),
                               QStringLiteral("Don't show again")};
    QStringList found;
    for (const QString &raw : texts) {
        const QString text = plain(raw);
        if (text.isEmpty() || languageNeutral(text) || fixed.contains(text))
            continue;
        const bool german =
            std::any_of(m_german.cbegin(), m_german.cend(),
                        [&](const QRegularExpression &re) { return re.match(text).hasMatch(); });
        if (!german && !found.contains(text))
            found << text;
    }
    return found;
}

static void addMenu(const QMenu *menu, QStringList *texts)
{
    texts->append(menu->title());
    for (const QAction *action : menu->actions()) {
        if (action->isSeparator() || !action->isVisible())
            continue;
        if (action->menu())
            addMenu(action->menu(), texts);
        else
            texts->append(action->text());
    }
}

// What a user can read in `top` and its menus: labels, buttons, group titles,
// tab titles, column headers, choices in lists, the status bar.
static QStringList visibleTexts(QWidget *top)
{
    QStringList texts{top->windowTitle()};
    const auto shown = [top](const QWidget *w) { return w->isVisibleTo(top); };
    for (const QLabel *w : top->findChildren<QLabel *>())
        if (shown(w))
            texts << w->text();
    for (const QAbstractButton *w : top->findChildren<QAbstractButton *>())
        if (shown(w))
            texts << w->text();
    for (const QGroupBox *w : top->findChildren<QGroupBox *>())
        if (shown(w))
            texts << w->title();
    for (const QTabBar *w : top->findChildren<QTabBar *>())
        if (shown(w))
            for (int i = 0; i < w->count(); ++i)
                texts << w->tabText(i);
    for (const QComboBox *w : top->findChildren<QComboBox *>())
        if (shown(w))
            for (int i = 0; i < w->count(); ++i)
                texts << w->itemText(i);
    for (const QHeaderView *w : top->findChildren<QHeaderView *>()) {
        if (!shown(w) || !w->model())
            continue;
        for (int i = 0; i < w->count(); ++i)
            texts << w->model()->headerData(i, w->orientation()).toString();
    }
    for (const QStatusBar *w : top->findChildren<QStatusBar *>())
        if (shown(w))
            texts << w->currentMessage();
    for (const QMenuBar *bar : top->findChildren<QMenuBar *>())
        for (const QAction *action : bar->actions())
            if (action->menu())
                addMenu(action->menu(), &texts);
    return texts;
}

void TestGerman::everyTextShownAtStartIsGerman()
{
    WindowRig rig;
    rig.settings()->setValue(QStringLiteral("AlertSeen"), true);
    WinMain &win = rig.start();
    QVERIFY(waitExposed(&win));

    const QStringList window = visibleTexts(&win);
    QVERIFY(window.contains(QStringLiteral("&Datei")));
    QVERIFY2(untranslated(window).isEmpty(),
             qPrintable(QStringLiteral("English in the main window: ") +
                        untranslated(window).join(QStringLiteral(" | "))));

    win.menuPreferencesWin();
    WinPefs *prefs = win.winPrefs();
    QVERIFY(prefs);
    QTRY_VERIFY(prefs->isVisible());
    const QStringList preferences = visibleTexts(prefs);
    QVERIFY(preferences.size() > 5);
    QVERIFY2(untranslated(preferences).isEmpty(),
             qPrintable(QStringLiteral("English in Preferences: ") +
                        untranslated(preferences).join(QStringLiteral(" | "))));
}

void TestGerman::tableNumbersFollowTheLocale()
{
    WindowRig rig;
    rig.settings()->setValue(QStringLiteral("AlertSeen"), true);
    rig.start();
    QAbstractItemModel *model = rig.model(1);
    QVERIFY(model);
    const QModelIndex cell = rig.cell(1, 0, "frequencyA");
    QVERIFY(model->setData(cell, QStringLiteral("1840,5"), Qt::EditRole));
    QCOMPARE(model->data(cell, Qt::DisplayRole).toString(), QStringLiteral("1840,500"));
}

// CSV headers, numbers in files and memory files are formats, not texts: a
// file written in German reads anywhere.
void TestGerman::filesKeepTheirFormat()
{
    MemoryBank bands = MemoryBank::emptyBandBank();
    MemoryBank groups = MemoryBank::emptyGpBank();
    bands.record(0, 0).setFrequencyA(1840.5);
    bands.record(0, 0).setModeA(1);
    groups.record(0, 0).setFrequencyA(7040.5);
    groups.record(0, 0).setModeA(0);

    const QString csv = QString::fromUtf8(MemdeckCsv::writeAll(bands, groups));
    QVERIFY2(csv.startsWith(QStringLiteral("Bank,Memory,VFO A kHz,Mode A,VFO B kHz,Mode B,Split")),
             qPrintable(csv.left(80)));
    QVERIFY(csv.contains(QLatin1String("1840.5")));
    QVERIFY(!csv.contains(QLatin1String("1840,5")));
    QVERIFY(csv.contains(QLatin1String(",LSB,")));
    const QString chirp = QString::fromUtf8(ChirpCsv::write(groups, 0, 9));
    QVERIFY2(chirp.startsWith(ChirpCsv::header().join(QLatin1Char(','))),
             qPrintable(chirp.left(80)));
    QVERIFY(chirp.startsWith(QLatin1String("Location,")));
    QVERIFY(chirp.contains(QLatin1String("7.0405")));

    const QByteArray german =
        MemoryFile::encode(MemoryFile::numberList(MemoryFileKind::AllBand, bands));
    QLocale::setDefault(QLocale::c());
    const QByteArray plain =
        MemoryFile::encode(MemoryFile::numberList(MemoryFileKind::AllBand, bands));
    QLocale::setDefault(QLocale(QLocale::German, QLocale::Germany));
    QCOMPARE(german, plain);
}

QTEST_MAIN(TestGerman)
#include "tst_german.moc"
