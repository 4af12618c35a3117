#include "accessibility.h"

#include <QAccessible>
#include <QAccessibleWidget>
#include <QComboBox>
#include <QLabel>
#include <QLineEdit>

namespace
{
// A plain widget: a frame while it is a window of its own, a panel inside another window.
class PlainWidget final : public QAccessibleWidget
{
public:
    explicit PlainWidget(QWidget *widget) : QAccessibleWidget(widget, QAccessible::Client) {}
    QAccessible::Role role() const override
    {
        return widget()->isWindow() ? QAccessible::Window : QAccessible::Client;
    }
};

// A combo box named by its own name or its label (the widget's rule), by its value only when
// it has neither. The desktop's bridge would otherwise name every combo box by its value
// ("10"); the value stays in its text field, which is its child.
class NamedComboBox final : public QAccessibleWidget
{
public:
    explicit NamedComboBox(QComboBox *box) : QAccessibleWidget(box, QAccessible::ComboBox) {}
    QString text(QAccessible::Text t) const override
    {
        const auto *box = static_cast<const QComboBox *>(object());
        switch (t) {
        case QAccessible::Name: {
            const QString name = QAccessibleWidget::text(t);
            return name.isEmpty() ? box->currentText() : name;
        }
        case QAccessible::Value:
            return box->currentText();
        default:
            return QAccessibleWidget::text(t);
        }
    }
};

const char kLiveStatus[] = "vtLiveStatus";

// A status label: a status bar, named by what it shows.
class LiveStatus final : public QAccessibleWidget
{
public:
    explicit LiveStatus(QLabel *label) : QAccessibleWidget(label, QAccessible::StatusBar) {}
    QString text(QAccessible::Text t) const override
    {
        if (t == QAccessible::Name)
            return static_cast<const QLabel *>(object())->text();
        return QAccessibleWidget::text(t);
    }
};

QAccessibleInterface *programInterface(const QString &className, QObject *object)
{
    if (!object || !object->isWidgetType())
        return nullptr;
    auto *widget = static_cast<QWidget *>(object);
    // Asked for each class of the object from the most derived up: "QWidget" is reached only
    // for a widget that no class of Qt's own describes better.
    if (className == QLatin1String("QWidget"))
        return new PlainWidget(widget);
    if (className == QLatin1String("QLabel") && widget->property(kLiveStatus).toBool())
        return new LiveStatus(static_cast<QLabel *>(widget));
    if (className == QLatin1String("QComboBox"))
        return new NamedComboBox(static_cast<QComboBox *>(widget));
    return nullptr;
}
} // namespace

namespace Accessibility
{
void install()
{
    static bool installed = false;
    if (installed)
        return;
    installed = true;
    QAccessible::installFactory(&programInterface);
}

void makeLiveStatus(QLabel *label)
{
    label->setProperty(kLiveStatus, true);
}
} // namespace Accessibility
