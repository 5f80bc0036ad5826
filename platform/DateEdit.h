#pragma once
// A line edit with a calendar drop-down. Any text can be typed (an invalid
// date is reported when it is read); picking a day writes it in the short
// date format. Weeks start on Sunday; Saturday and Sunday are weekend days.
// The expected format shows as placeholder and hint; a label whose buddy is
// this widget names the field for screen readers.

#include <QWidget>

class QLineEdit;
class QToolButton;
class QCalendarWidget;
class QDate;

class DateEdit : public QWidget {
    Q_OBJECT
public:
    explicit DateEdit(QWidget *parent = nullptr);

    QString text() const;
    void setText(const QString &text);
    QLineEdit *lineEdit() const { return edit_; }
    QToolButton *dropDownButton() const { return button_; }
    // The pop-up calendar (created on first use); for tests.
    QCalendarWidget *calendar();
    void showCalendar();

signals:
    void textChanged(const QString &text);

protected:
    void showEvent(QShowEvent *event) override;
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    void placeButton();
    void pick(const QDate &date);

    QLineEdit *edit_;
    QToolButton *button_;
    QWidget *popup_ = nullptr;
    QCalendarWidget *calendar_ = nullptr;
};
