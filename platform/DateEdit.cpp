#include "platform/DateEdit.h"

#include <QAbstractItemView>
#include <QCalendarWidget>
#include <QDate>
#include <QFrame>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QScreen>
#include <QStyle>
#include <QTextCharFormat>
#include <QToolButton>
#include <QVBoxLayout>

#include "store/Clock.h"
#include "platform/DateFormat.h"
#include "platform/Hint.h"
#include "store/Errors.h"

namespace {

constexpr int kButtonWidth = 18;

// The day shown in the calendar: the field's date, or today when the field
// does not hold one.
QDate dateToShow(const QString &text)
{
    DayNumber day = Today();
    try {
        day = ParseShortDate(text);
    } catch (const ConvertError &) {
    }
    const std::optional<DateParts> parts = DecodeDate(day);
    return parts ? QDate(parts->year, parts->month, parts->day) : QDate();
}

}  // namespace

DateEdit::DateEdit(QWidget *parent) : QWidget(parent), edit_(new QLineEdit(this)), button_(new QToolButton(edit_))
{
    auto *layout = new QHBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->addWidget(edit_);
    setFocusProxy(edit_);
    setSizePolicy(edit_->sizePolicy());
    // The visible box is the whole widget, whatever height it is given.
    edit_->setSizePolicy(QSizePolicy::Ignored, QSizePolicy::Ignored);

    // Which format is wanted, before anything is typed and on the status line.
    const QString format = ReadableShortDateFormat();
    edit_->setPlaceholderText(format);
    const QString example = FormatShortDate(EncodeDate(1970, 3, 5).value_or(0));
    SetHint(this, format + "|" + tr("Date as %1 (for example %2), or as yyyy-mm-dd").arg(format, example));

    // The button sits inside the edit's frame, where the text does not reach.
    button_->setArrowType(Qt::DownArrow);
    button_->setAutoRaise(true);
    button_->setFocusPolicy(Qt::NoFocus);
    button_->setCursor(Qt::ArrowCursor);
    button_->setAccessibleName(tr("Calendar"));
    button_->setAccessibleDescription(tr("Opens a calendar to pick the day (Alt+Down)"));
    edit_->setTextMargins(0, 0, kButtonWidth, 0);
    edit_->installEventFilter(this);

    connect(button_, &QToolButton::clicked, this, &DateEdit::showCalendar);
    connect(edit_, &QLineEdit::textChanged, this, &DateEdit::textChanged);
}

QString DateEdit::text() const
{
    return edit_->text();
}

void DateEdit::setText(const QString &text)
{
    edit_->setText(text);
}

QCalendarWidget *DateEdit::calendar()
{
    if (!calendar_) {
        // A pop-up closes on Escape and on a press outside it.
        auto *frame = new QFrame(this, Qt::Popup);
        frame->setFrameStyle(QFrame::Box | QFrame::Plain);
        popup_ = frame;
        calendar_ = new QCalendarWidget(popup_);
        auto *layout = new QVBoxLayout(popup_);
        layout->setContentsMargins(0, 0, 0, 0);
        layout->addWidget(calendar_);

        calendar_->setAccessibleName(tr("Calendar"));
        // Qt's month arrows have pictures and no names.
        if (auto *back = calendar_->findChild<QToolButton *>("qt_calendar_prevmonth"))
            back->setAccessibleName(tr("Previous month"));
        if (auto *on = calendar_->findChild<QToolButton *>("qt_calendar_nextmonth"))
            on->setAccessibleName(tr("Next month"));
        if (auto *days = calendar_->findChild<QAbstractItemView *>("qt_calendar_calendarview"))
            days->setAccessibleName(tr("Days of the month"));
        calendar_->setFirstDayOfWeek(Qt::Sunday);
        calendar_->setVerticalHeaderFormat(QCalendarWidget::NoVerticalHeader);
        calendar_->setDateRange(QDate(kFirstYear, 1, 1), QDate(kLastYear, 12, 31));  // what a day number holds
        // Saturday and Sunday in red whatever the locale counts as weekend.
        QTextCharFormat weekend;
        weekend.setForeground(Qt::red);
        for (int day = Qt::Monday; day <= Qt::Sunday; ++day) {
            const auto weekday = static_cast<Qt::DayOfWeek>(day);
            const bool isWeekend = weekday == Qt::Saturday || weekday == Qt::Sunday;
            calendar_->setWeekdayTextFormat(weekday, isWeekend ? weekend : QTextCharFormat());
        }

        connect(calendar_, &QCalendarWidget::clicked, this, &DateEdit::pick);
        connect(calendar_, &QCalendarWidget::activated, this, &DateEdit::pick);
    }
    return calendar_;
}

void DateEdit::showCalendar()
{
    QCalendarWidget *cal = calendar();
    const QDate shown = dateToShow(edit_->text());
    if (shown.isValid())
        cal->setSelectedDate(shown);
    popup_->adjustSize();

    // Below the field, or above it when the screen ends first.
    QPoint place = mapToGlobal(QPoint(0, height()));
    if (const QScreen *screen = this->screen()) {
        const QRect available = screen->availableGeometry();
        if (place.y() + popup_->height() > available.bottom())
            place.setY(mapToGlobal(QPoint(0, 0)).y() - popup_->height());
        place.setX(qBound(available.left(), place.x(), available.right() - popup_->width()));
    }
    popup_->move(place);
    popup_->show();
    cal->setFocus(Qt::PopupFocusReason);
}

void DateEdit::pick(const QDate &date)
{
    if (const std::optional<DayNumber> day = EncodeDate(date.year(), date.month(), date.day()))
        edit_->setText(FormatShortDate(*day));
    popup_->close();
    edit_->setFocus(Qt::PopupFocusReason);
}

void DateEdit::showEvent(QShowEvent *event)
{
    // A screen reader names the typing field after the label tied to this
    // widget (setBuddy), which Qt looks for only among the field's siblings.
    if (edit_->accessibleName().isEmpty() && parentWidget()) {
        for (const QLabel *label : parentWidget()->findChildren<QLabel *>(Qt::FindDirectChildrenOnly))
            if (label->buddy() == this)
                edit_->setAccessibleName(QString(label->text()).remove(u'&'));
    }
    QWidget::showEvent(event);
}

bool DateEdit::eventFilter(QObject *watched, QEvent *event)
{
    if (watched == edit_) {
        if (event->type() == QEvent::Resize) {
            placeButton();
        } else if (event->type() == QEvent::KeyPress) {
            const auto *key = static_cast<QKeyEvent *>(event);
            if (key->key() == Qt::Key_Down && (key->modifiers() & Qt::AltModifier)) {
                showCalendar();
                return true;
            }
        }
    }
    return QWidget::eventFilter(watched, event);
}

void DateEdit::placeButton()
{
    const int frame = edit_->style()->pixelMetric(QStyle::PM_DefaultFrameWidth, nullptr, edit_);
    button_->setGeometry(edit_->width() - frame - kButtonWidth, frame, kButtonWidth, edit_->height() - 2 * frame);
}
