#include "platform/ItemViewSpeech.h"

#include <QAbstractItemView>
#include <QTreeView>
#include <QAccessible>
#include <QEvent>
#include <QItemSelectionModel>
#include <QPointer>
#include <QSignalBlocker>
#include <QTimer>

#include "platform/Accessibility.h"

namespace {

// The accessible cell of index, as the view's own interface gives it.
QAccessibleInterface *CellOf(QAbstractItemView *view, const QModelIndex &index)
{
    QAccessibleInterface *face = QAccessible::queryAccessibleInterface(view);
    QAccessibleTableInterface *table = face ? face->tableInterface() : nullptr;
    return table ? table->cellAt(index.row(), index.column()) : nullptr;
}

// The cell last told as having the focus, which is the reader's object.
constexpr char kToldCell[] = "lumoraToldCell";

void TellFocusOnCurrent(QAbstractItemView *view)
{
    const QModelIndex current = view->currentIndex();
    if (!QAccessible::isActive() || !view->hasFocus() || !current.isValid())
        return;
    if (QAccessibleInterface *cell = CellOf(view, current)) {
        view->setProperty(kToldCell, QAccessible::uniqueId(cell));
        QAccessibleEvent event(cell, QAccessible::Focus);
        QAccessible::updateAccessibility(&event);
    }
}

// Qt 6.4's tree makes a new accessible cell at each call and keeps none, so
// the one a reader holds outlives a reset of the view's cells; and Orca takes
// a live cell of the same role, name and place for the cell it is on, and
// says nothing of it. Forgetting the told cell makes the reader's object
// stale, so the next is read. A list's or table's cells went with the reset.
void ForgetToldCell(QAbstractItemView *view)
{
    const QAccessible::Id told = view->property(kToldCell).toUInt();
    view->setProperty(kToldCell, QVariant());
    if (told != 0 && QAccessible::accessibleInterface(told))
        QAccessible::deleteAccessibleInterface(told);
}

class CurrentRowOnFocus : public QObject {
public:
    explicit CurrentRowOnFocus(QAbstractItemView *view) : QObject(view), view_(view) {}

    bool eventFilter(QObject *watched, QEvent *event) override
    {
        if (watched == view_ && event->type() == QEvent::FocusOut)
            awaitingRows_ = false;
        if (watched == view_ && event->type() == QEvent::FocusIn) {
            giveFirstRow();
            QAbstractItemModel *model = view_->model();
            awaitingRows_ = model && model->rowCount(view_->rootIndex()) == 0;
            watchRows();
            // After the view's own focus event, which Qt sends once this one is handled.
            QTimer::singleShot(0, view_, [view = view_] { TellFocusOnCurrent(view); });
        }
        return false;
    }

private:
    void giveFirstRow()
    {
        QAbstractItemModel *model = view_->model();
        if (model && !view_->currentIndex().isValid() && model->rowCount(view_->rootIndex()) > 0)
            view_->selectionModel()->setCurrentIndex(model->index(0, 0, view_->rootIndex()),
                                                     QItemSelectionModel::NoUpdate);
    }

    // The first rows of a view that got the focus empty (a list read after
    // the window shows) give it a first row too, told as the view tells it;
    // later reloads leave the current row to the window.
    void watchRows()
    {
        QAbstractItemModel *model = view_->model();
        if (!model || model == watched_)
            return;
        if (watched_)
            disconnect(watched_, nullptr, this, nullptr);
        watched_ = model;
        auto arrived = [this] {
            if (!awaitingRows_ || !view_->hasFocus())
                return;
            giveFirstRow();
            awaitingRows_ = view_->currentIndex().isValid() ? false : awaitingRows_;
        };
        connect(model, &QAbstractItemModel::modelReset, this, arrived);
        connect(model, &QAbstractItemModel::rowsInserted, this, arrived);
    }

