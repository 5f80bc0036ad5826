/*
 * Shows the biorhythm chart in a Qt Charts view and carries it to the keyboard, screen readers,
 * paper, image files and CSV. The numbered calls go to calls_, which answers with a ChartAction
 * that act() carries out, while showContent() and setLook() set content or look directly. Both
 * ways end in redraw(), which derives shownLook_ from look_ and the palette, draws, notes the
 * laid-out size and then lets describe() refresh the day cursor and the accessible text. Drawing
 * on screen uses shownLook_, whereas prints, images and exports work from look_, so a dark desktop
 * does not change them.
 */
#include "chart/ChartControl.h"

#include <QAccessibleWidget>
#include <QHash>
#include <QPointer>
#include <QWindow>
#include <QApplication>
#include <QBuffer>
#include <QClipboard>
#include <QContextMenuEvent>
#include <QFile>
#include <QGraphicsLayout>
#include <QLegend>
#include <QHelpEvent>
#include <QKeyEvent>
#include <QMenu>
#include <QPainter>
#include <QPdfWriter>
#include <QPrintPreviewDialog>
#include <QPrinter>
#include <QPrinterInfo>
#include <QRegularExpression>
#include <QSvgGenerator>
#include <QToolTip>
#include <algorithm>
#include <cmath>

#include "chart/ChartDrawing.h"
#include "chart/DarkLook.h"
#include "cycles/CycleModel.h"
#include "platform/FileDialog.h"
#include "platform/Printer.h"
#include "store/Errors.h"
#include "store/PosixFile.h"
#include "store/TextFormat.h"

namespace {

std::string LocalPath(const QString &path)
{
    // Turns the name into the bytes Qt uses for file names on this system, which may differ from
    // the UTF-8 that toStdString() alone would give.
    return QFile::encodeName(path).toStdString();
}

void WriteFile(const QString &path, const QByteArray &bytes)
{
    // Takes the finished bytes in one piece, so callers build the whole file in memory before the
    // path is touched.
    posixfile::ReplaceWholeFile(LocalPath(path), std::vector<unsigned char>(bytes.begin(), bytes.end()));
}

// The source fitted into target with its proportions kept, centred.
QRectF Fitted(const QSizeF &source, const QRectF &target)
{
    // A source of 800 by 400 in a target of 1000 by 1000 becomes 1000 by 500 and starts 250 below
    // the target's top, half of the 500 left over.
    const QSizeF size = source.scaled(target.size(), Qt::KeepAspectRatio);
    return QRectF(target.left() + (target.width() - size.width()) / 2,
                  target.top() + (target.height() - size.height()) / 2, size.width(), size.height());
}

// A point's label without the clock time the chart shows under it: the
// values belong to the day.
QString DayOfLabel(const std::string &label)
{
    // Cuts a time at the end of the label, with optional seconds and one word after it: "3/14/2024
    // 12:00:00 PM" becomes "3/14/2024". The space required before the hour keeps a date such as
    // 14.03.2024 from being taken for a time.
    static const QRegularExpression clock(QStringLiteral(R"(\s+\d{1,2}[:.]\d{2}([:.]\d{2})?(\s*[^\s\d]+)?$)"));
    return QString::fromStdString(label).remove(clock);
}

// One day of the chart for screen readers: named by its date and values.
// The keyboard's day cursor moves the accessible focus from day to day, as
// in a list (Qt 6.4 passes a changed description to Orca as an object, not
// as words, so a description cannot carry the moves).
class DayInterface : public QAccessibleInterface {
public:
    DayInterface(ChartControl *chart, int point) : chart_(chart), point_(point) {}

