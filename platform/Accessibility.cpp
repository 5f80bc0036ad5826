#include "platform/Accessibility.h"

#include <QAbstractItemView>
#include <QAccessibleObject>
#include <QAccessibleWidget>
#include <QComboBox>
#include <QCoreApplication>
#include <QFontMetrics>
#include <QGuiApplication>
#include <QKeyEvent>
#include <QLineEdit>
#include <QToolButton>
#include <QWidget>
#include <QWindow>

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

// Marks the time a field takes the focus in: Qt sends the caret move of a
// field's focus-in before its focus event, on which Orca moves its focus
// without a word and then drops the focus event as old news (an empty
// field was silent on Tab). The field shows no text to readers meanwhile,
// so Qt's bridge leaves that caret move out; the focus event then tells the
// field, caret and selection included.
class FieldFocusIn : public QObject {
public:
    explicit FieldFocusIn(QWidget *field) : QObject(field) { field->installEventFilter(this); }

    bool takingFocus() const { return taking_; }

    bool eventFilter(QObject *watched, QEvent *event) override
    {
        if (event->type() != QEvent::FocusIn || taking_)
            return false;
        // Handed on from here, so that the mark spans the field's own handling.
        taking_ = true;
        QCoreApplication::sendEvent(watched, event);
        taking_ = false;
        return true;
    }

private:
    bool taking_ = false;
};

// A line edit as Qt's own interface shows it, but with text attributes
// that cover the text: Qt 6.4 answers every offset with an empty run
// (offset to offset), from which Orca builds the line one character short
// ("Ann Le" for "Ann Lee").
class LineEditInterface : public QAccessibleWidget,
                          public QAccessibleTextInterface,
                          public QAccessibleEditableTextInterface {
public:
    explicit LineEditInterface(QLineEdit *field)
        : QAccessibleWidget(field, QAccessible::EditableText), focusIn_(new FieldFocusIn(field))
    {
    }

    QLineEdit *field() const { return static_cast<QLineEdit *>(widget()); }

    void *interface_cast(QAccessible::InterfaceType type) override
    {
        if (type == QAccessible::TextInterface)
            return focusIn_->takingFocus() ? nullptr : static_cast<QAccessibleTextInterface *>(this);
        if (type == QAccessible::EditableTextInterface && !field()->isReadOnly())
            return static_cast<QAccessibleEditableTextInterface *>(this);
        return QAccessibleWidget::interface_cast(type);
    }

    QString text(QAccessible::Text t) const override
    {
        if (t == QAccessible::Value)
            return field()->displayText();
        QString said = QAccessibleWidget::text(t);
        if (t == QAccessible::Name && said.isEmpty())
            said = field()->placeholderText();
        return said;
    }

    QAccessible::State state() const override
    {
        QAccessible::State state = QAccessibleWidget::state();
        state.editable = !field()->isReadOnly();
        state.readOnly = field()->isReadOnly();
        state.selectableText = true;
        if (field()->echoMode() != QLineEdit::Normal)
            state.passwordEdit = true;
        return state;
    }

    // Text
    void addSelection(int start, int end) override { setSelection(0, start, end); }
    QString attributes(int offset, int *start, int *end) const override
    {
        // One run without attributes over the whole text.
        *start = 0;
        *end = characterCount();
        (void)offset;
        return QString();
    }
    int cursorPosition() const override { return field()->cursorPosition(); }
    QRect characterRect(int offset) const override
    {
        // Where the unscrolled text would stand: near enough for a magnifier.
        const QFontMetrics metrics(field()->font());
        const QString shown = field()->displayText();
        const QRect box = field()->contentsRect().marginsRemoved(field()->textMargins());
        const int x = box.left() + 2 + metrics.horizontalAdvance(shown.left(offset));
        const int width = offset < shown.size() ? metrics.horizontalAdvance(shown.at(offset)) : 1;
        return QRect(field()->mapToGlobal(QPoint(x, box.top())), QSize(width, box.height()));
    }
    int selectionCount() const override { return field()->hasSelectedText() ? 1 : 0; }
    int offsetAtPoint(const QPoint &point) const override
    {
        return field()->cursorPositionAt(field()->mapFromGlobal(point));
    }
    void selection(int index, int *start, int *end) const override
    {
        *start = *end = 0;
        if (index != 0 || !field()->hasSelectedText())
            return;
        *start = field()->selectionStart();
        *end = *start + int(field()->selectedText().size());
    }
    QString text(int start, int end) const override { return field()->displayText().mid(start, end - start); }
    int characterCount() const override { return int(field()->displayText().size()); }
    void removeSelection(int index) override
    {
        if (index == 0)
            field()->deselect();
    }
    void setCursorPosition(int position) override { field()->setCursorPosition(position); }
    void setSelection(int index, int start, int end) override
    {
        if (index == 0)
            field()->setSelection(start, end - start);
    }
    void scrollToSubstring(int start, int) override { field()->setCursorPosition(start); }

    // Editable text
    void deleteText(int start, int end) override { replaceText(start, end, QString()); }
    void insertText(int offset, const QString &text) override { replaceText(offset, offset, text); }
    void replaceText(int start, int end, const QString &text) override
    {
        QString whole = field()->text();
        whole.replace(start, end - start, text);
        field()->setText(whole);
        field()->setCursorPosition(start + int(text.size()));
    }

private:
    FieldFocusIn *focusIn_;  // a child of the field, gone with it
};

