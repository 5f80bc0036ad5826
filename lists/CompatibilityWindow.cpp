/*
 * Runs the dialog that compares two people. FormShow calls LoadPeople, which copies the records
 * with a usable birth date into choices_ and fills both person choosers from it in the same order,
 * so a chooser's index is also an index into choices_. Every later change in a chooser goes
 * through cboChoiceChange to showFigures, which sets the figures and gives the chart new content
 * from BuildContent. The choosers are connected before they are filled, so code that fills them
 * must block their signals and then call showFigures itself.
 */
#include "lists/CompatibilityWindow.h"

#include <QComboBox>
#include <QGridLayout>
#include <QLabel>
#include <QPushButton>
#include <algorithm>
#include <cmath>

#include "chart/ChartControl.h"
#include "cycles/Compatibility.h"
#include "cycles/CycleModel.h"
#include "platform/DateFormat.h"
#include "platform/DialogSetup.h"
#include "platform/ErrorHandler.h"
#include "store/Clock.h"
#include "store/Cp1252.h"

namespace {

// Indexed by the Rhythm value, like kRhythmTitles below, so the order of both must follow that
// enum. The macro only marks the strings for translation; tr looks them up when they are used.
const char *const kRhythmNames[] = {QT_TRANSLATE_NOOP("TfrmCompatibility", "Physical"),
                                    QT_TRANSLATE_NOOP("TfrmCompatibility", "Emotional"),
                                    QT_TRANSLATE_NOOP("TfrmCompatibility", "Intellectual")};
// Whole sentences, as other languages bend the rhythm's name to fit.
const char *const kRhythmTitles[] = {
    QT_TRANSLATE_NOOP("TfrmCompatibility", "Physical rhythm of both over the next month"),
    QT_TRANSLATE_NOOP("TfrmCompatibility", "Emotional rhythm of both over the next month"),
    QT_TRANSLATE_NOOP("TfrmCompatibility", "Intellectual rhythm of both over the next month")};

QString NameOf(const BirthdayRecord &record)
{
    return QString::fromStdString(Cp1252ToUtf8(record.Name));
}

}  // namespace

TfrmCompatibility::TfrmCompatibility(SharedPeople people, QWidget *owner) : QDialog(owner), people_(std::move(people))
{
    setObjectName("frmCompatibility");
    SetUpDialog(this, "Compatibility", kHelpContext, DialogSize::Resizable);
    setWindowTitle(tr("Compatibility"));
    buildControls();
    resize(640, 520);
}

