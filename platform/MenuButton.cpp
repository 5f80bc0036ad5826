#include "platform/MenuButton.h"

#include <QAction>
#include <QCursor>
#include <QMenu>
#include <QShortcut>
#include <QStyleOptionToolButton>
#include <QStylePainter>
#include <QTimer>

namespace {

constexpr int kArrowSize = 7;
constexpr int kArrowGap = 5;

}  // namespace

MenuButton::MenuButton(const QString &caption, QWidget *parent) : QToolButton(parent)
{
    setText(caption);
    setAutoRaise(true);
    setPopupMode(QToolButton::InstantPopup);
    setToolButtonStyle(Qt::ToolButtonTextOnly);
    setFocusPolicy(Qt::NoFocus);
}

void MenuButton::setMenu(QMenu *menu)
{
    QToolButton::setMenu(menu);
    // Heard as "Cyclarions menu" when it opens, not as a nameless list of items.
    if (menu->accessibleName().isEmpty())
        menu->setAccessibleName(text().remove(QLatin1Char('&')));
    connect(menu, &QMenu::aboutToHide, this, qOverload<>(&QWidget::update));
}

void MenuButton::setMenuKeys(const QList<QKeySequence> &keys)
{
    QStringList names;
    for (const QKeySequence &key : keys) {
        auto *shortcut = new QShortcut(key, this);
        shortcut->setContext(Qt::WindowShortcut);
        connect(shortcut, &QShortcut::activated, this, &MenuButton::openByKey);
        names << key.toString(QKeySequence::NativeText);
    }
    setAccessibleDescription(tr("Opens the %1 menu (%2)").arg(text(), names.join(", ")));
}

void MenuButton::openByKey()
{
    QMenu *dropDown = menu();
    if (!dropDown || !isEnabled())
        return;
    // Once the menu is up, as a menu bar opened by a key does.
    QTimer::singleShot(0, dropDown, [dropDown] {
        for (QAction *action : dropDown->actions()) {
            if (action->isEnabled() && !action->isSeparator()) {
                dropDown->setActiveAction(action);
                break;
            }
        }
    });
    showMenu();
}

void MenuButton::paintEvent(QPaintEvent *)
{
    QStylePainter painter(this);
    QStyleOptionToolButton option;
    initStyleOption(&option);
    // The style's own menu mark is a faint dot below the text; draw the
    // panel alone, then the caption and a clear arrow side by side.
    option.features &= ~(QStyleOptionToolButton::HasMenu | QStyleOptionToolButton::MenuButtonPopup);
    // The pointer leaves over the open menu, and the window the chosen item
    // opens keeps the button from hearing it: drawn raised or pressed only while
    // its menu is up or the pointer is truly over it.
    const bool menuOpen = menu() && menu()->isVisible();
    if (!menuOpen && !rect().contains(mapFromGlobal(QCursor::pos())))
        option.state &= ~(QStyle::State_MouseOver | QStyle::State_Raised | QStyle::State_Sunken);
    const QString caption = option.text;
    option.text.clear();
    painter.drawComplexControl(QStyle::CC_ToolButton, option);

    const int textWidth = option.fontMetrics.horizontalAdvance(caption);
    const int left = (width() - textWidth - kArrowGap - kArrowSize) / 2;
    painter.drawItemText(QRect(left, 0, textWidth, height()), Qt::AlignCenter, palette(), isEnabled(), caption,
                         QPalette::ButtonText);
    // A solid triangle in the caption's colour: the style's arrow is grey.
    const QPointF tip(left + textWidth + kArrowGap + kArrowSize / 2.0, height() / 2.0 + kArrowSize / 4.0 + 1);
    const QPointF corners[] = {tip - QPointF(kArrowSize / 2.0, kArrowSize / 2.0),
                               tip + QPointF(kArrowSize / 2.0, -kArrowSize / 2.0), tip};
    painter.setRenderHint(QPainter::Antialiasing);
    painter.setPen(Qt::NoPen);
    painter.setBrush(palette().color(isEnabled() ? QPalette::Active : QPalette::Disabled, QPalette::ButtonText));
    painter.drawPolygon(corners, 3);
}
