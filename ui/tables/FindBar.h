// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "memory/model/MemoryFinder.h"

#include <QWidget>

class MemoryTables;
class QAction;
class QLabel;
class QLineEdit;
class QMenu;
class QToolButton;

// The find bar over the tables (Edit → Find…, Ctrl+F): a frequency in kHz
// or MHz with the tables' decimal mark, a mode or a name, searched in both
// banks and every tab. Find Next (F3, Return) and Find Previous
// (Shift+F3) go from match to match, around the end, bringing the match's
// tab forward and selecting its row; Escape closes the bar and gives the
// focus back to the table.
class FindBar : public QWidget
{
    Q_OBJECT
public:
    FindBar(MemoryTables &tables, const MemoryBank &bands, const MemoryBank &groups,
            QWidget *parent = nullptr);

    // Find…, Find Next and Find Previous, with their keys, into `menu`.
    void addTo(QMenu *menu, QAction *before);
    QAction *findAction() const { return m_find; }
    QAction *findNextAction() const { return m_next; }
    QAction *findPreviousAction() const { return m_previous; }
    QLineEdit *textEdit() const { return m_text; }
    // "2 of 5", "Not found".
    QString resultText() const;

    // Shows the bar with its text selected.
    void open();
    void findNext() { step(1); }
    void findPrevious() { step(-1); }

signals:
    void message(const QString &text);

protected:
    void keyPressEvent(QKeyEvent *event) override;
    void showEvent(QShowEvent *event) override;

private:
    void search();
    void step(int direction);
    void showHit(bool focusTable);
    QList<MemoryFinder::Hit> hits() const;

    MemoryTables &m_tables;
    const MemoryBank &m_bands;
    const MemoryBank &m_groups;
    QLineEdit *m_text;
    QToolButton *m_previousButton;
    QToolButton *m_nextButton;
    QToolButton *m_closeButton;
    QLabel *m_result;
    QAction *m_find;
    QAction *m_next;
    QAction *m_previous;
    int m_index = -1;
    MemoryFinder::Hit m_hit;
};