void TfrmCompatibility::buildControls()
{
    // Takes the member pointers by reference, so that one call creates a label and its box and
    // stores both in the dialog.
    auto makeChooser = [this](QLabel *&label, QComboBox *&box, const char *labelName, const char *boxName,
                              const QString &caption) {
        label = new QLabel(caption, this);
        label->setObjectName(labelName);
        box = new QComboBox(this);
        box->setObjectName(boxName);
        label->setBuddy(box);  // named by its label: a reader hears the chosen value too
        connect(box, &QComboBox::currentIndexChanged, this, [this] { Guarded([this] { cboChoiceChange(); }); });
    };
    makeChooser(lblFirst_, cboFirst_, "lblFirst", "cboFirst", tr("&First person:"));
    makeChooser(lblSecond_, cboSecond_, "lblSecond", "cboSecond", tr("&Second person:"));
    makeChooser(lblRhythm_, cboRhythm_, "lblRhythm", "cboRhythm", tr("&Chart of the rhythm:"));
    {
        // The first item added to an empty box becomes the current one and would emit
        // currentIndexChanged. That would reach showFigures while the figure labels are still
        // null.
        const QSignalBlocker quiet(cboRhythm_);  // nothing to draw yet
        // The rhythm's number travels as item data, so showFigures need not rely on the row or the
        // translated text.
        for (Rhythm rhythm : {Physical, Emotional, Intellectual})
            cboRhythm_->addItem(tr(kRhythmNames[rhythm]), int(rhythm));
    }

    auto makeFigure = [this](const char *name) {
        auto *label = new QLabel(this);
        label->setObjectName(name);
        label->setTextInteractionFlags(Qt::TextSelectableByKeyboard | Qt::TextSelectableByMouse);
        label->setFocusPolicy(Qt::TabFocus);  // screen readers reach the figures
        return label;
    };
    lblPhysical_ = makeFigure("lblPhysical");
    lblEmotional_ = makeFigure("lblEmotional");
    lblIntellectual_ = makeFigure("lblIntellectual");
    lblMean_ = makeFigure("lblMean");
    QFont bold = lblMean_->font();
    bold.setBold(true);
    lblMean_->setFont(bold);

    chtCompatibility_ = new ChartControl(this);
    chtCompatibility_->setObjectName("chtCompatibility");
    chtCompatibility_->setMinimumSize(560, 320);

    btnClose_ = new QPushButton(tr("Close"), this);
    btnClose_->setObjectName("btnClose");
    // Otherwise Enter pressed in a chooser could press Close, as a dialog gives Enter to an
    // auto-default button.
    btnClose_->setAutoDefault(false);
    connect(btnClose_, &QPushButton::clicked, this, [this] { btnCloseClick(); });

    auto *layout = new QGridLayout(this);
    layout->addWidget(lblFirst_, 0, 0);
    layout->addWidget(cboFirst_, 0, 1);
    layout->addWidget(lblSecond_, 1, 0);
    layout->addWidget(cboSecond_, 1, 1);
    auto *figures = new QVBoxLayout;
    for (QLabel *figure : {lblPhysical_, lblEmotional_, lblIntellectual_, lblMean_})
        figures->addWidget(figure);
    // The figures stand in the third column, beside the three rows of choosers.
    layout->addLayout(figures, 0, 2, 3, 1);
    layout->addWidget(lblRhythm_, 2, 0);
    layout->addWidget(cboRhythm_, 2, 1);
    layout->setColumnStretch(1, 1);
    layout->addWidget(chtCompatibility_, 3, 0, 1, 3);
    layout->setRowStretch(3, 1);
    auto *buttons = new QHBoxLayout;
    buttons->addStretch();
    buttons->addWidget(btnClose_);
    layout->addLayout(buttons, 4, 0, 1, 3);

    // Each call puts its second widget right after its first, so the chain has to be built from
    // front to back.
    setTabOrder(cboFirst_, cboSecond_);
    setTabOrder(cboSecond_, cboRhythm_);
    setTabOrder(cboRhythm_, lblPhysical_);
    setTabOrder(lblPhysical_, lblEmotional_);
    setTabOrder(lblEmotional_, lblIntellectual_);
    setTabOrder(lblIntellectual_, lblMean_);
    setTabOrder(lblMean_, chtCompatibility_);
    setTabOrder(chtCompatibility_, btnClose_);
}

void TfrmCompatibility::showEvent(QShowEvent *event)
{
    QDialog::showEvent(event);
    showOnce_([this] { FormShow(); });
}

void TfrmCompatibility::FormShow()
{
    cboFirst_->setFocus();
    LoadPeople();
}

void TfrmCompatibility::LoadPeople()
{
    // The records are copied, so the dialog goes on comparing these values until LoadPeople runs
    // again. A person whose birth date does not decode is left out, since there is no day to count
    // the rhythms from.
    choices_.clear();
    for (const int16_t slot : people_->listOrder()) {
        const BirthdayRecord &person = *people_->person(slot);
        if (DecodeDate(person.BirthDate))
            choices_.push_back(person);
    }

    // Without the blocker, clearing and filling would call showFigures while one box is new and
    // the other still old. Both boxes get one item per entry of choices_, in the same order.
    for (QComboBox *box : {cboFirst_, cboSecond_}) {
        const QSignalBlocker quiet(box);
        box->clear();
        for (const BirthdayRecord &record : choices_)
            box->addItem(QString("%1 (%2)").arg(NameOf(record), FormatShortDate(record.BirthDate)));
    }
    // The person chosen in the main list first, then the next one.
    int first = 0;
    // Slot and name must both match, so a slot that now holds someone else does not count. With no
    // match, first stays 0.
    for (std::size_t k = 0; k < choices_.size(); ++k)
        if (choices_[k].Slot == CurrentRecord.Slot && choices_[k].Name == CurrentRecord.Name)
            first = static_cast<int>(k);
    {
        const QSignalBlocker quiet(cboFirst_);
        cboFirst_->setCurrentIndex(choices_.empty() ? -1 : first);
    }
    const QSignalBlocker quiet(cboSecond_);
    // The next person, wrapping round at the end: with three choices and first = 2, (2 + 1) % 3
    // gives 0. A single person is compared with himself or herself, and an empty list gives -1.
    cboSecond_->setCurrentIndex(choices_.size() < 2 ? (choices_.empty() ? -1 : 0) : (first + 1) % int(choices_.size()));
    // The blocked boxes sent no signal, so the figures are drawn here, once, when both indexes are
    // set.
    showFigures();
}