    // The chart may be gone, which empties the QPointer, or may have been redrawn with fewer
    // points, while a reader still holds this day.
    bool isValid() const override { return chart_ && point_ < chart_->content().PointCount; }
    // A day has no QObject of its own, so Qt cannot find or remove its interface through one;
    // ChartInterface keeps it by its registered id instead.
    QObject *object() const override { return nullptr; }
    QWindow *window() const override { return chart_ ? chart_->window()->windowHandle() : nullptr; }
    QList<std::pair<QAccessibleInterface *, QAccessible::Relation>> relations(QAccessible::Relation) const override
    {
        return {};
    }
    QAccessibleInterface *focusChild() const override { return nullptr; }
    QAccessibleInterface *childAt(int, int) const override { return nullptr; }
    QAccessibleInterface *parent() const override { return QAccessible::queryAccessibleInterface(chart_.data()); }
    QAccessibleInterface *child(int) const override { return nullptr; }
    int childCount() const override { return 0; }
    int indexOfChild(const QAccessibleInterface *) const override { return -1; }
    QString text(QAccessible::Text t) const override
    {
        // Worked out when asked for, so a day kept from before a redraw speaks the values now
        // shown.
        return t == QAccessible::Name && chart_ ? chart_->spokenDay(point_) : QString();
    }
    void setText(QAccessible::Text, const QString &) override {}
    QRect rect() const override { return chart_ ? chart_->dayRect(point_) : QRect(); }
    QAccessible::Role role() const override { return QAccessible::ListItem; }
    QAccessible::State state() const override
    {
        QAccessible::State state;
        state.focusable = true;
        state.selectable = true;
        // The cursor's day stays selected when the keyboard leaves the chart, but counts as
        // focused only while the chart has the focus.
        const bool current = chart_ && chart_->dayCursor() == point_;
        state.selected = current;
        state.focused = current && chart_->hasFocus();
        state.invisible = !chart_ || !chart_->isVisible();
        return state;
    }

private:
    QPointer<ChartControl> chart_;
    int point_;
};

// The chart as one object with its days inside (Qt's scroll area would
// show its drawing surface as a second, unnamed-role copy of it).
class ChartInterface : public QAccessibleWidget {
public:
    explicit ChartInterface(QWidget *chart) : QAccessibleWidget(chart, QAccessible::Chart) {}
    ~ChartInterface() override
    {
        // The days are registered without a QObject whose end would remove them, so they must be
        // deleted here by id.
        for (QAccessible::Id id : std::as_const(days_))
            QAccessible::deleteAccessibleInterface(id);
    }
    // The cast holds because ChartFactory makes this interface only for the class name
    // ChartControl.
    ChartControl *chart() const { return static_cast<ChartControl *>(widget()); }
    // Without a cursor (no points or no series, see describe()) the chart has no days inside.
    int childCount() const override { return chart()->dayCursor() < 0 ? 0 : chart()->content().PointCount; }
    QAccessibleInterface *child(int index) const override
    {
        if (index < 0 || index >= childCount())
            return nullptr;
        // A day is made the first time it is asked for and then reused, so a reader meets the same
        // object for the same point, and focus events name a day it already knows.
        auto known = days_.constFind(index);
        if (known != days_.constEnd())
            return QAccessible::accessibleInterface(*known);
        auto *day = new DayInterface(chart(), index);
        // Registering hands the interface to Qt's cache; from here on it is reached and deleted
        // through the id.
        days_.insert(index, QAccessible::registerAccessibleInterface(day));
        return day;
    }
    int indexOfChild(const QAccessibleInterface *child) const override
    {
        // Searches only the days already made: an interface that child() has not handed out cannot
        // be one of them.
        for (auto day = days_.constBegin(); day != days_.constEnd(); ++day)
            if (QAccessible::accessibleInterface(day.value()) == child)
                return day.key();
        return -1;
    }
    QAccessibleInterface *focusChild() const override
    {
        return chart()->hasFocus() && chart()->dayCursor() >= 0 ? child(chart()->dayCursor()) : nullptr;
    }
    QAccessibleInterface *childAt(int, int) const override { return nullptr; }

private:
    // Point number to registered id; mutable because child() is const in Qt's interface and yet
    // fills it.
    mutable QHash<int, QAccessible::Id> days_;
};

QAccessibleInterface *ChartFactory(const QString &className, QObject *object)
{
    // Returning null for other classes lets Qt go on to its other factories and its own
    // interfaces.
    if (className == QLatin1String("ChartControl") && object && object->isWidgetType())
        return new ChartInterface(static_cast<QWidget *>(object));
    return nullptr;
}

}  // namespace

