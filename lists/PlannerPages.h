#pragma once
// The year planner's pages: one landscape page a month with the month and
// year as title, a calendar grid of weeks starting on the locale's first
// weekday, each day's birthdays (with the age turned) and critical days
// marked by shape and colour, so that a black-and-white print reads as well,
// and a legend. One drawing serves the preview, the printer and the PDF.

#include <QByteArray>
#include <QCoreApplication>
#include <QLocale>
#include <QPageLayout>
#include <QString>
#include <array>
#include <vector>

#include "cycles/Planner.h"
#include "store/People.h"

class QPagedPaintDevice;
class QPainter;

class PlannerPages {
    Q_DECLARE_TR_FUNCTIONS(PlannerPages)

public:
    // chosenSlots empty: everyone.
    PlannerPages(SharedPeople people, int year, const std::vector<std::int16_t> &chosenSlots,
                 const QLocale &locale = QLocale());

    int year() const { return year_; }
    const std::array<PlannerMonth, 12> &months() const { return months_; }
    QString title() const;

    // A4, or Letter where the locale measures in US units; landscape.
    static QPageLayout PageLayoutFor(const QLocale &locale);

    // Draws the twelve pages on a device that begins a new page on demand.
    void print(QPagedPaintDevice &device) const;
    // The same pages as a PDF file's bytes, on the locale's paper.
    QByteArray pdf() const;

    // Draws one month filling `page` (in the painter's units); public for tests.
    void drawMonth(QPainter &painter, const QRectF &page, int month) const;

private:
    QString nameOf(std::int16_t slot) const;
    QString entryText(const PlannerEntry &entry) const;

    SharedPeople people_;
    int year_;
    bool everyone_;
    QLocale locale_;
    std::array<PlannerMonth, 12> months_;
};