void TfrmCompatibility::cboChoiceChange()
{
    showFigures();
}

void TfrmCompatibility::showFigures()
{
    const int a = cboFirst_->currentIndex();
    const int b = cboSecond_->currentIndex();
    // An index of -1 means an empty box. As both boxes list the same choices, that happens when
    // choices_ is empty; returning here keeps -1 from being used as an index below.
    if (a < 0 || b < 0) {
        lblPhysical_->setText(tr("Add two people to the list to compare them."));
        for (QLabel *figure : {lblEmotional_, lblIntellectual_, lblMean_})
            figure->clear();
        return;
    }
    const BirthdayRecord &first = choices_[static_cast<std::size_t>(a)];
    const BirthdayRecord &second = choices_[static_cast<std::size_t>(b)];
    const Compatibility figures = CompatibilityOf(first.BirthDate, second.BirthDate);
    lblPhysical_->setText(tr("Physical: %1 %").arg(figures.Physical));
    lblEmotional_->setText(tr("Emotional: %1 %").arg(figures.Emotional));
    lblIntellectual_->setText(tr("Intellectual: %1 %").arg(figures.Intellectual));
    lblMean_->setText(tr("Mean: %1 %").arg(figures.Mean));
    const auto rhythm = static_cast<Rhythm>(cboRhythm_->currentData().toInt());
    chtCompatibility_->showContent(BuildContent(first, second, rhythm, Today()));
}

// Static and handed today's date, so it reads neither the clock nor the dialog's state.
ChartContent TfrmCompatibility::BuildContent(const BirthdayRecord &first, const BirthdayRecord &second, Rhythm rhythm,
                                             DayNumber today)
{
    ChartContent content;
    content.PointCapacity = kChartDays;
    content.SeriesCount = 2;
    content.Legends[0] = Cp1252ToUtf8(first.Name);
    content.Legends[1] = Cp1252ToUtf8(second.Name);
    // Three labels from 0 in steps of 50: low at 0, critical at 50, high at 100.
    content.AxisStart = 0;
    content.AxisStep = 50;
    content.AxisLabels = {tr("low").toStdString(), tr("critical").toStdString(), tr("high").toStdString()};
    content.TitleVisible = true;
    content.Title = tr(kRhythmTitles[rhythm]).toStdString();
    for (int s = 0; s < 2; ++s) {
        // Any time of day is cut off both dates, so that the difference is in whole days. Born at
        // 1000.75 and today at 1010.5, day 3 of the chart is 1010 + 3 - 1000 = 13 days after
        // birth.
        const DayNumber born = std::floor(s == 0 ? first.BirthDate : second.BirthDate);
        for (int day = 0; day < kChartDays; ++day)
            content.Values[static_cast<std::size_t>(s)].push_back(RhythmValue(rhythm, std::floor(today) + day - born));
    }
    // One label per point, for today up to today + 30. Labels, the values of each series and
    // PointCount must all keep the same length, kChartDays.
    for (int day = 0; day < kChartDays; ++day)
        content.Labels.push_back(FormatShortDate(std::floor(today) + day).toStdString());
    content.PointCount = kChartDays;
    return content;
}

void TfrmCompatibility::btnCloseClick()
{
    accept();
}