ChartControl::ChartControl(QWidget *parent) : QChartView(parent), look_(StandardLook())
{
    setObjectName("chtBio");
    // Screen drawing without smoothing (a third of the first paint's time);
    // images and prints are smoothed.
    setRenderHint(QPainter::Antialiasing, false);
    setFrameShape(QFrame::NoFrame);
    setFocusPolicy(Qt::StrongFocus);
    setMouseTracking(true);
    viewport()->setMouseTracking(true);
    // A static's initialiser runs once, so the factory is installed with the first chart made and
    // not again for later ones.
    static const bool accessible = [] {
        QAccessible::installFactory(ChartFactory);
        return true;
    }();
    (void)accessible;
    setAccessibleName(tr("Biorhythm chart"));
    chart()->setAcceptHoverEvents(false);
    // Sets dark_, shownLook_ and the background before anything is drawn, so that an empty chart
    // already matches the window.
    followPalette();
}

void ChartControl::followPalette()
{
    dark_ = IsDarkColour(FromQColor(palette().color(QPalette::Window)));
    shownLook_ = dark_ ? DarkChartLook(look_) : look_;
    scene()->setBackgroundBrush(ToQColor(shownLook_.Background));
}

void ChartControl::changeEvent(QEvent *event)
{
    QChartView::changeEvent(event);
    // The palette affects the chart only through dark_, so a change from one light palette to
    // another costs no redraw. The base class has handled the event by then.
    if (event->type() == QEvent::PaletteChange && IsDarkColour(FromQColor(palette().color(QPalette::Window))) != dark_) {
        followPalette();
        if (drawn_)
            redraw();
    }
}

void ChartControl::SetNumber(int property, std::int16_t value)
{
    act(calls_.SetNumber(property, value), QString());
}

void ChartControl::SetText(int property, const QString &text)
{
    // The text goes along a second time because a template action needs it as the file's path.
    act(calls_.SetText(property, text.toStdString()), text);
}

void ChartControl::SetElement(int property, std::int16_t index, std::int32_t value)
{
    act(calls_.SetElement(property, index, value), QString());
}

void ChartControl::SetElement(int property, std::int16_t index, float value)
{
    act(calls_.SetElement(property, index, value), QString());
}

void ChartControl::SetElement(int property, std::int16_t index, const QString &text)
{
    act(calls_.SetElement(property, index, text.toStdString()), QString());
}

void ChartControl::act(ChartAction action, const QString &text)
{
    switch (action) {
    case ChartAction::None: break;
    case ChartAction::ReadTemplate:
        // look_ is replaced only after the file has been read, so an exception from the reading
        // leaves the old look in place. Before the first drawing the new look just waits in look_.
        look_ = ReadLookFile(LocalPath(text));
        if (drawn_)
            redraw();
        break;
    case ChartAction::WriteTemplate: WriteLookFile(LocalPath(text), look_); break;
    case ChartAction::Draw:
        // Lets go of content given by showContent(), so that the drawing follows what the numbered
        // calls have gathered.
        shown_.reset();
        drawn_ = true;
        redraw();
        break;
    case ChartAction::Print: print(); break;
    }
}

void ChartControl::showContent(const ChartContent &content)
{
    shown_ = content;
    drawn_ = true;
    redraw();
}

void ChartControl::setLook(const ChartLook &look)
{
    look_ = look;
    redraw();
    // Sent after the redraw, so a listener finds the new look already on the screen. A template
    // read through act() does not send it.
    emit lookChanged();
}

void ChartControl::redraw()
{
    // Derived anew each time, since look_ may have been replaced since the palette was last
    // followed.
    shownLook_ = dark_ ? DarkChartLook(look_) : look_;
    // The size must be set before DrawChart, and is noted in laidOut_ afterwards so that
    // resizeEvent() can tell whether the layout is still good.
    chart()->resize(size());
    DrawChart(*chart(), content(), shownLook_);
    laidOut_ = chart()->size();
    describe();
}

void ChartControl::resizeEvent(QResizeEvent *event)
{
    QChartView::resizeEvent(event);
    // The base class has just fitted the chart to the view. If redraw() already laid it out at
    // that size nothing is left to do; otherwise placing the parts anew is enough, without a full
    // redraw.
    if (drawn_ && chart()->size() != laidOut_) {
        LayoutChart(*chart(), content(), shownLook_);
        laidOut_ = chart()->size();
    }
}

