// SPDX-License-Identifier: GPL-3.0-or-later
#include "ui/window/NamedComboBoxes.h"

#include <QAccessible>
#include <QAccessibleWidget>
#include <QComboBox>
#include <QLineEdit>

namespace {

class NamedComboBox : public QAccessibleWidget
{
public:
    explicit NamedComboBox(QComboBox *box) : QAccessibleWidget(box, QAccessible::ComboBox) {}

    QComboBox *box() const { return static_cast<QComboBox *>(object()); }

    QString text(QAccessible::Text t) const override
    {
        switch (t) {
        case QAccessible::Name: {
            if (!box()->accessibleName().isEmpty())
                return box()->accessibleName();
            // Else the label that names it, as Qt elsewhere does.
            for (const auto &relation : relations(QAccessible::Label)) {
                QString label = relation.first->text(QAccessible::Name);
                label.remove(QLatin1Char('&'));
                if (label.endsWith(QLatin1Char(':')))
                    label.chop(1);
                if (!label.isEmpty())
                    return label;
            }
            return text(QAccessible::Value);
        }
        case QAccessible::Value:
            return box()->isEditable() && box()->lineEdit() ? box()->lineEdit()->text()
                                                            : box()->currentText();
        default:
            return QAccessibleWidget::text(t);
        }
    }

    QAccessible::State state() const override
    {
        QAccessible::State s = QAccessibleWidget::state();
        s.expandable = true;
        s.editable = box()->isEditable();
        return s;
    }

    QStringList actionNames() const override
    {
        return QStringList{QAccessibleActionInterface::showMenuAction(),
                           QAccessibleActionInterface::pressAction()} +
               QAccessibleWidget::actionNames();
    }

    void doAction(const QString &action) override
    {
        if (action == QAccessibleActionInterface::showMenuAction() ||
            action == QAccessibleActionInterface::pressAction())
            box()->showPopup();
        else
            QAccessibleWidget::doAction(action);
    }
};

QAccessibleInterface *factory(const QString &className, QObject *object)
{
    if (className != QLatin1String("QComboBox"))
        return nullptr;
    // Asked for as the box is made, before its name is set: the name is
    // looked up when it is read.
    auto *box = qobject_cast<QComboBox *>(object);
    return box ? new NamedComboBox(box) : nullptr;
}

bool installed = false;

} // namespace

void NamedComboBoxes::install()
{
    if (installed)
        return;
    installed = true;
    QAccessible::installFactory(factory);
}
