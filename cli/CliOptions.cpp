// SPDX-License-Identifier: GPL-3.0-or-later
#include "cli/CliOptions.h"

#include <QCommandLineParser>
#include <QCoreApplication>

namespace {

// The options each verb takes besides the global ones.
QStringList verbOptions(const QString &verb)
{
    if (verb == QLatin1String("backup"))
        return {QStringLiteral("d"), QStringLiteral("o"), QStringLiteral("format"),
                QStringLiteral("keep")};
    if (verb == QLatin1String("restore"))
        return {QStringLiteral("group"), QStringLiteral("yes"), QStringLiteral("dry-run")};
    if (verb == QLatin1String("convert"))
        return {QStringLiteral("from"), QStringLiteral("to"), QStringLiteral("group")};
    if (verb == QLatin1String("diff") || verb == QLatin1String("info"))
        return {QStringLiteral("group")};
    if (verb == QLatin1String("compare"))
        return {QStringLiteral("group")};
    if (verb == QLatin1String("write-changes"))
        return {QStringLiteral("group"), QStringLiteral("dry-run"), QStringLiteral("yes")};
    return {};
}

// How many files each verb names: minimum and maximum.
std::pair<int, int> fileCount(const QString &verb)
{
    if (verb == QLatin1String("backup") || verb == QLatin1String("detect"))
        return {0, 0};
    if (verb == QLatin1String("convert") || verb == QLatin1String("diff"))
        return {2, 2};
    return {1, 1};
}

} // namespace

QStringList CliOptions::verbs()
{
    return {QStringLiteral("backup"), QStringLiteral("restore"), QStringLiteral("convert"),
            QStringLiteral("diff"),   QStringLiteral("compare"), QStringLiteral("write-changes"),
            QStringLiteral("detect"), QStringLiteral("info")};
}

