#include "editor/AgeDayReport.h"

#include <QFontMetrics>
#include <QKeyEvent>
#include <QLabel>
#include <QMouseEvent>
#include <QPainter>
#include <QPushButton>
#include <functional>
#include <memory>

#include "editor/AstMeanings.h"
#include "lang/ReportText.h"
#include "lang/Vocabulary.h"
#include "lang/ZodiacSign.h"
#include "platform/Picture.h"
#include "platform/ProgramLook.h"
#include "platform/Accessibility.h"
#include "platform/DateFormat.h"
#include "platform/ErrorHandler.h"
#include "platform/DialogSetup.h"
#include "platform/Hint.h"
#include "platform/ShadowLabel.h"
#include "store/CurrentState.h"

namespace {

constexpr int kHelpContext = 1001;

constexpr int kLabelPixels = 19;
constexpr int kSmallestLabelPixels = 11;

// Sets a label's text in its design font, made smaller only as far as a
// text too wide for the box (a long name) needs to be seen whole; past the
// smallest size it ends in "…" and the whole text is the tooltip.
void SetLabelText(ShadowLabel *label, const std::string &utf8)
{
    const QString text = QString::fromStdString(utf8);
    QFont font = label->font();
    font.setPixelSize(kLabelPixels);
    const int room = label->width() - label->shadowSize();
    while (font.pixelSize() > kSmallestLabelPixels && QFontMetrics(font).horizontalAdvance(text) > room)
        font.setPixelSize(font.pixelSize() - 1);
    label->setFont(font);
    label->setText(text);
    // Still too wide at the smallest size: drawn cut, told whole on demand.
    label->setToolTip(label->isElided() ? text : QString());
}

// The sign picture, which opens the meanings on a click or on Enter or Space
// while it has the focus.
class SignPicture : public QLabel {
public:
    SignPicture(QWidget *parent, std::function<void()> open) : QLabel(parent), open_(std::move(open))
    {
        setFocusPolicy(Qt::StrongFocus);
        setCursor(Qt::PointingHandCursor);
    }

protected:
    void mouseReleaseEvent(QMouseEvent *event) override
    {
        if (event->button() == Qt::LeftButton && rect().contains(event->position().toPoint()))
            open_();
        else
            QLabel::mouseReleaseEvent(event);
    }

    void keyPressEvent(QKeyEvent *event) override
    {
        switch (event->key()) {
        case Qt::Key_Return:
        case Qt::Key_Enter:
        case Qt::Key_Space: open_(); break;
        default: QLabel::keyPressEvent(event);
        }
    }

    void paintEvent(QPaintEvent *event) override
    {
        QLabel::paintEvent(event);
        if (!hasFocus())
            return;
        // A plain ring in the highlight colour: the style's focus frame is too
        // faint on the speckled picture.
        QPainter painter(this);
        painter.setRenderHint(QPainter::Antialiasing);
        painter.setPen(QPen(palette().color(QPalette::Highlight), 2));
        painter.drawRoundedRect(QRectF(rect()).adjusted(1, 1, -1, -1), 6, 6);
    }

private:
    std::function<void()> open_;
};

}  // namespace

TfrmAgeDay::TfrmAgeDay(QWidget *owner) : QDialog(owner)
{
    setObjectName("frmAgeDay");
    SetUpDialog(this, "Zodiac Form", kHelpContext);
    setWindowTitle("frmAgeDay");
    KeepLightLook(this);  // words over its pictures
    QFont comic("Comic Sans MS");
    comic.setBold(true);
    setFont(comic);
    setFixedSize(426, 223);

    imgBackground_ = new QLabel(this);
    imgBackground_->setObjectName("imgBackground");
    MarkDecorative(imgBackground_);
    imgBackground_->setGeometry(rect());
    const QPixmap background = LoadPicture(":/pictures/report_background.png");
    if (!background.isNull()) {
        imgBackground_->setPixmap(background);
        imgBackground_->setScaledContents(true);
    }

    imgZodiac_ = new SignPicture(this, [this] { Guarded([this] { imgZodiacClick(); }); });
    // It opens something on Enter or Space: a button to a screen reader.
    SetAccessibleRole(imgZodiac_, QAccessible::Button);
    imgZodiac_->setObjectName("imgZodiac");
    imgZodiac_->setGeometry(44, 32, 130, 130);
    imgZodiac_->setAlignment(Qt::AlignCenter);
    SetHint(imgZodiac_, tr("Information"));
    imgZodiac_->setAccessibleDescription(tr("Opens the astrological meanings of the sign"));
    picZodiac_ = PicClip(LoadPicture(":/pictures/signs.png"), 4, 3);

    lblName = addLabel("lblName", "Name", {180, 20, 245, 29}, true);
    lblWhoseBirth = addLabel("lblWhoseBirth", "born", {180, 48, 245, 29}, false);
    lblBirthDay = addLabel("lblBirthDay", "birthday", {180, 80, 245, 29}, true);
    lblWhichWas = addLabel("lblWhichWas", "which was", {180, 108, 245, 29}, false);
    lblDays = addLabel("lblDays", "days", {180, 140, 245, 29}, true);
    lblZodiac = addLabel("lblZodiac", "Sign", {4, 168, 213, 29}, true);

    btnExit_ = new QPushButton(tr("  OK"), this);
    btnExit_->setObjectName("btnExit");
    btnExit_->setGeometry(320, 180, 94, 33);
    QFont buttonFont("Comic Sans MS", 16);
    buttonFont.setBold(true);
    btnExit_->setFont(buttonFont);
    const QPixmap ok = LoadPicture(":/pictures/ok.png");
    if (!ok.isNull()) {
        btnExit_->setIcon(ok);
        btnExit_->setIconSize(ok.deviceIndependentSize().toSize());
    }
    // A caption longer than the button holds (a translation) widens it to the
    // left, so that it keeps its right edge inside the window.
    if (const int wanted = btnExit_->sizeHint().width(); wanted > btnExit_->width())
        btnExit_->setGeometry(btnExit_->geometry().right() + 1 - wanted, btnExit_->y(), wanted, btnExit_->height());
    connect(btnExit_, &QPushButton::clicked, this, &TfrmAgeDay::btnExitClick);
    // OK has the focus, so Enter closes the report; Tab reaches the picture.
    setTabOrder(btnExit_, imgZodiac_);
    btnExit_->setFocus();
}

