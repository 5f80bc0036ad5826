/*
 * Builds the chart's popup menu from the look as it stands at that moment; check marks are set
 * once and never refreshed from the control here. A triggered action that changes part of the look
 * copies it from the control, alters the copy and hands the whole back through setLook, while the
 * output commands call the control directly. AddChoices serves the groups of exclusive values,
 * AddCommand the single items, and colours and fonts pass through a dialog whose cancel leaves the
 * look untouched. The actions keep the raw control pointer, so the control must outlive the menu.
 */
#include "chart/ChartMenu.h"

#include <QActionGroup>
#include <QColorDialog>
#include <QFontDialog>
#include <QFontInfo>
#include <QMenu>

#include "chart/ChartDrawing.h"
#include "chart/SeriesLookDialog.h"

namespace {

// A submenu of mutually exclusive choices; choosing one changes the look.
template <typename T>
void AddChoices(QMenu *menu, const QString &title, const char *name, const std::vector<std::pair<QString, T>> &choices,
                T current, std::function<void(ChartLook &, T)> apply, ChartMenuTarget *control)
{
    QMenu *sub = menu->addMenu(title);
    sub->setObjectName(name);
    // A QActionGroup is exclusive by default, so checking one action unchecks its neighbours. It
    // is a child of the submenu and is deleted with it.
    auto *group = new QActionGroup(sub);
    for (const auto &[text, value] : choices) {
        QAction *action = sub->addAction(text);
        action->setCheckable(true);
        // When current equals none of the values, the whole group starts unchecked; the palette
        // submenu relies on this.
        action->setChecked(value == current);
        group->addAction(action);
        // The lambda runs long after this call has returned, so apply and value are copied into
        // it; the structured binding itself refers into choices, which may be a temporary.
        QObject::connect(action, &QAction::triggered, sub, [control, apply, value = value] {
            ChartLook look = control->look();
            apply(look, value);
            control->setLook(look);
        });
    }
}

// Runs the command at each trigger. The menu is the connection's context object, so the connection
// ends with the menu; the action is returned for callers that go on to make it checkable.
QAction *AddCommand(QMenu *menu, const QString &text, const char *name, std::function<void()> command)
{
    QAction *action = menu->addAction(text);
    action->setObjectName(name);
    QObject::connect(action, &QAction::triggered, menu, std::move(command));
    return action;
}

// The member pointer selects which colour of the look is edited, so the background and the plot
// area share this code.
void ChooseColor(ChartMenuTarget *control, const QString &caption, Rgb ChartLook::*field)
{
    const QColor chosen = QColorDialog::getColor(ToQColor(control->look().*field), control->widget(), caption);
    // getColor returns an invalid colour when the dialog is cancelled.
    if (!chosen.isValid())
        return;
    // Read again after the modal dialog, so that a change made to the look while it was open is
    // not overwritten with older values.
    ChartLook look = control->look();
    look.*field = FromQColor(chosen);
    control->setLook(look);
}

void ChooseFont(ChartMenuTarget *control, const QString &caption, FontLook ChartLook::*field)
{
    // The dialog lists real families, not the names fontconfig maps to them.
    QFont current = ToQFont(control->look().*field);
    current.setFamily(QFontInfo(current).family());
    bool ok = false;
    const QFont chosen = QFontDialog::getFont(&ok, current, control->widget(), caption);
    // On cancel getFont returns the font it was given, so the flag has to decide. Storing that
    // font would replace the look's family name with the resolved one set above.
    if (!ok)
        return;
    ChartLook look = control->look();
    look.*field = FromQFont(chosen);
    control->setLook(look);
}

}  // namespace

