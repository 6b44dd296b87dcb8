// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QDateTime>
#include <QString>
#include <QStringList>

// The folder memdeck-cli's backup writes into: files named
// "<model>-<UTC time>[-n].<ext>" (K3-20270101T031500Z.csv, or a .kx3 and
// .kx2 pair), a second one in the same second numbered rather than
// replacing the first. Files of any other name are never touched.
namespace CliBackups {

// The name (without extension) for a backup taken `when` that none of
// `extensions` in `dir` has yet.
QString freshName(const QString &dir, const QString &model, const QDateTime &when,
                  const QStringList &extensions);
// Removes all but the newest `keep` backups of `dir` (a pair counts as one);
// the paths removed.
QStringList keepNewest(const QString &dir, int keep);

} // namespace CliBackups