    QAbstractItemView *view_;
    QPointer<QAbstractItemModel> watched_;
    bool awaitingRows_ = false;
};

// Orca reads a list cell's "checked" itself, a tree cell's not at all
// (Qt 6.4 leaves "checkable" out), so a tree gets both states in words.
QString CheckWordsText(const QModelIndex &index, bool checkedInWords)
{
    const bool checked = index.data(Qt::CheckStateRole).toInt() == Qt::Checked;
    if (checked && !checkedInWords)
        return QString();
    return QStringLiteral("%1, %2").arg(index.data(Qt::DisplayRole).toString(),
                                        checked ? CheckedWords() : UncheckedWords(false));
}

}  // namespace

void TellCurrentRowOnFocus(QAbstractItemView *view)
{
    view->installEventFilter(new CurrentRowOnFocus(view));
}

void SetCurrentRowQuietly(QAbstractItemView *view, int row)
{
    QAbstractItemModel *model = view->model();
    const QModelIndex index = model ? model->index(row, 0, view->rootIndex()) : QModelIndex();
    if (!index.isValid())
        return;
    const auto command = QItemSelectionModel::ClearAndSelect | QItemSelectionModel::Rows;
    if (view->hasFocus()) {
        view->selectionModel()->setCurrentIndex(index, command);
        return;
    }
    {
        const QSignalBlocker quiet(view->selectionModel());
        view->selectionModel()->setCurrentIndex(index, command);
    }
    view->scrollTo(index);
    view->viewport()->update();
}

void TellCheckStates(QAbstractItemView *view, int column)
{
    QAbstractItemModel *model = view->model();
    const QPointer<QAbstractItemView> watched(view);
    const bool checkedInWords = qobject_cast<QTreeView *>(view) != nullptr;
    auto update = [model, column, checkedInWords](int first, int last) {
        for (int row = first; row <= last; ++row) {
            const QModelIndex index = model->index(row, column);
            if (!(index.flags() & Qt::ItemIsUserCheckable))
                continue;  // its accessible text, if any, is someone else's
            const QString words = CheckWordsText(index, checkedInWords);
            if (index.data(Qt::AccessibleTextRole).toString() != words)
                model->setData(index, words.isEmpty() ? QVariant() : QVariant(words), Qt::AccessibleTextRole);
        }
    };
    update(0, model->rowCount() - 1);
    // The view's own focus event on a new current row comes first; the cell
    // told after it becomes the reader's object, so a toggle can forget it.
    QObject::connect(view->selectionModel(), &QItemSelectionModel::currentChanged, view, [watched] {
        if (QAbstractItemView *view = watched.data())
            TellFocusOnCurrent(view);
    });
    QObject::connect(model, &QAbstractItemModel::rowsInserted, view,
                     [update](const QModelIndex &parent, int first, int last) {
                         if (!parent.isValid())
                             update(first, last);
                     });
    QObject::connect(model, &QAbstractItemModel::dataChanged, view,
                     [watched, update, column](const QModelIndex &from, const QModelIndex &to, const QList<int> &roles) {
                         if (!roles.isEmpty() && !roles.contains(Qt::CheckStateRole))
                             return;
                         if (from.parent().isValid() || column < from.column() || column > to.column())
                             return;
                         update(from.row(), to.row());
                         QAbstractItemView *view = watched.data();
                         const QModelIndex current = view ? view->currentIndex() : QModelIndex();
                         if (!view || !QAccessible::isActive() || !view->hasFocus() || current.row() < from.row() ||
                             current.row() > to.row())
                             return;
                         // Orca says nothing of a check toggled on the row it is on
                         // (Qt 6.4 names the cell's action "Toggle", not the
                         // "toggle" it looks for), but reads a row it meets anew
                         // whole, state and words. So the view's cells are made
                         // anew and its current row told again.
                         QAccessibleTableModelChangeEvent anew(view, QAccessibleTableModelChangeEvent::ModelReset);
                         QAccessible::updateAccessibility(&anew);
                         ForgetToldCell(view);
                         TellFocusOnCurrent(view);
                     });
}
