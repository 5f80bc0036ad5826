/*
 * Builds scenes that show the chart control by itself, for a fixed birth date and the current
 * moment. OpenChartControl creates a window, fills the chart through its numbered properties and
 * applies a look; the menu and print preview scenes start from that same filled chart. The colour,
 * font and series dialogs are opened without a chart. Open functions return without waiting for
 * the user, because the caller starts its picture timer only after they return. CloseAll ends the
 * scenes by closing what is visible, not the widget it is handed.
 */
#include "tools/screens/Scenes.h"

#include <QApplication>
#include <QColorDialog>
#include <QFontDialog>
#include <QFontInfo>
#include <QPrintPreviewDialog>
#include <QPrinter>
#include <QDialog>
#include <QMenu>
#include <QTime>
#include <QTimer>
#include <cmath>
#include <functional>
#include <QVBoxLayout>

#include "chart/ChartControl.h"
#include "chart/ChartDrawing.h"
#include "cycles/CycleModel.h"
#include "cycles/ExtraCycles.h"
#include "chart/SeriesLookDialog.h"
#include "platform/DateFormat.h"
#include "platform/Printer.h"
#include "store/Clock.h"
#include "store/DayNumber.h"

namespace {

// The chart control alone in a window of the chart's size, filled as the
// chart window fills it.
ChartControl *OpenChartControl(int spanDays, const ChartLook &look)
{
    // The dialog has no parent, so WA_DeleteOnClose is what frees it, and the chart goes with it
    // as its child.
    auto *dialog = new QDialog;
    dialog->setAttribute(Qt::WA_DeleteOnClose);
    dialog->setWindowTitle("Chart control");
    auto *chart = new ChartControl(dialog);
    auto *layout = new QVBoxLayout(dialog);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->addWidget(chart);
    chart->setFixedSize(581, 361);
    const DayNumber now = Now();
    // Both ends are whole days: floor drops today's time of day, which is kept apart for the
    // labels below.
    const double age = std::floor(now) - EncodeDate(1990, 3, 4).value();
    const std::vector<ChartPoint> points = BuildChartPoints(age, now, spanDays);
    // The day's fraction is rounded to whole seconds. A moment such as 86399.6 seconds rounds to
    // 86400, which is no valid QTime and would give an empty text; the remainder turns it into 0,
    // shown as 00:00:00.
    const QString time = QString(" %1").arg(
        QTime::fromMSecsSinceStartOfDay(int(std::lround((now - std::floor(now)) * 86400.0) % 86400) * 1000)
            .toString("HH:mm:ss"));
    // Packs two numbers into one: the last point index in the upper 16 bits and 3 in the lower.
    // With 32 points that is 31 * 65536 + 3 = 2031619. It needs at least one point, and the values
    // may be written only between this call and CloseValues.
    chart->SetElement(PropertyNumber(ChartProperty::OpenValues), 1, std::int32_t((points.size() - 1) * 65536 + 3));
    const char *legends[] = {"Physical", "Intellectual", "Emotional"};
    for (int s = 0; s < 3; ++s)
        chart->SetElement(PropertyNumber(ChartProperty::Legend), std::int16_t(s), QString(legends[s]));
    chart->SetElement(PropertyNumber(ChartProperty::AxisSetting), 0, 0.0f);
    chart->SetElement(PropertyNumber(ChartProperty::AxisLabel), 0, QString("low"));
    chart->SetElement(PropertyNumber(ChartProperty::AxisLabel), 1, QString("critical"));
    chart->SetElement(PropertyNumber(ChartProperty::AxisLabel), 2, QString("high"));
    chart->SetElement(PropertyNumber(ChartProperty::AxisSetting), 4, 50.0f);
    chart->SetElement(PropertyNumber(ChartProperty::TitleSetting), 2, std::int32_t(256));
    chart->SetElement(PropertyNumber(ChartProperty::Title), 2,
                      QString("Cyclarion Chart for Ada Example born on ") +
                          FormatShortDate(EncodeDate(1990, 3, 4).value()));
    for (int s = 0; s < 3; ++s) {
        // A value is addressed by its point index alone, so the series has to be chosen before its
        // points are written.
        chart->SetNumber(PropertyNumber(ChartProperty::CurrentSeries), std::int16_t(s));
        for (const ChartPoint &p : points) {
            const int16_t value = s == 0 ? p.Physical : s == 1 ? p.Intellectual : p.Emotional;
            chart->SetElement(PropertyNumber(ChartProperty::Value), std::int16_t(p.Index), float(value));
            // Labels belong to points and not to series, so the first pass writes them once for
            // the three series.
            if (s == 0)
                chart->SetElement(PropertyNumber(ChartProperty::Label), std::int16_t(p.Index),
                                  FormatShortDate(p.LabelDate) + time);
        }
    }
    for (std::size_t c = 0; c < kExtraCycleCount; ++c) {
        // One value per chart point, in the same order as the points, so that the extra curve
        // lines up with the main ones. Values are handed over for each extra cycle whatever the
        // look says, which leaves the scenes to differ only in their flags.
        std::vector<double> values;
        for (const ChartPoint &p : points)
            values.push_back(TriangleCycleValue(ExtraCycleRows()[c].Length, p.DayCount));
        chart->SetExtraCycle(c, QString::fromUtf8(ExtraCycleName(c, 0)), values);
    }
    chart->SetElement(PropertyNumber(ChartProperty::CloseValues), 1, std::int32_t(0));
    chart->setLook(look);
    dialog->show();
    return chart;
}

// Starts from the standard look and lets the caller change it, so a scene states only what
// differs. The bars scene, for example, sets a type and a palette and keeps the standard legend.
ChartLook LookWith(std::function<void(ChartLook &)> change)
{
    ChartLook look = StandardLook();
    change(look);
    return look;
}

// Closes an open popup first, then the visible dialogs. Scenes with two windows, such as the print
// preview over its chart, need this because they return only one of them. The loop may go on after
// closing a dialog, since WA_DeleteOnClose deletes it later from the event loop and not inside
// close().
void CloseAll(TfrmMain *, QWidget *)
{
    if (QWidget *popup = QApplication::activePopupWidget())
        popup->close();
    for (QWidget *w : QApplication::topLevelWidgets())
        if (qobject_cast<QDialog *>(w) && w->isVisible())
            w->close();
}

// Span and look are captured by value because the open function runs long after this call has
// returned.
Scene ChartScene(const QString &name, int spanDays, const ChartLook &look)
{
    return {name, [spanDays, look](TfrmMain *) -> QWidget * { return OpenChartControl(spanDays, look)->window(); },
            CloseAll};
}

// Takes a function and not a finished dialog, so that the dialog is created when its scene starts
// and not while the list is put together. open() returns at once, where exec() would hold up the
// caller until the dialog closed.
Scene DialogScene(const QString &name, std::function<QDialog *()> make)
{
    return {name,
            [make](TfrmMain *) -> QWidget * {
                QDialog *dialog = make();
                dialog->setAttribute(Qt::WA_DeleteOnClose);
                dialog->open();
                return dialog;
            },
            CloseAll};
}

}  // namespace