// A combo box as Qt's own interface shows it (its list as its one child, its
// current text as its name), which Orca cannot read a value from under Qt
// 6.4: that bridge has no selection interface for "the selected item", and
// the combo has no text. So the current text is also its text, and a new
// value chosen while the list is closed moves the reader's focus to that
// item of the list, as Orca follows other toolkits' combo boxes.
class ComboBoxInterface : public QAccessibleWidget, public QAccessibleTextInterface {
public:
    explicit ComboBoxInterface(QComboBox *combo) : QAccessibleWidget(combo, QAccessible::ComboBox)
    {
        QObject::connect(combo, &QComboBox::currentIndexChanged, combo, [combo](int row) { TellChosen(combo, row); });
    }

    QComboBox *combo() const { return static_cast<QComboBox *>(widget()); }

    void *interface_cast(QAccessible::InterfaceType type) override
    {
        if (type == QAccessible::TextInterface)
            return static_cast<QAccessibleTextInterface *>(this);
        return QAccessibleWidget::interface_cast(type);
    }

    int childCount() const override { return 1; }
    QAccessibleInterface *child(int index) const override
    {
        return index == 0 ? QAccessible::queryAccessibleInterface(combo()->view()) : nullptr;
    }
    int indexOfChild(const QAccessibleInterface *child) const override
    {
        return child && child->object() == combo()->view() ? 0 : -1;
    }
    QAccessibleInterface *childAt(int, int) const override { return nullptr; }

    QString text(QAccessible::Text t) const override
    {
        QString said;
        if (t == QAccessible::Name || t == QAccessible::Value)
            said = combo()->currentText();
        else if (t == QAccessible::Accelerator)
            said = QKeySequence(Qt::Key_Down).toString(QKeySequence::NativeText);
        return said.isEmpty() ? QAccessibleWidget::text(t) : said;
    }

    QStringList actionNames() const override { return {showMenuAction(), pressAction()}; }
    void doAction(const QString &action) override
    {
        if (action != showMenuAction() && action != pressAction())
            return;
        if (combo()->view()->isVisible())
            combo()->hidePopup();
        else
            combo()->showPopup();
    }
    QStringList keyBindingsForAction(const QString &) const override { return {}; }