std::optional<CliOptions> CliOptions::parse(const QStringList &arguments, QString *error,
                                            QString *helpText)
{
    QCommandLineParser parser;
    parser.setApplicationDescription(
        tr("memdeck-cli reads, stores, converts and compares the memories of K3 and KX3 "
           "transceivers.\n\n"
           "Verbs:\n"
           "  backup [-d DIR | -o FILE] [--format csv|kx] [--keep N]\n"
           "      read the whole radio into DIR/<model>-<UTC time>.csv (or a kx3 and kx2 pair)\n"
           "  restore FILE [--group N] [--yes] [--dry-run]\n"
           "      back the radio up, then write the file's memories into it, checked\n"
           "  convert IN OUT [--from F] [--to memdeck|chirp|kx1|kx2|kx3] [--group N]\n"
           "  diff A B              compare two files\n"
           "  compare FILE          compare a file with the radio\n"
           "  write-changes FILE [--dry-run] [--yes]\n"
           "      compare, then write only the memories that differ, checked\n"
           "  detect                find the radio (a rigctld on localhost:4532 first): port, "
           "model, speed, round trip\n"
           "  info FILE             the file's kind, memory counts and what would be refused\n\n"
           "Differences are printed one per line, tab-separated: ~ (changed), + (only in the "
           "second), - (only in the first), the memory, the field, the old and the new value.\n\n"
           "The port and the pacing are the desktop's (Preferences) unless given; where the "
           "desktop has chosen no pacing, it is quick here; stores are read back unless "
           "--unchecked, and always through rigctld.\n\n"
           "Exit codes: 0 done or no differences; 1 differences found (diff, compare, "
           "--dry-run); 2 usage; 3 file unreadable, unknown or not writable; 4 no radio (port "
           "busy or no answer); 5 refused before sending anything; 6 stopped part-way; 7 "
           "written but a check failed; 130 interrupted."));
    parser.addHelpOption();
    // -v is verbose here, so the version has its long name only.
    parser.addOption({QStringLiteral("version"), tr("Print the version.")});
    parser.setOptionsAfterPositionalArgumentsMode(QCommandLineParser::ParseAsOptions);
    parser.addOptions({
        {QStringLiteral("port"),
         tr("The radio's port: a device, host:port or rigctld://host:port."), tr("PORT")},
        {QStringLiteral("model"), tr("The radio expected: auto, K3 or KX3."), tr("MODEL"),
         QStringLiteral("auto")},
        {QStringLiteral("pacing"), tr("quick or fixed waits (the desktop's choice, else quick)."),
         tr("PACING")},
        {QStringLiteral("unchecked"),
         tr("Do not read stores back (through rigctld they always are).")},
        {QStringLiteral("json"), tr("Print one JSON object instead of lines.")},
        {{QStringLiteral("q"), QStringLiteral("quiet")}, tr("Print no progress.")},
        {{QStringLiteral("v"), QStringLiteral("verbose")},
         tr("Print progress even when redirected.")},
        {QStringLiteral("traffic"), tr("Save the radio traffic into FILE."), tr("FILE")},
        {QStringLiteral("d"), tr("backup: the folder of backups."), tr("DIR")},
        {QStringLiteral("o"), tr("backup: the one file to write."), tr("FILE")},
        {QStringLiteral("format"), tr("backup: csv (the default) or kx."), tr("FORMAT")},
        {QStringLiteral("keep"), tr("backup: keep only the newest N backups of the folder."),
         tr("N")},
        {QStringLiteral("group"), tr("The memory group of a kx1 file (0 to 9)."), tr("N")},
        {QStringLiteral("yes"), tr("Do not ask before writing to the radio.")},
        {QStringLiteral("dry-run"), tr("Say what would be written; write nothing.")},
        {QStringLiteral("from"), tr("convert: the input's format."), tr("FORMAT")},
        {QStringLiteral("to"), tr("convert: the output's format."), tr("FORMAT")},
    });
    parser.addPositionalArgument(QStringLiteral("verb"), tr("What to do (see above)."));
    if (!parser.parse(arguments)) {
        *error = parser.errorText();
        return std::nullopt;
    }
    if (parser.isSet(QStringLiteral("help")) || arguments.size() < 2) {
        *helpText = parser.helpText();
        return std::nullopt;
    }
    if (parser.isSet(QStringLiteral("version"))) {
        *helpText = QStringLiteral("memdeck-cli %1\n").arg(QCoreApplication::applicationVersion());
        return std::nullopt;
    }
    const QStringList positional = parser.positionalArguments();
    if (positional.isEmpty()) {
        *error = tr("No verb given; memdeck-cli --help lists them.");
        return std::nullopt;
    }
    CliOptions o;
    o.verb = positional.first();
    o.arguments = positional.mid(1);
    if (!verbs().contains(o.verb)) {
        *error = tr("Unknown verb \"%1\"; memdeck-cli --help lists them.").arg(o.verb);
        return std::nullopt;
    }
    const QStringList own = verbOptions(o.verb);
    const QStringList global{QStringLiteral("port"),   QStringLiteral("model"),
                             QStringLiteral("pacing"), QStringLiteral("unchecked"),
                             QStringLiteral("json"),   QStringLiteral("q"),
                             QStringLiteral("v"),      QStringLiteral("traffic")};
    for (const QString &name : parser.optionNames()) {
        const QString canonical = name == QLatin1String("quiet")     ? QStringLiteral("q")
                                  : name == QLatin1String("verbose") ? QStringLiteral("v")
                                                                     : name;
        if (!global.contains(canonical) && !own.contains(canonical)) {
            *error = tr("%1 does not take the option %2.").arg(o.verb, name);
            return std::nullopt;
        }
    }
    const auto [least, most] = fileCount(o.verb);
    if (o.arguments.size() < least || o.arguments.size() > most) {
        *error = least == 0   ? tr("%1 takes no file.").arg(o.verb)
                 : least == 1 ? tr("%1 takes one file.").arg(o.verb)
                              : tr("%1 takes two files.").arg(o.verb);
        return std::nullopt;
    }
    const auto value = [&parser](const char *name) {
        return parser.isSet(QLatin1String(name)) ? parser.value(QLatin1String(name)) : QString();
    };
    o.port = value("port");
    o.model = parser.value(QStringLiteral("model"));
    if (o.model.compare(QLatin1String("auto"), Qt::CaseInsensitive) == 0)
        o.model = QStringLiteral("auto");
    else if (o.model.compare(QLatin1String("K3"), Qt::CaseInsensitive) == 0)
        o.model = QStringLiteral("K3");
    else if (o.model.compare(QLatin1String("KX3"), Qt::CaseInsensitive) == 0)
        o.model = QStringLiteral("KX3");
    else {
        *error = tr("--model takes auto, K3 or KX3.");
        return std::nullopt;
    }
    o.pacing = value("pacing");
    if (!o.pacing.isNull() && o.pacing != QLatin1String("quick") &&
        o.pacing != QLatin1String("fixed")) {
        *error = tr("--pacing takes quick or fixed.");
        return std::nullopt;
    }
    o.unchecked = parser.isSet(QStringLiteral("unchecked"));
    o.json = parser.isSet(QStringLiteral("json"));
    o.quiet = parser.isSet(QStringLiteral("q"));
    o.verbose = parser.isSet(QStringLiteral("v"));
    o.traffic = value("traffic");
    o.dir = value("d");
    o.output = value("o");
    if (!o.dir.isNull() && !o.output.isNull()) {
        *error = tr("backup takes -d or -o, not both.");
        return std::nullopt;
    }
    if (parser.isSet(QStringLiteral("keep")) && !o.output.isNull()) {
        *error = tr("--keep goes with -d, not -o.");
        return std::nullopt;
    }
    o.format = value("format");
    if (!o.format.isNull() && o.format != QLatin1String("csv") && o.format != QLatin1String("kx")) {
        *error = tr("--format takes csv or kx.");
        return std::nullopt;
    }
    const auto number = [&](const char *name, int least, int most, int *into) {
        if (!parser.isSet(QLatin1String(name)))
            return true;
        bool ok = false;
        const int n = parser.value(QLatin1String(name)).toInt(&ok);
        if (!ok || n < least || n > most) {
            *error = tr("--%1 takes a number from %2 to %3.")
                         .arg(QLatin1String(name))
                         .arg(least)
                         .arg(most);
            return false;
        }
        *into = n;
        return true;
    };
    if (!number("keep", 1, 100000, &o.keep) || !number("group", 0, 9, &o.group))
        return std::nullopt;
    o.yes = parser.isSet(QStringLiteral("yes"));
    o.dryRun = parser.isSet(QStringLiteral("dry-run"));
    o.from = value("from");
    o.to = value("to");
    return o;
}