void ChartControl::describe()
{
    const ChartContent &c = content();
    setAccessibleName(c.Title.empty() ? tr("Biorhythm chart") : QString::fromStdString(c.Title));
    // Nothing to show means no cursor (-1). A cursor still within the points keeps its place over
    // a redraw; one not yet set or past the end goes to today, or to the last point of a shorter
    // chart.
    if (c.PointCount == 0 || c.SeriesCount == 0)
        cursor_ = -1;
    else if (cursor_ < 0 || cursor_ >= c.PointCount)
        cursor_ = std::min(kTodayPoint, c.PointCount - 1);
    setAccessibleDescription(summary());
}

QString ChartControl::summary() const
{
    const ChartContent &c = content();
    // With no point for today, or no series, there is nothing to sum up.
    if (c.PointCount <= kTodayPoint || c.SeriesCount == 0)
        return QString();
    QStringList critical;
    for (int s = 0; s < c.SeriesCount; ++s) {
        const std::vector<double> &values = c.Values[std::size_t(s)];
        // Starts after today, whose own values are already spoken, and stops at the first match,
        // so a rhythm adds at most one day. The comparison is exact: a curve that merely crosses
        // the neutral value between two points is not counted.
        for (int i = kTodayPoint + 1; i < c.PointCount; ++i)
            if (values[std::size_t(i)] == kNeutralValue) {
                critical << tr("%1 %2").arg(QString::fromStdString(c.Legends[std::size_t(s)]),
                                            DayOfLabel(c.Labels[std::size_t(i)]));
                break;
            }
    }
    QString text = tr("Today, %1.").arg(spokenDay(kTodayPoint));
    if (!critical.isEmpty())
        text += ' ' + tr("Next critical day: %1.").arg(critical.join(", "));
    return text;
}

QRect ChartControl::dayRect(int point) const
{
    // The mapping below needs a series to measure by, and an empty rectangle tells the reader
    // there is no place.
    if (point < 0 || chart()->series().isEmpty())
        return QRect();
    const QRectF plot = chart()->plotArea();
    const double x = chart()->mapToPosition(QPointF(point, 0), chart()->series().first()).x();
    // A strip four units wide around the day's line, as high as the plot area. It is then taken
    // from chart to scene, to viewport and to the screen, since readers expect screen coordinates.
    const QRectF strip(x - 2, plot.top(), 4, plot.height());
    const QRect inView = mapFromScene(chart()->mapToScene(strip).boundingRect()).boundingRect();
    return QRect(viewport()->mapToGlobal(inView.topLeft()), inView.size());
}

QString ChartControl::spokenDay(int point) const
{
    const ChartContent &c = content();
    if (point < 0 || point >= c.PointCount)
        return QString();
    QStringList values;
    for (const NamedValue &value : PointValues(c, look_, point)) {
        // Said as a whole number, 49.6 as 50, while "critical" is judged on the unrounded value.
        QString said = tr("%1 %2").arg(value.name, QString::number(value.value, 'f', 0));
        if (value.value == kNeutralValue)
            said += ' ' + tr("critical");
        values << said;
    }
    return tr("%1: %2").arg(DayOfLabel(c.Labels[std::size_t(point)]), values.join(", "));
}

void ChartControl::moveCursor(int point)
{
    const int count = content().PointCount;
    if (cursor_ < 0 || count == 0)
        return;
    // Callers may ask for a point outside the chart: with 30 points, a week on from point 27 is 34
    // and becomes 29.
    point = std::clamp(point, 0, count - 1);
    // Pressing on at either end stops here, so the same day is not announced again.
    if (point == cursor_)
        return;
    cursor_ = point;
    // The cursor line is painted in drawForeground(), so the viewport must be repainted for it to
    // move.
    viewport()->update();
    // Said at once by a reader: the focus moves to that day.
    setAccessibleDescription(spokenDay(cursor_));
    // With no assistive program running, no day interfaces are made just for moving the cursor.
    if (QAccessible::isActive())
        if (QAccessibleInterface *face = QAccessible::queryAccessibleInterface(this))
            if (QAccessibleInterface *day = face->child(cursor_)) {
                QAccessibleEvent moved(day, QAccessible::Focus);
                QAccessible::updateAccessibility(&moved);
            }
}