    // Text: the current value, read only.
    QString text(int start, int end) const override { return combo()->currentText().mid(start, end - start); }
    int characterCount() const override { return int(combo()->currentText().size()); }
    int cursorPosition() const override { return 0; }
    void setCursorPosition(int) override {}
    int selectionCount() const override { return 0; }
    void selection(int, int *start, int *end) const override { *start = *end = 0; }
    void addSelection(int, int) override {}
    void removeSelection(int) override {}
    void setSelection(int, int, int) override {}
    QRect characterRect(int) const override { return {}; }
    int offsetAtPoint(const QPoint &) const override { return -1; }
    void scrollToSubstring(int, int) override {}
    QString attributes(int, int *start, int *end) const override
    {
        *start = 0;
        *end = characterCount();
        return {};
    }

private:
    static void TellChosen(QComboBox *combo, int row)
    {
        // With the list open, Qt tells its own focus on the item.
        if (!QAccessible::isActive() || row < 0 || !combo->hasFocus() || combo->view()->isVisible())
            return;
        QAccessibleInterface *list = QAccessible::queryAccessibleInterface(combo->view());
        QAccessibleTableInterface *table = list ? list->tableInterface() : nullptr;
        if (QAccessibleInterface *item = table ? table->cellAt(row, combo->modelColumn()) : nullptr) {
            QAccessibleEvent event(item, QAccessible::Focus);
            QAccessible::updateAccessibility(&event);
        }
    }
};

// Qt's application, but with the pop-up menus that name it as their parent
// among its children: Qt leaves every pop-up window out, so a reader finds
// such a menu (one opened from a button) nowhere in the tree, at index -1,
// and takes it for a stale object.
class ApplicationInterface : public QAccessibleApplication {
public:
    int childCount() const override { return QAccessibleApplication::childCount() + int(popups().size()); }

    QAccessibleInterface *child(int index) const override
    {
        const int windows = QAccessibleApplication::childCount();
        if (index < windows)
            return QAccessibleApplication::child(index);
        const QList<QObject *> shown = popups();
        return index - windows < shown.size() ? QAccessible::queryAccessibleInterface(shown.at(index - windows))
                                              : nullptr;
    }

    int indexOfChild(const QAccessibleInterface *child) const override
    {
        const int index = QAccessibleApplication::indexOfChild(child);
        if (index >= 0 || !child)
            return index;
        const int popup = int(popups().indexOf(child->object()));
        return popup < 0 ? -1 : QAccessibleApplication::childCount() + popup;
    }

private:
    static QList<QObject *> popups()
    {
        QList<QObject *> shown;
        for (QWindow *window : QGuiApplication::topLevelWindows()) {
            if (window->type() != Qt::Popup || !window->isVisible())
                continue;
            QAccessibleInterface *root = window->accessibleRoot();
            QAccessibleInterface *parent = root ? root->parent() : nullptr;
            if (root && root->object() && parent && parent->object() == qApp)
                shown << root->object();
        }
        return shown;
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

QAccessibleInterface *Factory(const QString &className, QObject *object)
{
    if (object && object == QCoreApplication::instance() && qobject_cast<QGuiApplication *>(object))
        return new ApplicationInterface;
    auto *widget = qobject_cast<QWidget *>(object);
    if (!widget)
        return nullptr;
    if (IsDecorative(widget))
        return new DecorativeInterface(widget);
    if (widget->property(kToldElsewhere).toBool())
        return new ToldElsewhereInterface(widget);
    if (auto *field = qobject_cast<QLineEdit *>(widget); field && className == QLatin1String("QLineEdit"))
        return new LineEditInterface(field);
    if (auto *combo = qobject_cast<QComboBox *>(widget);
        combo && !combo->isEditable() && className == QLatin1String("QComboBox"))
        return new ComboBoxInterface(combo);
    const QVariant role = widget->property(kRole);
    if (role.isValid())
        return new RoleInterface(widget, QAccessible::Role(role.toInt()));
    return nullptr;
}

void InstallFactory()
{
    InstallAccessibleInterfaces();
}

}  // namespace

void InstallAccessibleInterfaces()
{
    static const bool installed = [] {
        QAccessible::installFactory(Factory);
        return true;
    }();
    (void)installed;
}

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

QString CheckedWords()
{
    return QCoreApplication::translate("Accessibility", "checked");
}
