#pragma once
// The chart control: takes the chart window's numbered property calls
// (ChartCalls), draws the chart on Qt Charts, lets the user change its look
// through its own right-click menu, keeps that look in the template file, and
// prints, copies and exports the chart.

#include <QChartView>
#include <QImage>
#include <QPageLayout>
#include <optional>

#include "chart/ChartCalls.h"
#include "chart/ChartLook.h"
#include "chart/ChartMenu.h"
#include "chart/ChartProperties.h"

class QMenu;
class QPagedPaintDevice;
class QPainter;
class QPrinter;

class ChartControl : public QChartView, public ChartCalls, public ChartMenuTarget {
    Q_OBJECT
public:
    explicit ChartControl(QWidget *parent = nullptr);

    void SetNumber(int property, std::int16_t value) override;
    void SetText(int property, const QString &text) override;
    void SetElement(int property, std::int16_t index, std::int32_t value) override;
    void SetElement(int property, std::int16_t index, float value) override;
    void SetElement(int property, std::int16_t index, const QString &text) override;
    void SetDateHeading(const QString &heading) override { dateHeading_ = heading; }
    // Kept for the next drawing, which the closing numbered call makes.
    void SetExtraCycle(std::size_t cycle, const QString &legend, const std::vector<double> &values) override;

    // What the calls wrote, and the look as the user set it (light), which
    // prints, images and the template keep.
    const ChartContent &content() const override { return shown_ ? *shown_ : calls_.Content(); }
    const ChartLook &look() const override { return look_; }
    // Draws content handed over whole, by a window that builds its own
    // chart (not the chart window's numbered calls); the calls' content
    // comes back with the next call that draws.
    void showContent(const ChartContent &content);
    // A new look, drawn at once (the menu's way; the template keeps it at close).
    void setLook(const ChartLook &look) override;

    // The look on the screen: darkened on a dark palette.
    const ChartLook &shownLook() const { return shownLook_; }

    // The chart drawn into target on any painter, fitted with its proportions
    // kept, in the user's look.
    void renderChart(QPainter &painter, const QRectF &target) const;
    QPageLayout printLayout() const;
    // The chart as an image of the control's size times scale.
    QImage image(double scale = 1) const;

    // Property 84: on the application's printer, or into a PDF file the user
    // names when no printer is installed.
    void print();
    // Draws one page on a printer or any paged device (vectors, fitted).
    void printOn(QPagedPaintDevice &device);
    void printPreview() override;
    void copyToClipboard() override;
    // By the name's ending: .svg and .pdf as vectors, anything else PNG.
    void saveImage(const QString &path) override;
    // One row per point: label, then physical, emotional, intellectual, then
    // each extra cycle shown.
    void exportValues(const QString &path) override;

    QWidget *widget() override { return this; }

    // The keyboard's day cursor: the point whose values a screen reader is
    // told as it moves (Left/Right a day, PageUp/PageDown a week, Home/End);
    // -1 while there are no points.
    int dayCursor() const { return cursor_; }
    // The words said for a point: its day (no clock time) and each rhythm's
    // value, "critical" where it crosses the middle line.
    QString spokenDay(int point) const;
    // Where that point stands on the screen (a strip across the plot area).
    QRect dayRect(int point) const;

    // The menu the right mouse button (or the menu key) opens.
    QMenu *createMenu(QWidget *parent);

    // A file name to save to, asked of the user (FileDialog); empty when cancelled.
    QString askFileName(const QString &caption, const QString &filters) override;

signals:
    void lookChanged();

protected:
    void resizeEvent(QResizeEvent *event) override;
    void contextMenuEvent(QContextMenuEvent *event) override;
    void keyPressEvent(QKeyEvent *event) override;
    void changeEvent(QEvent *event) override;
    void focusInEvent(QFocusEvent *event) override;
    void focusOutEvent(QFocusEvent *event) override;
    void drawForeground(QPainter *painter, const QRectF &rect) override;
    bool viewportEvent(QEvent *event) override;

private:
    void act(ChartAction action, const QString &text);
    void redraw();
    void followPalette();
    void describe();
    void moveCursor(int point);
    QString summary() const;

    ChartCallHandler calls_;
    std::optional<ChartContent> shown_;
    ChartLook look_;
    ChartLook shownLook_;
    bool dark_ = false;
    QString dateHeading_;  // empty: the interface's word
    bool drawn_ = false;
    QSizeF laidOut_;  // the size the chart was last fitted to
    int cursor_ = -1;
};