QMenu *CreateChartMenu(ChartMenuTarget *control, QWidget *parent)
{
    auto *menu = new QMenu(parent);
    menu->setObjectName("pumChart");
    // Used for the initial check marks while the menu is built; the handlers do not capture this
    // reference but ask the control again.
    const ChartLook &look = control->look();

    AddChoices<ChartType>(
        menu, QObject::tr("Chart &type"), "mniChartType",
        {{QObject::tr("&Lines"), ChartType::Lines},
         {QObject::tr("&Smooth curves"), ChartType::Smooth},
         {QObject::tr("&Points only"), ChartType::Points},
         {QObject::tr("&Area"), ChartType::Area},
         {QObject::tr("&Bars"), ChartType::Bars}},
        look.Type, [](ChartLook &l, ChartType v) { l.Type = v; }, control);
    // One entry for each width from kMinLineWidth to kMaxLineWidth, both included. The & stands
    // before the number, so width 2 becomes "Line width &2" with 2 as its access key.
    std::vector<std::pair<QString, int>> widths;
    for (int w = kMinLineWidth; w <= kMaxLineWidth; ++w)
        widths.push_back({QObject::tr("Line width &%1").arg(w), w});  // a reader hears "Line width 1", not "1"
    AddChoices<int>(
        menu, QObject::tr("Line &width"), "mniLineWidth", widths, look.LineWidth,
        [](ChartLook &l, int v) { l.LineWidth = v; }, control);
    QAction *markers = AddCommand(menu, QObject::tr("Point &markers"), "mniMarkers", [control] {
        ChartLook l = control->look();
        // Flips the stored flag and not the action's check mark, so the look decides even if it
        // has changed since the menu was built.
        l.Markers = !l.Markers;
        control->setLook(l);
    });
    markers->setCheckable(true);
    markers->setChecked(look.Markers);

    menu->addSeparator();
    AddCommand(menu, QObject::tr("Series &colours..."), "mniSeriesColours", [control] {
        const ChartContent &c = control->content();
        const std::array<QString, 3> names = {QString::fromStdString(c.Legends[0]),
                                              QString::fromStdString(c.Legends[1]),
                                              QString::fromStdString(c.Legends[2])};
        SeriesLookDialog dialog(control->look().Series, names, control->widget());
        if (dialog.exec() != QDialog::Accepted)
            return;
        // Accepting replaces the settings of the whole set of series at once; the rest of the look
        // is taken as it is after the dialog closes.
        ChartLook l = control->look();
        l.Series = dialog.series();
        control->setLook(l);
    });
    // The names PaletteName gives, listed for lupdate.
    [[maybe_unused]] static const char *const paletteNames[] = {QT_TRANSLATE_NOOP("QObject", "Standard"),
                                                                QT_TRANSLATE_NOOP("QObject", "Colour-blind safe"),
                                                                QT_TRANSLATE_NOOP("QObject", "Black and white")};
    std::vector<std::pair<QString, Palette>> palettes;
    for (int p = 0; p < int(Palette::Count); ++p)
        palettes.push_back({QObject::tr(PaletteName(Palette(p))), Palette(p)});
    // The look stores series settings and no palette, so the current palette is found by comparing
    // them with what each palette would give. Series edited by hand may match none;
    // Palette::Count, which no entry carries, is then passed on and nothing is checked. If two
    // palettes were equal, the later one would be marked.
    std::optional<Palette> currentPalette;
    for (int p = 0; p < int(Palette::Count); ++p)
        if (PaletteSeries(Palette(p)) == look.Series)
            currentPalette = Palette(p);
    AddChoices<Palette>(
        menu, QObject::tr("&Palette"), "mniPalette", palettes, currentPalette.value_or(Palette::Count),
        [](ChartLook &l, Palette v) { l.Series = PaletteSeries(v); }, control);
    // Each extra cycle on or off by itself; the English names of the rows, listed for lupdate.
    [[maybe_unused]] static const char *const cycleNames[] = {
        QT_TRANSLATE_NOOP("QObject", "Intuitive"), QT_TRANSLATE_NOOP("QObject", "Aesthetic"),
        QT_TRANSLATE_NOOP("QObject", "Awareness"), QT_TRANSLATE_NOOP("QObject", "Spiritual")};
    // These items are deliberately in no action group: several extra cycles can be on together.
    QMenu *extra = menu->addMenu(QObject::tr("Extra c&ycles"));
    extra->setObjectName("mniExtraCycles");
    for (std::size_t c = 0; c < kExtraCycleCount; ++c) {
        const ExtraCycleRow &row = ExtraCycleRows()[c];
        // The name is requested for language 0 because tr looks translations up by the English
        // text. Filling both places in one arg call keeps a "%2" inside a name from being
        // replaced.
        QAction *item = extra->addAction(QObject::tr("%1 (%2 days)")
                                             .arg(QObject::tr(ExtraCycleName(c, 0)), QString::number(row.Length)));
        // Built from the row's key and not its caption, so the object name stays the same in each
        // language.
        item->setObjectName(QStringLiteral("mniExtra_%1").arg(QLatin1String(row.Key)));
        item->setCheckable(true);
        item->setChecked(look.ExtraCycles[c]);
        QObject::connect(item, &QAction::triggered, extra, [control, c] {
            ChartLook l = control->look();
            l.ExtraCycles[c] = !l.ExtraCycles[c];
            control->setLook(l);
        });
    }
    AddChoices<GridLines>(
        menu, QObject::tr("&Grid"), "mniGrid",
        {{QObject::tr("&None"), GridLines::None},
         {QObject::tr("&Horizontal"), GridLines::Horizontal},
         {QObject::tr("&Both"), GridLines::Both}},
        look.Grid, [](ChartLook &l, GridLines v) { l.Grid = v; }, control);
    // Legend: hidden, or shown at one of four places.
    AddChoices<int>(
        menu, QObject::tr("&Legend"), "mniLegend",
        {{QObject::tr("&Hidden"), -1},
         {QObject::tr("&Top"), int(LegendPlace::Top)},
         {QObject::tr("&Bottom"), int(LegendPlace::Bottom)},
         {QObject::tr("&Left"), int(LegendPlace::Left)},
         {QObject::tr("&Right"), int(LegendPlace::Right)}},
        look.LegendVisible ? int(look.Legend) : -1,
        [](ChartLook &l, int v) {
            // Hiding clears only the flag and keeps the last place in Legend; without the test
            // below, -1 would be stored as a place. This needs the LegendPlace values to be zero
            // or above.
            l.LegendVisible = v >= 0;
            if (v >= 0)
                l.Legend = LegendPlace(v);
        },
        control);
    AddCommand(menu, QObject::tr("&Background colour..."), "mniBackground",
               [control] { ChooseColor(control, QObject::tr("Background Colour"), &ChartLook::Background); });
    AddCommand(menu, QObject::tr("Plot &area colour..."), "mniPlotBackground",
               [control] { ChooseColor(control, QObject::tr("Plot Area Colour"), &ChartLook::PlotBackground); });
    AddCommand(menu, QObject::tr("T&itle font..."), "mniTitleFont",
               [control] { ChooseFont(control, QObject::tr("Title Font"), &ChartLook::TitleFont); });
    AddCommand(menu, QObject::tr("A&xis font..."), "mniAxisFont",
               [control] { ChooseFont(control, QObject::tr("Axis Font"), &ChartLook::AxisFont); });
    // Replaces the look as a whole, so the series, fonts, grid, legend and extra cycles chosen
    // above are reset together.
    AddCommand(menu, QObject::tr("&Standard look"), "mniStandardLook", [control] { control->setLook(StandardLook()); });

    menu->addSeparator();
    AddCommand(menu, QObject::tr("C&opy"), "mniCopy", [control] { control->copyToClipboard(); });
    AddCommand(menu, QObject::tr("Sa&ve as image..."), "mniSaveImage", [control] {
        const QString
            path = control->askFileName(QObject::tr("Save Chart as Image"),
                                        QObject::tr("PNG image (*.png);;SVG drawing (*.svg);;PDF document (*.pdf)"));
        // An empty path counts as no file chosen, here and in the export below.
        if (!path.isEmpty())
            control->saveImage(path);
    });
    AddCommand(menu, QObject::tr("&Export values..."), "mniExportValues", [control] {
        const QString path = control->askFileName(QObject::tr("Export Chart Values"),
                                                  QObject::tr("Comma-separated values (*.csv)"));
        if (!path.isEmpty())
            control->exportValues(path);
    });
    AddCommand(menu, QObject::tr("Print pre&view..."), "mniPrintPreview", [control] { control->printPreview(); });
    return menu;
}