bool ChartControl::viewportEvent(QEvent *event)
{
    if (event->type() == QEvent::ToolTip) {
        auto *help = static_cast<QHelpEvent *>(event);
        // The help position is in viewport pixels; plotArea() and mapToValue() work in the chart's
        // own coordinates, so it passes through the scene.
        const QPointF scenePos = mapToScene(help->pos());
        const QPointF inChart = chart()->mapFromScene(scenePos);
        QString text;
        if (chart()->plotArea().contains(inChart) && !chart()->series().isEmpty()) {
            const QPointF value = chart()->mapToValue(inChart, chart()->series().first());
            // Points lie at whole x values, so the pointer takes the nearest day: 12.4 gives point
            // 12 and 12.6 gives 13.
            text = PointDescription(content(), look_, int(std::lround(value.x())));
        }
        if (text.isEmpty())
            QToolTip::hideText();
        else
            QToolTip::showText(help->globalPos(), text, this);
        // Reported as handled even without a text, so that the base class does not look for a
        // tooltip of its own.
        return true;
    }
    return QChartView::viewportEvent(event);
}

void ChartControl::keyPressEvent(QKeyEvent *event)
{
    // The menu key and Shift+F10 open the menu (taking the key, so that the
    // window system opens it only once).
    if (event->key() == Qt::Key_Menu || (event->key() == Qt::Key_F10 && event->modifiers() == Qt::ShiftModifier)) {
        event->accept();
        QContextMenuEvent menuEvent(QContextMenuEvent::Keyboard, rect().center(), mapToGlobal(rect().center()));
        contextMenuEvent(&menuEvent);
        return;
    }
    // Without a cursor, or with a modifier held, the keys go on to the base class. The steps need
    // no range check, as moveCursor() clamps them.
    if (cursor_ >= 0 && event->modifiers() == Qt::NoModifier) {
        constexpr int kWeek = 7;
        switch (event->key()) {
        case Qt::Key_Left: moveCursor(cursor_ - 1); return;
        case Qt::Key_Right: moveCursor(cursor_ + 1); return;
        case Qt::Key_PageUp: moveCursor(cursor_ - kWeek); return;
        case Qt::Key_PageDown: moveCursor(cursor_ + kWeek); return;
        case Qt::Key_Home: moveCursor(0); return;
        case Qt::Key_End: moveCursor(content().PointCount - 1); return;
        default: break;
        }
    }
    QChartView::keyPressEvent(event);
}

void ChartControl::focusInEvent(QFocusEvent *event)
{
    QChartView::focusInEvent(event);
    // The focus frame and cursor line depend on hasFocus(), so gaining the focus needs a repaint,
    // as losing it does.
    viewport()->update();
}

void ChartControl::focusOutEvent(QFocusEvent *event)
{
    QChartView::focusOutEvent(event);
    viewport()->update();
    // Back to the summary the next time the chart is reached.
    setAccessibleDescription(summary());
}

void ChartControl::drawForeground(QPainter *painter, const QRectF &rect)
{
    QChartView::drawForeground(painter, rect);
    // Where the keyboard is; on the screen only, never in prints or images.
    if (hasFocus()) {
        painter->save();
        painter->setPen(QPen(ToQColor(InkOn(shownLook_.Background)), 1, Qt::DotLine));
        painter->setBrush(Qt::NoBrush);
        // Keeps the frame one pixel inside on each side: in a viewport 100 wide the rectangle
        // starts at 1 and is 97 wide, so its right line falls on 98 of 0 to 99. The foreground
        // painter works in scene coordinates, hence the mapping.
        painter->drawRect(mapToScene(viewport()->rect().adjusted(1, 1, -2, -2)).boundingRect());
        // The day cursor: a line across the plot area at its point.
        if (cursor_ >= 0 && !chart()->series().isEmpty()) {
            const QRectF plot = chart()->plotArea();
            const double x = chart()->mapToPosition(QPointF(cursor_, 0), chart()->series().first()).x();
            painter->setPen(QPen(ToQColor(ReadableOn(0x000000, shownLook_.PlotBackground)), 2, Qt::DashLine));
            painter->drawLine(chart()->mapToScene(QPointF(x, plot.top())),
                              chart()->mapToScene(QPointF(x, plot.bottom())));
        }
        painter->restore();
    }
}