// Appends the scenes in the order they are shown. The spans are multiples of 31 days: 31, 93 and
// 186 for one, three and six months.
void AddChartControlScenes(std::vector<Scene> &scenes)
{
    scenes.push_back(ChartScene("chartcontrol_month", 31, StandardLook()));
    scenes.push_back(ChartScene("chartcontrol_six_months", 186, StandardLook()));
    scenes.push_back(ChartScene("chartcontrol_bars_colourblind", 93, LookWith([](ChartLook &l) {
                                    l.Type = ChartType::Bars;
                                    l.Series = PaletteSeries(Palette::ColourBlindSafe);
                                })));
    scenes.push_back(ChartScene("chartcontrol_black_white_legend_right", 93, LookWith([](ChartLook &l) {
                                    l.Series = PaletteSeries(Palette::BlackAndWhite);
                                    l.Legend = LegendPlace::Right;
                                    l.Grid = GridLines::Both;
                                    l.Background = 0xFFFFFF;
                                    l.PlotBackground = 0xFFFFFF;
                                })));
    scenes.push_back(ChartScene("chartcontrol_smooth_markers_area", 31, LookWith([](ChartLook &l) {
                                    l.Type = ChartType::Area;
                                    l.Markers = true;
                                    l.Legend = LegendPlace::Top;
                                })));
    scenes.push_back(ChartScene("chartcontrol_extra_cycles", 93, LookWith([](ChartLook &l) {
                                    l.ExtraCycles = {true, true, true, true};
                                })));
    scenes.push_back(ChartScene("chartcontrol_extra_cycles_colourblind", 31, LookWith([](ChartLook &l) {
                                    l.Series = PaletteSeries(Palette::ColourBlindSafe);
                                    // The second flag is off, so this look has a gap among the
                                    // extra cycles.
                                    l.ExtraCycles = {true, false, true, true};
                                    l.Legend = LegendPlace::Right;
                                })));
    scenes.push_back(ChartScene("chartcontrol_extra_cycles_black_white", 31, LookWith([](ChartLook &l) {
                                    l.Series = PaletteSeries(Palette::BlackAndWhite);
                                    l.ExtraCycles = {true, true, true, true};
                                    l.Background = 0xFFFFFF;
                                    l.PlotBackground = 0xFFFFFF;
                                })));
    // A submenu's object name becomes part of the scene name, so mniPalette gives
    // chartcontrol_menu_mniPalette. Capturing the bare pointer is enough, as string literals last
    // for the whole run.
    for (const char *submenu : {"", "mniChartType", "mniPalette", "mniLegend", "mniExtraCycles"}) {
        const QString name = QString("chartcontrol_menu") + (*submenu ? QString("_") + submenu : QString());
        scenes.push_back({name,
                          [submenu](TfrmMain *) -> QWidget * {
                              ChartControl *chart = OpenChartControl(31, StandardLook());
                              QMenu *menu = chart->createMenu(chart);
                              menu->popup(chart->mapToGlobal(QPoint(120, 60)));
                              if (*submenu)
                                  if (auto *sub = menu->findChild<QMenu *>(submenu)) {
                                      menu->setActiveAction(sub->menuAction());
                                      // Waits 100 ms so that the menu is on screen and the item's
                                      // geometry is known, then opens the submenu at the item's
                                      // top right corner. Highlighting the item does not open it.
                                      // With sub as the timer's context, nothing runs if the menu
                                      // has gone by then.
                                      QTimer::singleShot(100, sub, [menu, sub] {
                                          sub->popup(menu->mapToGlobal(menu->actionGeometry(sub->menuAction())
                                                                           .topRight()));
                                      });
                                  }
                              return chart->window();
                          },
                          CloseAll});
    }
    scenes.push_back({"chartcontrol_print_preview",
                      [](TfrmMain *) -> QWidget * {
                          ChartControl *chart = OpenChartControl(93, StandardLook());
                          // As the chart's Print preview opens it: across the page, whole toolbar.
                          ApplicationPrinter().setPageOrientation(QPageLayout::Landscape);
                          // Works on the shared application printer, so the orientation has to be
                          // set before the preview reads it. The chart is the parent and must
                          // outlive the preview, which asks it to paint.
                          auto *preview = new QPrintPreviewDialog(&ApplicationPrinter(), chart);
                          // The preview emits this whenever it needs its pages anew, for instance
                          // after a change of page setup, so printOn may run several times.
                          QObject::connect(preview, &QPrintPreviewDialog::paintRequested, chart,
                                           [chart](QPrinter *printer) { chart->printOn(*printer); });
                          OpenPreviewLarge(*preview);
                          preview->open();
                          return preview;
                      },
                      CloseAll});
    // Qt's own dialogs, as the menu opens them.
    scenes.push_back(DialogScene("chartcontrol_colour_dialog", [] {
        auto *dialog = new QColorDialog(ToQColor(StandardLook().Background));
        dialog->setWindowTitle("Background Colour");
        return dialog;
    }));
    scenes.push_back(DialogScene("chartcontrol_font_dialog", [] {
        QFont font = ToQFont(StandardLook().TitleFont);
        // QFontInfo gives the family the system really uses for the wanted font. If the wanted one
        // is not installed, the dialog still gets a family it can find in its list.
        font.setFamily(QFontInfo(font).family());
        auto *dialog = new QFontDialog(font);
        dialog->setWindowTitle("Title Font");
        return dialog;
    }));
    scenes.push_back({"chartcontrol_series_colours",
                      [](TfrmMain *) -> QWidget * {
                          auto *dialog = new SeriesLookDialog(StandardLook().Series,
                                                              {"Physical", "Intellectual", "Emotional"}, nullptr);
                          dialog->setAttribute(Qt::WA_DeleteOnClose);
                          dialog->show();
                          return dialog;
                      },
                      CloseAll});
}
