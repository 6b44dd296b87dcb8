#include "ui/FilePanels.h"

#include <QFileDialog>
#include <QFileInfo>

namespace {

QString run(QWidget *parent, QFileDialog::AcceptMode mode, const QString &extension,
            const QString &description, QString &lastDirectory)
{
    QFileDialog dialog(parent);
    dialog.setWindowModality(Qt::WindowModal);
    dialog.setAcceptMode(mode);
    dialog.setFileMode(mode == QFileDialog::AcceptSave ? QFileDialog::AnyFile
                                                       : QFileDialog::ExistingFile);
    dialog.setNameFilter(QStringLiteral("%1 (*.%2)").arg(description, extension));
    dialog.setDefaultSuffix(extension);
    if (!lastDirectory.isEmpty())
        dialog.setDirectory(lastDirectory);
    if (dialog.exec() != QDialog::Accepted || dialog.selectedFiles().isEmpty())
        return QString();
    const QString path = dialog.selectedFiles().constFirst();
    lastDirectory = QFileInfo(path).absolutePath();
    return path;
}

} // namespace

QString DialogFilePanels::chooseSaveFile(QWidget *parent, const QString &extension,
                                         const QString &description)
{
    return run(parent, QFileDialog::AcceptSave, extension, description, m_lastDirectory);
}

QString DialogFilePanels::chooseOpenFile(QWidget *parent, const QString &extension,
                                         const QString &description)
{
    return run(parent, QFileDialog::AcceptOpen, extension, description, m_lastDirectory);
}
