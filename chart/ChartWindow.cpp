/*
 * Shows the current person's cycles in a fixed-size dialog with a chart above and a bar of buttons
 * below. FormShow sends the chart its data as a sequence of calls through calls_: template,
 * opening, legends, axis, title, one pass per series, extra cycles, and last the closing call that
 * draws. The person and the words come from the shared CurrentPerson and ReportWords, which must
 * be filled before the dialog is shown. Closing goes through done(), which stores the template
 * again.
 */
#include "chart/ChartWindow.h"

#include <QFile>
#include <QFontMetrics>
#include <QToolButton>
#include <cstdint>
#include <memory>

#include "chart/ChartCalls.h"
#include "chart/ChartControl.h"
#include "chart/ChartProperties.h"
#include "cycles/CycleModel.h"
#include "cycles/ExtraCycles.h"
#include "chart/InterpretationsWindow.h"
#include "lang/Vocabulary.h"
#include "platform/Picture.h"
#include "platform/DateFormat.h"
#include "platform/DialogSetup.h"
#include "platform/ErrorHandler.h"
#include "lang/Languages.h"
#include "platform/ShadowLabel.h"
#include "platform/SpeedBar.h"
#include "store/Clock.h"
#include "store/CurrentState.h"
#include "store/ProgramFiles.h"

namespace {

constexpr int kHelpContext = 1002;
constexpr int kBarHeight = 52;

using enum ChartProperty;

constexpr int kSeries = 3;

QString Word(const std::string &utf8)
{
    return QString::fromStdString(utf8);
}

// The rhythm items' captions in one face that holds them all: where one is
// too wide for its item (the longer rhythm words) all three are set in the
// narrow face, and only then smaller, so that each is read whole and the
// three look alike.
constexpr int kCaptionPadding = 6;
constexpr int kSmallestCaptionPixels = 9;

// Takes at least one item, since the starting font comes from the first button's parent. Starting
// there and not from a button means a face narrowed by an earlier call is not carried over.
void FitCaptions(const std::vector<std::pair<QToolButton *, QString>> &items)
{
    QFont font = items.front().first->parentWidget()->font();
    auto allFit = [&items](const QFont &face) {
        const QFontMetrics metrics(face);
        return std::all_of(items.begin(), items.end(), [&metrics](const auto &item) {
            return metrics.horizontalAdvance(item.second) <= item.first->width() - kCaptionPadding;
        });
    };
    if (!allFit(font)) {
        font.setFamilies({QStringLiteral("Arial Narrow"), QStringLiteral("Liberation Sans Narrow")});
        // The narrow face is tried at full size first, then one pixel smaller per pass: 11, 10, 9.
        // At 9 the loop stops even if a caption is still too wide. It needs a font sized in
        // pixels, as pixelSize() is -1 for one sized in points.
        while (font.pixelSize() > kSmallestCaptionPixels && !allFit(font))
            font.setPixelSize(font.pixelSize() - 1);
    }
    for (const auto &[item, caption] : items) {
        item->setFont(font);
        item->setText(caption);
    }
}

QString TemplatePath()
{
    // The stored path is in the file system's encoding; decodeName converts it to a QString.
    return QFile::decodeName(BoundFiles().chartTemplateFile.c_str());
}

}  // namespace

QString TfrmBioChart::templateFile()
{
    return TemplatePath();
}

