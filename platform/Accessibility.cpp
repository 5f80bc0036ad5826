#include "platform/Accessibility.h"

#include <QAccessibleWidget>
#include <QWidget>

namespace {

constexpr char kDecorative[] = "lumoraDecorative";

// Present to the screen reader's tree walk, but neither shown nor named.
class DecorativeInterface : public QAccessibleWidget {
public:
    explicit DecorativeInterface(QWidget *widget) : QAccessibleWidget(widget, QAccessible::NoRole) {}

    QAccessible::State state() const override
    {
        QAccessible::State state = QAccessibleWidget::state();
        state.invisible = true;
        state.focusable = false;
        return state;
    }

    QString text(QAccessible::Text) const override { return {}; }
};

QAccessibleInterface *DecorativeFactory(const QString &, QObject *object)
{
    auto *widget = qobject_cast<QWidget *>(object);
    return widget && IsDecorative(widget) ? new DecorativeInterface(widget) : nullptr;
}

}  // namespace

void MarkDecorative(QWidget *picture)
{
    static const bool installed = [] {
        QAccessible::installFactory(DecorativeFactory);
        return true;
    }();
    (void)installed;
    picture->setProperty(kDecorative, true);
}

bool IsDecorative(const QWidget *widget)
{
    return widget->property(kDecorative).toBool();
}
