// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QList>
#include <QObject>

class QTabWidget;
class QWidget;

// The tab pages of the band memories and of the memory groups: 21 alike
// pages, of which two are shown at a time. A page's table and buttons are
// built from its template when the page is first shown or first asked for,
// which keeps start-up short. Each built page is announced, so its table
// gets its model and its buttons their actions.
class MemoryPages : public QObject
{
    Q_OBJECT
public:
    MemoryPages(QTabWidget *bands, QTabWidget *groups, QObject *parent = nullptr);

    // The pages on show now (with a window that is not shown: the current
    // ones).
    void buildShown();
    // Every page, for a caller that needs them all.
    void buildAll();
    // The page holding the table with that tag (ui/tables/TagScheme.h), built;
    // null when no page has that table.
    QWidget *buildPageOfTable(int tableTag);
    bool isBuilt(const QWidget *page) const { return m_built.contains(page); }
    QList<QWidget *> builtPages() const;

signals:
    // The page's table and buttons exist now, named as in the templates
    // with the page's number after them ("buttonReadBand3").
    void pageBuilt(QWidget *page);

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    void build(QTabWidget *tabs, int index);
    // Ctrl+Tab, Ctrl+Shift+Tab, Ctrl+PgDn and Ctrl+PgUp switch the tabs.
    void addTabKeys(QTabWidget *tabs);

    QTabWidget *m_bands;
    QTabWidget *m_groups;
    QList<const QWidget *> m_built;
};
