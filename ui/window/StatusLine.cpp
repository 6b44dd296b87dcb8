// SPDX-License-Identifier: GPL-3.0-or-later
#include "ui/window/StatusLine.h"

#include <QEvent>
#include <QLabel>
#include <QMouseEvent>
#include <QPaintEvent>
#include <QTextLayout>
#include <QToolTip>

StatusLine::StatusLine(QWidget *parent) : QStatusBar(parent), m_label(new QLabel(this))
{
    m_label->setObjectName(QStringLiteral("statusMessage"));
    m_label->setWordWrap(true);
    m_label->setTextFormat(Qt::PlainText);
    m_label->setTextInteractionFlags(Qt::TextSelectableByMouse);
    m_label->setSizePolicy(QSizePolicy::Ignored, QSizePolicy::Preferred);
    m_label->setMinimumWidth(1);
    m_label->installEventFilter(this);
    // Permanent, so that a message does not hide it; first, so that the
    // progress and Cancel of a transfer come after it.
    insertPermanentWidget(0, m_label, 1);
    connect(this, &QStatusBar::messageChanged, this, [this] {
        m_laidOutWidth = -1;
        layOut();
    });
}

void StatusLine::paintEvent(QPaintEvent *event)
{
    // The message is the label's; the status bar's own drawing of it
    // would be cut at the edge.
    event->accept();
}

bool StatusLine::eventFilter(QObject *watched, QEvent *event)
{
    if (watched == m_label) {
        if (event->type() == QEvent::Resize && m_label->width() != m_laidOutWidth)
            layOut();
        if (event->type() == QEvent::MouseButtonRelease && !currentMessage().isEmpty()) {
            const auto *mouse = static_cast<QMouseEvent *>(event);
            QToolTip::showText(mouse->globalPosition().toPoint(), currentMessage(), m_label);
        }
    }
    return QStatusBar::eventFilter(watched, event);
}

void StatusLine::layOut()
{
    const QString whole = currentMessage();
    const int width = qMax(1, m_label->contentsRect().width());
    m_laidOutWidth = m_label->width();
    m_label->setAccessibleName(whole);
    m_label->setToolTip(whole);

    // Wrap as the label does; keep MaxLines, the last one cut with "…".
    QTextLayout layout(whole, m_label->font());
    QTextOption option;
    option.setWrapMode(QTextOption::WrapAtWordBoundaryOrAnywhere);
    layout.setTextOption(option);
    layout.beginLayout();
    QStringList lines;
    int lastStart = 0;
    bool more = false;
    for (QTextLine line = layout.createLine(); line.isValid(); line = layout.createLine()) {
        line.setLineWidth(width);
        if (lines.size() == MaxLines) {
            more = true;
            break;
        }
        lastStart = line.textStart();
        lines.append(whole.mid(line.textStart(), line.textLength()));
    }
    layout.endLayout();
    QString shown = whole;
    if (more) {
        const QFontMetrics metrics(m_label->font());
        lines.last() = metrics.elidedText(whole.mid(lastStart).simplified(), Qt::ElideRight, width);
        shown = lines.join(QLatin1Char('\n'));
    }
    m_label->setText(shown);
    const int count = whole.isEmpty() ? 1 : qMin<int>(MaxLines, int(lines.size()));
    const int height = m_label->fontMetrics().lineSpacing() * count +
                       m_label->contentsMargins().top() + m_label->contentsMargins().bottom();
    if (m_label->minimumHeight() != height) {
        m_label->setMinimumHeight(height);
        // The status bar sizes itself from its widgets only when asked; not
        // while it is being shown or laid out, which reformat() would undo.
        QMetaObject::invokeMethod(this, &StatusLine::reformat, Qt::QueuedConnection);
    }
}
