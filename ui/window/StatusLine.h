// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QStatusBar>

class QLabel;

// The main window's status bar, showing every message whole: wrapped onto
// up to three lines, and only beyond that cut short, with the whole text
// in the tool tip, shown at a click, and always in the accessible name. A
// plain status bar cuts a message at the window's edge, and the part that
// names the fix is usually the end. Messages still go in through
// showMessage() and read back through currentMessage().
class StatusLine : public QStatusBar
{
    Q_OBJECT

public:
    explicit StatusLine(QWidget *parent = nullptr);

    static constexpr int MaxLines = 3;

    // The label that shows the message (for tests and screen readers).
    QLabel *messageLabel() const { return m_label; }

protected:
    void paintEvent(QPaintEvent *event) override;
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    void layOut();

    QLabel *m_label = nullptr;
    int m_laidOutWidth = -1;
};