void ChartControl::contextMenuEvent(QContextMenuEvent *event)
{
    QMenu *menu = createMenu(this);
    // popup() returns at once, so the menu must outlive this function; it deletes itself when
    // closed.
    menu->setAttribute(Qt::WA_DeleteOnClose);
    const QPoint where = event->reason() == QContextMenuEvent::Keyboard ? mapToGlobal(rect().center())
                                                                        : event->globalPos();
    menu->popup(where);
}

QMenu *ChartControl::createMenu(QWidget *parent)
{
    return CreateChartMenu(this, parent);
}

namespace {

void RenderScene(const QChart &chart, QPainter &painter, const QRectF &target)
{
    // Axis labels and legend are placed by Qt Charts' own layout, which waits
    // for the event loop; a print or image may come before it.
    if (QGraphicsLayout *layout = chart.layout())
        layout->activate();
    if (QGraphicsLayout *layout = chart.legend()->layout())
        layout->activate();
    const QRectF source = chart.sceneBoundingRect();
    // Renders the scene and not the view, which keeps the view's foreground, the focus frame and
    // the day cursor, out of the result. The target is fitted beforehand because it may have other
    // proportions than the chart.
    chart.scene()->render(&painter, Fitted(source.size(), target), source, Qt::KeepAspectRatio);
}

}  // namespace

void ChartControl::renderChart(QPainter &painter, const QRectF &target) const
{
    // With equal looks the chart on the screen already is what should come out, so it is rendered
    // as it stands.
    if (shownLook_ == look_) {
        RenderScene(*chart(), painter, target);
        return;
    }
    // Prints and images keep the look as the user set it, light: the chart
    // drawn once more, aside, at the size shown.
    QGraphicsScene scene;
    // Owned by the scene from addItem() on and deleted with it at the end of the function.
    auto *light = new QChart;
    scene.addItem(light);
    // The same size as on the screen, so that both ways of rendering start from the same
    // proportions.
    light->resize(chart()->size());
    DrawChart(*light, content(), look_);
    RenderScene(*light, painter, target);
}

QImage ChartControl::image(double scale) const
{
    // The scale multiplies the pixels: a chart of 800 by 500 at scale 2 gives an image of 1600 by
    // 1000.
    const QSizeF size = chart()->size() * scale;
    QImage result(size.toSize(), QImage::Format_ARGB32_Premultiplied);
    // A new QImage holds undefined pixels, so it must be filled before painting.
    result.fill(Qt::white);
    QPainter painter(&result);
    painter.setRenderHint(QPainter::Antialiasing);
    renderChart(painter, QRectF(QPointF(0, 0), size));
    return result;
}

void ChartControl::printOn(QPagedPaintDevice &device)
{
    QPainter painter;
    if (!painter.begin(&device))
        throw LumoraError(tr("The chart could not be printed").toStdString());
    painter.setRenderHint(QPainter::Antialiasing);
    // Only the size is used: the painter's origin already lies at the corner of the printable
    // area, so adding the margins' offset would shift the chart.
    const QRect page = device.pageLayout().paintRectPixels(device.logicalDpiX());
    renderChart(painter, QRectF(QPointF(0, 0), page.size()));
    painter.end();
}

// The chart is wide: printed across the page, on the paper chosen.
QPageLayout ChartControl::printLayout() const
{
    // A copy: turning it to landscape leaves the application's printer as it was.
    QPageLayout layout = ApplicationPrinter().pageLayout();
    layout.setOrientation(QPageLayout::Landscape);
    return layout;
}

void ChartControl::print()
{
    PrintOrSavePdf(this, QString::fromStdString(content().Title), printLayout(),
                   [this](QPagedPaintDevice &device) { printOn(device); });
}

void ChartControl::printPreview()
{
    QPrinter &printer = ApplicationPrinter();
    // The printer is shared by the application, so its orientation is noted here and put back once
    // the dialog closes, whatever was chosen in the preview.
    const QPageLayout::Orientation chosen = printer.pageLayout().orientation();
    printer.setPageOrientation(printLayout().orientation());
    QPrintPreviewDialog dialog(&printer, this);
    dialog.setWindowTitle(tr("Print Preview"));
    connect(&dialog, &QPrintPreviewDialog::paintRequested, this, [this](QPrinter *target) { printOn(*target); });
    OpenPreviewLarge(dialog);
    // Blocks until the dialog is closed; the printer must stay in landscape until then because the
    // preview paints on it.
    dialog.exec();
    printer.setPageOrientation(chosen);
}