TfrmBioChart::TfrmBioChart(QWidget *owner, ChartCalls *calls) : QDialog(owner)
{
    setObjectName("frmBioChart");
    SetUpDialog(this, "Cyclarion Chart", kHelpContext);
    // Stands only until FormShow puts the person's name in the title.
    setWindowTitle("frmBioChart");
    // MS Sans Serif is rarely installed here, and fontconfig's fallback for it
    // is a wide face; Liberation Sans is nearer in width.
    QFont sans;
    sans.setFamilies({QStringLiteral("MS Sans Serif"), QStringLiteral("Liberation Sans")});
    // Set in pixels because the layout is in fixed pixels too, and FitCaptions counts down from a
    // pixel size.
    sans.setPixelSize(11);
    setFont(sans);
    setFixedSize(581, 414);

    auto *control = new ChartControl(this);
    control->setObjectName("chtBio");
    control->setGeometry(0, 0, 581, 361);
    chtBio_ = control;
    // Another receiver can be passed in to take the calls in the control's place; the control is
    // still created and shown.
    calls_ = calls ? calls : control;

    barBioChart_ = new SpeedBar(this);
    barBioChart_->setObjectName("barBioChart");
    barBioChart_->setProperty("section", "Bio Chart Menu");
    // The bar's top is at 414 - 52 = 362, one pixel below the chart's area, which ends at 361.
    barBioChart_->setGeometry(0, height() - kBarHeight, width(), kBarHeight);
    barBioChart_->setButtonSize(QSize(66, 44));
    barBioChart_->setButtonOffsets(4, 4);

    btnPhysical_ = addItem("btnPhysical", QT_TR_NOOP("Physical"), QT_TR_NOOP("Physical Interpretation|"), "physical",
                           235, &TfrmBioChart::btnPhysicalClick);
    btnIntellectual_ = addItem("btnIntellectual", QT_TR_NOOP("Intellectual"),
                               QT_TR_NOOP("Intellectual Interpretation|"), "intellectual", 301,
                               &TfrmBioChart::btnIntellectualClick);
    btnEmotional_ = addItem("btnEmotional", QT_TR_NOOP("Emotional"), QT_TR_NOOP("Emotional Interpretation|"),
                            "emotional", 367, &TfrmBioChart::btnEmotionalClick);
    btnPrint_ = addItem("SpeedItem4", QT_TR_NOOP("Print"), QT_TR_NOOP("Print Cyclarion Chart|"), "print", 444,
                        &TfrmBioChart::mniPrintChartClick);
    btnClose_ = addItem("btnClose", QT_TR_NOOP("Close"), QT_TR_NOOP("Close Cyclarion Chart|"), "close", 510,
                        &TfrmBioChart::mniCloseChartClick);
    setTabOrder(chtBio_, btnPhysical_);
}

QToolButton *TfrmBioChart::addItem(const char *name, const char *text, const char *hint, const char *picture, int x,
                                   void (TfrmBioChart::*handler)())
{
    const QString path = QStringLiteral(":/pictures/%1").arg(QLatin1String(picture));
    // chopped(1) cuts the last character, the "|" that ends each hint, for the short form; the
    // full hint goes along as well. A translation has to keep that final "|", or it loses a
    // letter.
    QToolButton *button = barBioChart_->addButton(name, tr(text), tr(hint).chopped(1), tr(hint),
                                                  LoadPicture(path + ".png"), LoadPicture(path + "_disabled.png"), x);
    // A handler may throw, for instance when a property is refused, and an exception must not pass
    // through Qt's event loop, so each click runs inside Guarded.
    connect(button, &QToolButton::clicked, this, [this, handler] { Guarded([this, handler] { (this->*handler)(); }); });
    return button;
}

void TfrmBioChart::showEvent(QShowEvent *event)
{
    QDialog::showEvent(event);
    showOnce_([this] { FormShow(); });
}

