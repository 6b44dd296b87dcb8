// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QWidget>
#include <memory>

namespace Ui {
class RadioTrafficWindow;
}
class FilePanels;
class QPlainTextEdit;
class QPushButton;
class TrafficLog;

// A window of its own showing the radio traffic as it happens. It stays
// usable while a transfer runs: the user can scroll, select, copy and save.
class RadioTrafficWindow : public QWidget
{
    Q_OBJECT
public:
    // Both are borrowed and must outlive the window.
    RadioTrafficWindow(TrafficLog *log, FilePanels *panels, QWidget *parent = nullptr);
    ~RadioTrafficWindow() override;

    // The selected lines, or every line when nothing is selected, to the
    // clipboard.
    void copy();
    // Asks where, then writes the whole log there as text.
    void saveAs();

    // For tests.
    QPlainTextEdit *textTraffic() const;
    QPushButton *buttonCopy() const;
    QPushButton *buttonSaveAs() const;
    QPushButton *buttonClear() const;

protected:
    void keyPressEvent(QKeyEvent *event) override;

private:
    void fill();

    std::unique_ptr<Ui::RadioTrafficWindow> ui;
    TrafficLog *m_log;
    FilePanels *m_panels;
};
