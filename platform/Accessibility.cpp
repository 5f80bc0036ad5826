#include "platform/Accessibility.h"

#include <QAccessibleWidget>
#include <QCoreApplication>
#include <QKeyEvent>
#include <QLineEdit>
#include <QToolButton>
#include <QWidget>

namespace {

constexpr char kDecorative[] = "lumoraDecorative";
constexpr char kRole[] = "lumoraAccessibleRole";
constexpr char kToldElsewhere[] = "lumoraToldElsewhere";

// Present to the screen reader's tree walk, but neither shown nor named.
class DecorativeInterface : public QAccessibleWidget {
public:
    // A filler, not an object of no ("invalid") role in a reader's tree.
    explicit DecorativeInterface(QWidget *widget) : QAccessibleWidget(widget, QAccessible::Client) {}

    QAccessible::State state() const override
    {
        QAccessible::State state = QAccessibleWidget::state();
        state.invisible = true;
        state.focusable = false;
        return state;
    }

    QString text(QAccessible::Text) const override { return {}; }
};

class ToldElsewhereInterface : public QAccessibleWidget {
public:
    explicit ToldElsewhereInterface(QWidget *widget) : QAccessibleWidget(widget, QAccessible::StaticText) {}

    QAccessible::State state() const override
    {
        QAccessible::State state = QAccessibleWidget::state();
        state.invisible = true;
        return state;
    }

    QString text(QAccessible::Text t) const override
    {
        const QString own = QAccessibleWidget::text(t);
        if (t != QAccessible::Name || !own.isEmpty())
            return own;
        const QVariant shown = widget()->property("text");
        return shown.toString();
    }
};

class RoleInterface : public QAccessibleWidget {
public:
    RoleInterface(QWidget *widget, QAccessible::Role role) : QAccessibleWidget(widget, role) {}

    // Only the widget's own name (or a window's title): not the caption of
    // a group box it sits in, which Qt would lend it.
    QString text(QAccessible::Text t) const override
    {
        if (t == QAccessible::Name && !widget()->isWindow())
            return widget()->accessibleName();
        return QAccessibleWidget::text(t);
    }

    QStringList actionNames() const override
    {
        QStringList names = QAccessibleWidget::actionNames();
        if (role() == QAccessible::Button && widget()->isEnabled())
            names.prepend(pressAction());
        return names;
    }

    void doAction(const QString &action) override
    {
        if (action != pressAction() || role() != QAccessible::Button) {
            QAccessibleWidget::doAction(action);
            return;
        }
        QKeyEvent press(QEvent::KeyPress, Qt::Key_Space, Qt::NoModifier, QStringLiteral(" "));
        QCoreApplication::sendEvent(widget(), &press);
    }
};

QAccessibleInterface *Factory(const QString &, QObject *object)
{
    auto *widget = qobject_cast<QWidget *>(object);
    if (!widget)
        return nullptr;
    if (IsDecorative(widget))
        return new DecorativeInterface(widget);
    if (widget->property(kToldElsewhere).toBool())
        return new ToldElsewhereInterface(widget);
    const QVariant role = widget->property(kRole);
    if (role.isValid())
        return new RoleInterface(widget, QAccessible::Role(role.toInt()));
    return nullptr;
}

void InstallFactory()
{
    static const bool installed = [] {
        QAccessible::installFactory(Factory);
        return true;
    }();
    (void)installed;
}

}  // namespace

void MarkDecorative(QWidget *picture)
{
    InstallFactory();
    picture->setProperty(kDecorative, true);
}

bool IsDecorative(const QWidget *widget)
{
    return widget->property(kDecorative).toBool();
}

void MarkToldElsewhere(QWidget *widget)
{
    InstallFactory();
    widget->setProperty(kToldElsewhere, true);
}

void SetAccessibleRole(QWidget *widget, QAccessible::Role role)
{
    InstallFactory();
    widget->setProperty(kRole, int(role));
}

void EnableClearButton(QLineEdit *field)
{
    field->setClearButtonEnabled(true);
    for (QToolButton *button : field->findChildren<QToolButton *>(Qt::FindDirectChildrenOnly))
        button->setAccessibleName(QCoreApplication::translate("Accessibility", "Clear"));
}

QString UncheckedWords(bool checked)
{
    return checked ? QString() : QCoreApplication::translate("Accessibility", "not checked");
}