void ChartControl::copyToClipboard()
{
    QApplication::clipboard()->setImage(image(2));
}

void ChartControl::saveImage(const QString &path)
{
    // The picture is completed in memory first, so a failure while drawing leaves an existing file
    // at the path alone.
    QBuffer buffer;
    buffer.open(QIODevice::WriteOnly);
    const QString title = QString::fromStdString(content().Title);
    const QSizeF size = chart()->size();
    if (path.endsWith(".svg", Qt::CaseInsensitive)) {
        QSvgGenerator svg;
        svg.setOutputDevice(&buffer);
        svg.setSize(size.toSize());
        svg.setViewBox(QRectF(QPointF(0, 0), size));
        svg.setTitle(title);
        // Declared after the generator, so it is destroyed first and ends the drawing before the
        // buffer is closed and written; the PDF branch relies on the same order.
        QPainter painter(&svg);
        renderChart(painter, QRectF(QPointF(0, 0), size));
    } else if (path.endsWith(".pdf", Qt::CaseInsensitive)) {
        QPdfWriter pdf(&buffer);
        pdf.setTitle(title);
        // A chart 800 pixels wide gives a page of 600 points, which at the resolution of 96 set
        // below is 800 pixels again. With no margins the chart fills the page exactly.
        pdf.setPageSize(QPageSize(size * 0.75, QPageSize::Point));  // pixels at 96 dpi
        pdf.setPageMargins(QMarginsF());
        pdf.setResolution(96);
        QPainter painter(&pdf);
        renderChart(painter, QRectF(QPointF(0, 0), size));
    } else {
        // Any other ending, or none, gets a PNG at twice the size shown.
        image(2).save(&buffer, "PNG");
    }
    buffer.close();
    WriteFile(path, buffer.data());
}

void ChartControl::SetExtraCycle(std::size_t cycle, const QString &legend, const std::vector<double> &values)
{
    // Only stored, without act(): the screen does not change until the next drawing.
    calls_.SetExtraCycle(cycle, legend.toStdString(), values);
}

void ChartControl::exportValues(const QString &path)
{
    const ChartContent &c = content();
    // Taken once and used for the heading and the rows alike, so that their columns match.
    const std::vector<std::size_t> extra = ShownExtraCycles(c, look_);
    // Columns in rhythm order; the window fills physical, intellectual, emotional.
    const int order[] = {0, 2, 1};
    std::string text;
    AppendCsvField(text, (dateHeading_.isEmpty() ? tr("Date") : dateHeading_).toStdString());
    // The check lets a chart with fewer series through: with two, index 2 is skipped and columns 0
    // and 1 remain.
    for (int s : order)
        if (s < c.SeriesCount) {
            text += ',';
            AppendCsvField(text, c.Legends[std::size_t(s)]);
        }
    for (const std::size_t e : extra) {
        text += ',';
        AppendCsvField(text, c.ExtraLegends[e]);
    }
    text += kCsvLineEnd;
    for (int i = 0; i < c.PointCount; ++i) {
        // The label is written whole, with any clock time that the spoken text leaves out.
        AppendCsvField(text, c.Labels[std::size_t(i)]);
        for (int s : order)
            if (s < c.SeriesCount) {
                const double value = c.Values[std::size_t(s)][std::size_t(i)];
                // The comma comes before the check, so a value that is not finite leaves an empty
                // field and later columns stay in place. QString::number writes a decimal point in
                // any locale, so a number cannot split into two fields.
                text += ',';
                if (std::isfinite(value))
                    text += QString::number(value, 'g', 6).toStdString();
            }
        for (const std::size_t e : extra) {
            const std::vector<double> &values = c.ExtraValues[e];
            text += ',';
            // An extra cycle may hold fewer values than there are points; the missing ones become
            // empty fields too.
            if (std::size_t(i) < values.size() && std::isfinite(values[std::size_t(i)]))
                text += QString::number(values[std::size_t(i)], 'g', 6).toStdString();
        }
        text += kCsvLineEnd;
    }
    WriteFile(path, QByteArray::fromStdString(text));
}

QString ChartControl::askFileName(const QString &caption, const QString &filters)
{
    return FileDialog::saveFileName(this, caption, QString(), filters);
}