ShadowLabel *TfrmAgeDay::addLabel(const char *name, const char *designText, const QRect &box, bool bold)
{
    // Marked before it has a parent or a text, which would give it Qt's own
    // interface while a reader listens.
    auto *label = new ShadowLabel;
    MarkToldElsewhere(label);  // in the dialog's description (tellReport)
    label->setParent(this);
    label->setText(designText);
    label->setObjectName(name);
    QFont arial("Arial");
    arial.setPixelSize(kLabelPixels);
    arial.setBold(bold);
    label->setFont(arial);
    label->setAlignment(Qt::AlignCenter);
    label->setGeometry(box);
    label->setShadowSize(2);
    return label;
}

void TfrmAgeDay::showEvent(QShowEvent *event)
{
    QDialog::showEvent(event);
    showOnce_([this] { FormActivate(); });
}

void TfrmAgeDay::FormActivate()
{
    ShowSignPicture(imgZodiac_, picZodiac_);
}

void TfrmAgeDay::tellReport()
{
    // Said whole as the report opens: a screen reader passes over short
    // labels (the age, the weekday), so the labels stay out of its way and
    // the dialog's description holds them in reading order.
    const QString line = tr("%1, %2 %3. %4 %5. %6.");
    setAccessibleDescription(line.arg(lblName->text(), lblWhoseBirth->text(), lblBirthDay->text(), lblWhichWas->text(),
                                      lblDays->text(), SignWord()));
}

void TfrmAgeDay::imgZodiacClick()
{
    OpenMeaningsWindow(this);
    FormActivate();
}

void TfrmAgeDay::btnExitClick()
{
    accept();
}

void ShowAgeDayReport(QWidget *owner, int16_t kind, DayNumber birthDate)
{
    const int16_t language = CurrentPerson.Language;
    FillReportWords(language);
    const DateParts date = DecodeDate(birthDate).value();  // a parsed date always decodes
    SetMonthName(static_cast<int16_t>(date.month), language);

    auto report = std::make_unique<TfrmAgeDay>(owner);
    const QString name = QString::fromStdString(CurrentPerson.Name);
    SetLabelText(report->lblName, CurrentPerson.Name);
    SetLabelText(report->lblWhoseBirth, ReportWords.BornOn);
    if (kind == AgeReport) {
        ComputeAgeInDays(birthDate);
        CurrentPerson.ReportKind = AgeReport;
        report->setWindowTitle(TfrmAgeDay::tr("Age in Days - %1").arg(name));
        SetLabelText(report->lblWhichWas, ReportWords.AgeIn + " " + ReportWords.Days);
        SetLabelText(report->lblDays, GeneralNumberText(CurrentPerson.AgeInDays));
    } else if (kind == DayOfBirthReport) {
        SetWeekdayOfBirth(birthDate, language);
        CurrentPerson.ReportKind = DayOfBirthReport;
        report->setWindowTitle(TfrmAgeDay::tr("Day of Birth  - %1").arg(name));
        SetLabelText(report->lblWhichWas, ReportWords.WhichWas);
        SetLabelText(report->lblDays, ReportWords.WeekdayName);
    }
    DetermineSunSign(static_cast<uint16_t>(date.day), static_cast<uint16_t>(date.month), language);
    SetLabelText(report->lblZodiac, CurrentPerson.SignName);
    // Shown letter-spaced; Orca reads the dialog's labels out and would spell it.
    report->lblZodiac->setAccessibleName(SignWord());
    if (const auto line = BirthDateLine(language, date.day, ReportWords.MonthName, date.year))
        SetLabelText(report->lblBirthDay, *line);
    report->tellReport();
    report->exec();
}