void TfrmBioChart::FormShow()
{
    setWindowTitle(tr("Cyclarions - %1").arg(Word(CurrentPerson.Name)));
    calls_->SetText(PropertyNumber(TemplateRead), templateFile());

    // Has to come before BuildChartPoints below, which is given CurrentPerson.AgeInDays.
    ComputeAgeInDays(CurrentPerson.BirthDate);
    const DayNumber now = Now();
    // A span of 30 days gives 61 points and sends 60 * 65536 + 3 = 3932163; ChartCallHandler adds
    // the one back and makes room for 61. Its limit of 256 points allows a span of up to 225 days.
    const int points = CurrentPerson.SpanDays + 31;
    calls_->SetElement(PropertyNumber(OpenValues), kValuesElement,
                       static_cast<std::int32_t>((points - 1) * 65536 + kSeries));

    calls_->SetElement(PropertyNumber(Legend), 0, Word(ReportWords.Physical));
    calls_->SetElement(PropertyNumber(Legend), 1, Word(ReportWords.Intellectual));
    calls_->SetElement(PropertyNumber(Legend), 2, Word(ReportWords.Emotional));
    // A language without a row leaves the date heading as it was.
    if (const LanguageRow *row = LanguageRowOf(CurrentPerson.Language))
        calls_->SetDateHeading(QString::fromUtf8(row->DateHeading));
    // Done here and not in the constructor because the captions are the report's words, which
    // replace the button texts given there.
    FitCaptions({{btnPhysical_, Word(ReportWords.Physical)},
                 {btnIntellectual_, Word(ReportWords.Intellectual)},
                 {btnEmotional_, Word(ReportWords.Emotional)}});

    calls_->SetElement(PropertyNumber(AxisSetting), kAxisStartElement, 0.0f);
    calls_->SetElement(PropertyNumber(AxisLabel), 0, Word(ReportWords.Low));
    calls_->SetElement(PropertyNumber(AxisLabel), 1, Word(ReportWords.Critical));
    calls_->SetElement(PropertyNumber(AxisLabel), 2, Word(ReportWords.High));
    // With start 0 and step 50, labels 0, 1 and 2 stand at 0, 50 and 100. The float literals
    // select the overload for reals, the one kind AxisSetting accepts.
    calls_->SetElement(PropertyNumber(AxisSetting), kAxisStepElement, 50.0f);
    calls_->SetNumber(PropertyNumber(CurrentSeries), 0);

    const QString title = tr("Cyclarion Chart for %1 born on %2")
                              .arg(Word(CurrentPerson.Name), DateTimeText(CurrentPerson.BirthDate));
    calls_->SetElement(PropertyNumber(TitleSetting), kTitleElement, kTitleShown);
    calls_->SetElement(PropertyNumber(Title), kTitleElement, title);

    // Built once and used for each series, so that they share the same days and indexes.
    const std::vector<ChartPoint> chart = BuildChartPoints(CurrentPerson.AgeInDays, now, CurrentPerson.SpanDays);
    for (const ChartPoint &point : chart) {
        const auto i = static_cast<std::int16_t>(point.Index);
        calls_->SetElement(PropertyNumber(Value), i, static_cast<float>(point.Physical));
        // Labels belong to the points and not to a series, so the first pass alone writes them.
        calls_->SetElement(PropertyNumber(Label), i, DateTimeText(point.LabelDate));
    }
    calls_->SetNumber(PropertyNumber(CurrentSeries), 1);
    for (const ChartPoint &point : chart)
        calls_->SetElement(PropertyNumber(Value), static_cast<std::int16_t>(point.Index),
                           static_cast<float>(point.Intellectual));
    calls_->SetNumber(PropertyNumber(CurrentSeries), 2);
    for (const ChartPoint &point : chart)
        calls_->SetElement(PropertyNumber(Value), static_cast<std::int16_t>(point.Index),
                           static_cast<float>(point.Emotional));
    // Each extra cycle is sent whether or not the look shows it, because the chart's menu only
    // flips a flag in the look and supplies no values.
    for (std::size_t c = 0; c < kExtraCycleCount; ++c) {
        std::vector<double> values;
        values.reserve(chart.size());
        for (const ChartPoint &point : chart)
            values.push_back(TriangleCycleValue(ExtraCycleRows()[c].Length, point.DayCount));
        calls_->SetExtraCycle(c, QString::fromUtf8(ExtraCycleName(c, CurrentPerson.Language)), values);
    }
    // Must stay last: it triggers the drawing, and ChartCallHandler refuses values after it. The
    // typed zero selects the integer overload.
    calls_->SetElement(PropertyNumber(CloseValues), kValuesElement, std::int32_t{0});
}

void TfrmBioChart::FormClose()
{
    calls_->SetText(PropertyNumber(TemplateWrite), templateFile());
}

void TfrmBioChart::done(int result)
{
    // The template is written once, whichever way the window closes; a
    // failing write is reported and the window still closes.
    if (!closing_) {
        // Set before the write, so that a second done() arriving while a failure is being reported
        // does not write again.
        closing_ = true;
        Guarded([this] { FormClose(); });
    }
    QDialog::done(result);
}

void TfrmBioChart::openInterpretations(const std::string &word, int16_t rhythm)
{
    // Destroyed on return; left to its parent alone, each opened window would stay in memory until
    // the chart window goes.
    auto window = std::make_unique<TfrmBioInterpretations>(this);
    window->lblInterp->setText(Word(word));
    // Set before exec, so the chosen rhythm is in the shared record while the window is open; it
    // remains there afterwards.
    CurrentPerson.InterpretationRhythm = rhythm;
    window->exec();
}

void TfrmBioChart::btnPhysicalClick()
{
    openInterpretations(ReportWords.Physical, Physical);
}

void TfrmBioChart::btnIntellectualClick()
{
    openInterpretations(ReportWords.Intellectual, Intellectual);
}

void TfrmBioChart::btnEmotionalClick()
{
    openInterpretations(ReportWords.Emotional, Emotional);
}

void TfrmBioChart::mniPrintChartClick()
{
    calls_->SetNumber(PropertyNumber(Print), 0);
}

void TfrmBioChart::mniCloseChartClick()
{
    // QDialog turns the close into reject(), which calls done(), so the template is stored on this
    // path too.
    close();
}
