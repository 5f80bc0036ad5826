/*
 * Builds the main window and connects it to the birthday file, the editor and the other windows.
 * The constructor lays out the controls and menus, while reading the file can wait until the first
 * paint, so the window appears before the disk work. LoadBirthdayList replaces the list on screen
 * and the shared people_ together, and runs again whenever an editor or import reports a change.
 * The editor gets its person through the globals CurrentRecord, CurrentPerson and EditorMode,
 * which therefore have to be set before it is opened. Menu handlers and list clicks run inside
 * Guarded.
 */
#include "app/MainWindow.h"

#include <QActionGroup>
#include <QCloseEvent>
#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QFrame>
#include <QImageReader>
#include <QLabel>
#include <QMenu>
#include <QPainter>
#include <QToolButton>

#include "app/AboutBox.h"
#include "app/ReminderService.h"
#include "app/RemindersWindow.h"
#include "lists/CriticalDaysWindow.h"
#include "lists/ImportWindow.h"
#include "lists/UpcomingBirthdaysWindow.h"
#include "editor/BirthdayEditor.h"
#include "chart/ChartModule.h"
#include "platform/Picture.h"
#include "platform/ProgramLook.h"
#include "platform/Accessibility.h"
#include "platform/ColourScheme.h"
#include "platform/DateFormat.h"
#include "platform/ErrorHandler.h"
#include "platform/FileDialog.h"
#include "platform/Help.h"
#include "platform/Hint.h"
#include "platform/LazyIcon.h"
#include "platform/HintHandler.h"
#include "platform/MenuButton.h"
#include "platform/MessageBox.h"
#include "platform/NumberFormat.h"
#include "platform/Panel.h"
#include "platform/PickList.h"
#include "platform/Placement.h"
#include "platform/ScrollingPanel.h"
#include "platform/StringTable.h"
#include "store/Backup.h"
#include "store/BackupMessages.h"
#include "store/BirthdayFile.h"
#include "store/LegacyImport.h"
#include "store/CurrentState.h"
#include "store/Errors.h"
#include "store/FileMessages.h"
#include "store/ListEntry.h"
#include "store/PersonRecord.h"

namespace {

// Kept for lupdate; translated when the panel is filled.
const char *const kTickerLines[] = {
    QT_TRANSLATE_NOOP("TfrmMain",
                      "Many years of observation and examination have proven that since time began, man has "),
    QT_TRANSLATE_NOOP("TfrmMain",
                      "been subject to fluctuations in his life in the form of three interwoven rhythms, namely: "),
    QT_TRANSLATE_NOOP("TfrmMain", "PHYSICAL RHYTHM (P), INTELLECTUAL RHYTHM (I) & EMOTIONAL RHYTHM (E). These "),
    QT_TRANSLATE_NOOP("TfrmMain",
                      "rhythms begin at the moment of your birth. Critical days (those with a rhythm crossing the "),
    QT_TRANSLATE_NOOP("TfrmMain",
                      "middle line), are those days where extra caution should be shown. These bring about an "),
    QT_TRANSLATE_NOOP("TfrmMain",
                      "understanding of the strains and stresses under which we live our daily lives. The worth of "),
    QT_TRANSLATE_NOOP("TfrmMain",
                      "Cyclarions and their usefulness in our daily lives, lies in recognizing our peak and low periods."),
    "",
    "",
};

// The background as read: its 16 colours kept one byte a pixel, where a
// label's pixmap would hold four, for as long as the window is open.
class StillPicture : public QWidget {
public:
    using QWidget::QWidget;
    // Takes the image by value and moves it in, so a temporary is not copied. update() only
    // schedules the repaint.
    void setImage(QImage image)
    {
        image_ = std::move(image);
        update();
    }

protected:
    // Draws from the top left corner without scaling to the widget. A null image, as a failed read
    // gives, draws nothing.
    void paintEvent(QPaintEvent *) override
    {
        QPainter painter(this);  // clipped to what needs painting
        painter.drawImage(0, 0, image_);
    }

private:
    QImage image_;
};

// Sizes are in pixels, not points, because the controls have fixed pixel geometry and the text has
// to fit whatever the screen's resolution.
QFont PixelFont(const QString &family, int pixels, bool bold)
{
    QFont font(family);
    font.setPixelSize(pixels);
    font.setBold(bold);
    return font;
}

// ReadPeople takes a single char, so a separator outside ASCII cannot be passed on and '/' stands
// in for it.
char DateSeparatorChar()
{
    const QChar separator = DateSeparator();
    return separator.unicode() < 128 ? static_cast<char>(separator.unicode()) : '/';
}

// An empty summary means there is nothing to tell, so callers can pass on any message without
// testing it first.
void ShowFileMessage(QWidget *parent, const FileMessage &message)
{
    if (message.summary.empty())
        return;
    if (message.details.empty())
        MessageBox::error(parent, QString::fromStdString(message.summary));
    else
        MessageBox::error(parent, QString::fromStdString(message.summary), QString::fromStdString(message.details));
}

}  // namespace

TfrmMain::TfrmMain(QWidget *parent, FirstRead firstRead) : QWidget(parent)
{
    setObjectName("frmMain");
    // A frame for screen readers, as any main window (a plain widget is a filler).
    SetAccessibleRole(this, QAccessible::Window);
    setWindowTitle(tr("Cyclarions"));
    KeepLightLook(this);  // words over its background picture
    setWindowIcon(LazyIcon(":/pictures/lumora.png"));
    setFont(PixelFont("Comic Sans MS", 13, true));
    setFixedSize(670, 415);
    move(3, 5);
    // The controls come before the menus, because the menus are attached to btnBio_ and btnHelp_,
    // which are made here.
    buildControls();
    buildMenus();
    new Placement(this, "Main Form");

    // FormCreate
    hints_ = new HintHandler(this);
    connect(hints_, &HintHandler::hintChanged, this, &TfrmMain::ShowStatusHint);
    // Set before the choice below, since finishFirstRead does nothing without it. When the read is
    // not wanted at once, the first paint event starts it.
    firstReadPending_ = true;
    if (firstRead == FirstRead::AtOnce)
        finishFirstRead();
}

// Reads the file once, however often it is called. Several paints may each have queued a call
// before the first one runs.
void TfrmMain::finishFirstRead()
{
    if (!firstReadPending_)
        return;
    // Cleared before the read, because a message box shown during it runs an event loop in which
    // the window may be painted again.
    firstReadPending_ = false;
    PrepareBirthdayFile();
}

// The read is queued rather than called, as a message box or a slow disk inside a paint event
// would hold up the drawing.
void TfrmMain::paintEvent(QPaintEvent *event)
{
    QWidget::paintEvent(event);
    // Once this paint has reached the screen.
    if (firstReadPending_)
        QMetaObject::invokeMethod(this, &TfrmMain::finishFirstRead, Qt::QueuedConnection);
}

TfrmMain::~TfrmMain()
{
    // FormDestroy: a help window opened by the program closes with it.
    Help::quit();
}

// The order of creation matters: among children of one widget, later ones lie on top. The
// background is made first so that it does not cover the rest.
void TfrmMain::buildControls()
{
    auto *background = new StillPicture(this);
    imgMain_ = background;
    imgMain_->setObjectName("imgMain");
    MarkDecorative(imgMain_);
    imgMain_->setGeometry(0, 0, 670, 390);
    // Drawn at this size. Read by Qt's own bitmap reader: left to guess, Qt
    // would first load every image-format plugin to ask whether it reads it.
    // A denser screen gets the twice-as-large picture instead.
    if (PictureScale() > 1) {
        background->setImage(LoadPicture(":/pictures/main_background.bmp").toImage());
    } else {
        QImageReader reader(":/pictures/main_background.bmp", "bmp");
        reader.setAutoDetectImageFormat(false);
        background->setImage(reader.read());
    }
    imgMain_->setCursor(Qt::ForbiddenCursor);

    // The string table's copyright line, translated (listed for lupdate in the about box).
    lblAbout_ = new QLabel(QCoreApplication::translate("TfrmAbout", LoadStr(StringId::kAboutCopyright).toUtf8()), this);
    lblAbout_->setObjectName("lblAbout");
    lblAbout_->setGeometry(32, 357, 613, 19);
    lblAbout_->setAlignment(Qt::AlignCenter);
    QPalette silver = lblAbout_->palette();  // a label draws no background of its own
    silver.setColor(QPalette::WindowText, QColor(0xC0, 0xC0, 0xC0));
    lblAbout_->setPalette(silver);

    // Never shown to the user; lstBirthdayClick writes the chosen slot into it.
    lblIndex_ = new QLabel(this);
    lblIndex_->setObjectName("lblIndex");
    lblIndex_->move(28, 356);
    lblIndex_->hide();
    MarkDecorative(lblIndex_);  // the record's index, kept for the code: a reader heard a bare "1"

    pnlStatus_ = new QFrame(this);
    pnlStatus_->setObjectName("pnlStatus");
    pnlStatus_->setGeometry(0, 390, 670, 25);
    pnlStatus_->setFrameShape(QFrame::Panel);
    pnlStatus_->setFrameShadow(QFrame::Raised);
    pnlStatus_->setAutoFillBackground(true);
    // The geometry is relative to pnlStatus_, not to the window, as the labels are its children.
    auto makeStatusPanel = [this](const char *name, QRect geometry, Qt::Alignment alignment) {
        auto *panel = new QLabel(pnlStatus_);
        panel->setObjectName(name);
        panel->setGeometry(geometry);
        panel->setFrameShape(QFrame::Panel);
        panel->setFrameShadow(QFrame::Sunken);
        panel->setAlignment(alignment | Qt::AlignVCenter);
        panel->setContentsMargins(4, 0, 4, 0);
        return panel;
    };
    // Together they fill the 670 pixels of the bar: the hint covers 1 to 432 and the number 432 to
    // 668, sharing one column so that their frames meet.
    pnlHint_ = makeStatusPanel("pnlHint", {1, 1, 432, 23}, Qt::AlignRight);
    pnlNumber_ = makeStatusPanel("pnlNumber", {432, 1, 237, 23}, Qt::AlignHCenter);

    pnlMenu_ = new Panel(this);
    pnlMenu_->setObjectName("pnlMenu");
    pnlMenu_->setGeometry(0, 0, 169, 29);
    // One font object per face, shared by the controls that use it.
    const QFont arial = PixelFont("Arial", 13, false);
    // Captures arial by reference, so the lambda may only be used while this function runs.
    auto makeMenuButton = [this, &arial](const char *name, const QString &caption, QRect geometry,
                                         const QList<QKeySequence> &keys) {
        auto *button = new MenuButton(caption, pnlMenu_);
        button->setObjectName(name);
        button->setGeometry(geometry);
        button->setFont(arial);
        button->setMenuKeys(keys);
        return button;
    };
    btnBio_ = makeMenuButton("btnBio", tr("Cyclarions"), {4, 4, 101, 21}, {QKeySequence("Alt+C"), QKeySequence("F10")});
    btnHelp_ = makeMenuButton("btnHelp", tr("Help"), {108, 4, 57, 21}, {QKeySequence("Alt+H")});

    lstBirthday_ = new PickList(this);
    lstBirthday_->setObjectName("lstBirthday");
    lstBirthday_->setAccessibleName(tr("Birthdays"));
    lstBirthday_->setGeometry(204, 176, 257, 133);
    lstBirthday_->setFont(PixelFont("Comic Sans MS", 13, false));
    // Both handlers can throw, and Qt does not support exceptions leaving a slot, so the call goes
    // through Guarded.
    connect(lstBirthday_, &PickList::entryClicked, this, [this] { Guarded([this] { lstBirthdayClick(); }); });
    connect(lstBirthday_, &PickList::entryDoubleClicked, this, [this] { Guarded([this] { lstBirthdayDblClick(); }); });

    pnlCycle_ = new ScrollingPanel(this);
    pnlCycle_->setObjectName("pnlCycle");
    pnlCycle_->setGeometry(48, 356, 573, 21);
    pnlCycle_->setFont(arial);
    QPalette tickerPalette = pnlCycle_->palette();
    tickerPalette.setColor(QPalette::WindowText, Qt::black);
    pnlCycle_->setPalette(tickerPalette);
    QStringList ticker;
    // The empty lines at the end of the table are passed on as they are, without looking up a
    // translation for empty text.
    for (const char *line : kTickerLines)
        ticker << (*line ? tr(line) : QString());
    pnlCycle_->setLines(ticker);
    pnlCycle_->setInterval(150);
    // Switched on last, once the lines and the interval are in place.
    pnlCycle_->setActive(true);
}

// Creates the item and ties it to a member function of this window. Items appear in the order of
// the calls, and the object name is given apart from the caption, so it stays the same in every
// language.
QAction *TfrmMain::addMenuItem(QMenu *menu, const char *name, const QString &caption, const QString &hint,
                               void (TfrmMain::*handler)(), const QKeySequence &shortcut)
{
    QAction *action = menu->addAction(caption);
    action->setObjectName(name);
    SetHint(action, hint);
    // An item without a shortcut comes with an empty key sequence and is left out of the window's
    // own actions.
    if (!shortcut.isEmpty()) {
        action->setShortcut(shortcut);
        action->setShortcutContext(Qt::WindowShortcut);
        addAction(action);  // the shortcut acts as a key too
    }
    // The handler is captured by value, since the parameter is gone by the time the item is
    // chosen.
    connect(action, &QAction::triggered, this, [this, handler] { Guarded([this, handler] { (this->*handler)(); }); });
    return action;
}

// Fills both menus and hangs them on their buttons. Each menu is a child of its button and is
// deleted with it.
void TfrmMain::buildMenus()
{
    pumBio_ = new QMenu(btnBio_);
    pumBio_->setObjectName("pumBio");
    addMenuItem(pumBio_, "mniNew", tr("&New..."), tr("New Cyclarion..."), &TfrmMain::mniNewClick,
                QKeySequence("Ctrl+N"));
    addMenuItem(pumBio_, "mniImportBirthdays", tr("&Import Birthdays..."),
                tr("Import Cyclarions from an address book..."), &TfrmMain::mniImportBirthdaysClick);
    pumBio_->addSeparator()->setObjectName("mniBar3");
    addMenuItem(pumBio_, "mniBackup", tr("Backup..."), tr("Restore Cyclarions database..."), &TfrmMain::mniBackupClick);
    // Kept in a member because btnBioClick enables or disables it later.
    mniRestore_ = addMenuItem(pumBio_, "mniRestore", tr("Restore..."), tr("Restore Cyclarions database..."),
                              &TfrmMain::mniRestoreClick);
    pumBio_->addSeparator()->setObjectName("mniBar4");
    addMenuItem(pumBio_, "mniCriticalDays", tr("Critical Days..."), tr("Critical days of all Cyclarions..."),
                &TfrmMain::mniCriticalDaysClick);
    addMenuItem(pumBio_, "mniUpcomingBirthdays", tr("&Upcoming Birthdays..."),
                tr("Upcoming birthdays of all Cyclarions..."), &TfrmMain::mniUpcomingBirthdaysClick);
    addMenuItem(pumBio_, "mniCompatibility", tr("C&ompatibility..."), tr("Compatibility of two Cyclarions..."),
                &TfrmMain::mniCompatibilityClick);
    addMenuItem(pumBio_, "mniYearPlanner", tr("&Year Planner..."), tr("Year planner of all Cyclarions..."),
                &TfrmMain::mniYearPlannerClick);
    addMenuItem(pumBio_, "mniReminders", tr("&Reminders..."), tr("Reminders of birthdays and critical days..."),
                &TfrmMain::mniRemindersClick);
    // Called at this point because the submenu takes its place in the order of pumBio_, between
    // Reminders and the separator before the printer.
    buildLookMenu();
    pumBio_->addSeparator()->setObjectName("mniBar2");
    addMenuItem(pumBio_, "mniSetupPrinter", tr("&Setup Printer..."), tr("Setup Windows printer..."),
                &TfrmMain::mniSetupPrinterClick);
    pumBio_->addSeparator()->setObjectName("mniBar1");
    addMenuItem(pumBio_, "mniExit", tr("&Exit..."), tr("Exit Cyclarions..."), &TfrmMain::btnExitClick);
    btnBio_->setMenu(pumBio_);
    // Runs on each opening of the menu, as a backup may have been made since the last time.
    connect(pumBio_, &QMenu::aboutToShow, this, &TfrmMain::btnBioClick);

    pumHelp_ = new QMenu(btnHelp_);
    pumHelp_->setObjectName("pumHelp");
    addMenuItem(pumHelp_, "mniContents", tr("Contents..."), tr("Help Contents..."), &TfrmMain::mniContentsClick,
                QKeySequence("F1"));
    addMenuItem(pumHelp_, "mniSearchForHelpOn", tr("Search For Help On..."), tr("Search For Help On..."),
                &TfrmMain::mniSearchforHelpOnClick);
    addMenuItem(pumHelp_, "mniHowtoUseHelp", tr("How to Use Help..."), tr("How to Use Help..."),
                &TfrmMain::mniHowtoUseHelpClick);
    pumHelp_->addSeparator()->setObjectName("mniBar5");
    addMenuItem(pumHelp_, "mniAbout", tr("About Cyclarions..."), tr("About Cyclarions..."), &TfrmMain::mniAboutClick);
    btnHelp_->setMenu(pumHelp_);
}

// Choosing an item only emits lookChosen; applying the look is left to whoever is connected to the
// signal. The action group is exclusive by default, so one choice clears the other.
void TfrmMain::buildLookMenu()
{
    mniLook_ = pumBio_->addMenu(tr("&Look"));
    mniLook_->setObjectName("mniLook");
    mniLook_->menuAction()->setObjectName("mniLook");
    SetHint(mniLook_->menuAction(), tr("Light or dark windows..."));
    auto *group = new QActionGroup(mniLook_);
    const struct {
        const char *name;
        QString caption, hint;
        LookChoice choice;
    } items[] = {
        {"mniLookFollow", tr("Follow the &desktop"), tr("Light or dark windows as the desktop has them"),
         LookChoice::FollowDesktop},
        {"mniLookLight", tr("&Light"), tr("Light windows"), LookChoice::Light},
        {"mniLookDark", tr("&Dark"), tr("Dark windows"), LookChoice::Dark},
    };
    for (const auto &item : items) {
        QAction *action = mniLook_->addAction(item.caption);
        action->setObjectName(item.name);
        action->setCheckable(true);
        // The choice is stored as a number for showLookChoice, which finds the item to tick by it.
        action->setData(int(item.choice));
        SetHint(action, item.hint);
        group->addAction(action);
        // triggered fires when the user picks an item, not when setChecked is called, so showing a
        // choice does not emit it again.
        connect(action, &QAction::triggered, this, [this, choice = item.choice] { emit lookChosen(choice); });
    }
    showLookChoice(LookChoice::FollowDesktop);
}

// Ticks the item whose stored number matches and clears the others. An action added to this menu
// without data would read as 0, so each one needs its choice set.
void TfrmMain::showLookChoice(LookChoice choice)
{
    for (QAction *action : mniLook_->actions())
        action->setChecked(action->data().toInt() == int(choice));
}

// Everything runs in one Guarded call, so when preparing the file throws, the list is not loaded.
// The import message comes first, before the list is filled.
void TfrmMain::PrepareBirthdayFile()
{
    Guarded([this] {
        ShowFileMessage(this, ImportMessage(PrepareBirthdayFileCore()));
        LoadBirthdayList();
    });
}

// Reads the birthday file again and replaces the list and people_ as a pair, because
// lstBirthdayClick turns a row into a slot through the order held in people_. It can throw, so
// callers need to be under Guarded or ready for it.
void TfrmMain::LoadBirthdayList()
{
    lstBirthday_->clear();
    // The old value goes before the file is read, and stays gone when the read fails.
    people_ = std::make_shared<const People>();
    PeopleRead read;
    try {
        read = ReadPeople(BirthdayFileName(), DateSeparatorChar());
    } catch (...) {
        // Listeners are told even when the read fails, as people_ is already the empty one; the
        // exception then goes on to the caller.
        emit peopleChanged();
        throw;
    }
    // Refers to a part of read that is not moved from below, so it stays valid for the damage
    // check at the end.
    const FileContents &contents = read.contents;
    lstBirthday_->setEntries(std::move(read.entries));
    // A new object is put in place rather than the old one changed, so a window that still holds
    // the earlier pointer keeps a consistent set. This happens before the signal, so that
    // listeners see the new people.
    people_ = std::make_shared<const People>(std::move(read.people));
    emit peopleChanged();
    pnlNumber_->setText(tr("%n Bio Records", nullptr, lstBirthday_->count()));
    // Told when first found and when it changes, not on every reload.
    if (contents.damage != reportedDamage_) {
        // Noted before the box is shown, so a reload while it is open does not report the same
        // damage twice.
        reportedDamage_ = contents.damage;
        ShowFileMessage(this, DamageMessage(contents));
    }
}

// Without an owner the main window becomes the parent. The caller holds the editor all the same:
// deleting it through the pointer also removes it from its parent. Saving in it leads back to
// LoadBirthdayList through the signal.
std::unique_ptr<TfrmBioName> TfrmMain::createEditor(QWidget *owner)
{
    auto editor = std::make_unique<TfrmBioName>(owner ? owner : this);
    connect(editor.get(), &TfrmBioName::birthdaysChanged, this, &TfrmMain::LoadBirthdayList);
    return editor;
}

void TfrmMain::ShowStatusHint(const QString &hint)
{
    pnlHint_->setText(" " + hint);
}

void TfrmMain::btnBioClick()
{
    // Restoring is offered only while there is a backup to restore from.
    mniRestore_->setEnabled(BackupExists());
}

void TfrmMain::btnExitClick()
{
    // Goes through closeEvent like the window's own close button, so the help window is closed
    // here too.
    close();
}

void TfrmMain::mniNewClick()
{
    // Set before the editor is made, so that it already sees the mode. The editor is a temporary
    // that lives until exec() returns and is deleted at the end of the statement.
    EditorMode = EditorModeKind::New;
    createEditor()->exec();
}

void TfrmMain::mniBackupClick()
{
    // No message follows when nothing was processed.
    const BackupCounts counts = BackupBirthdays();
    if (counts.processed == 0)
        return;
    MessageBox::information(this, QString::fromStdString(BackupMessage(counts, ThousandsSeparator())));
}

void TfrmMain::mniRestoreClick()
{
    const int restored = RestoreBirthdays();
    // The list is reloaded whatever the count, and before the message, so the window already shows
    // the restored state behind the box.
    LoadBirthdayList();
    if (restored == 0)
        return;
    MessageBox::information(this, QString::fromStdString(RestoreMessage(restored, ThousandsSeparator())));
}

void TfrmMain::mniCriticalDaysClick()
{
    // The window shares people_ instead of reading the file again, and lives on the stack because
    // exec() returns only once it is closed.
    TfrmCriticalDays window(people_, this);
    window.exec();
}

void TfrmMain::mniUpcomingBirthdaysClick()
{
    TfrmUpcomingBirthdays window(people_, this);
    // The lambda holds the window by reference, which is sound because the connection ends when
    // the window is destroyed.
    connect(&window, &TfrmUpcomingBirthdays::editRequested, this, [this, &window](const BirthdayRecord &record) {
        Guarded([&] { editPerson(&window, record); });
        // A save in the editor has by now replaced people_ through LoadBirthdayList, so the
        // current pointer is handed over again. The call stands outside Guarded's lambda and comes
        // after it.
        window.reload(people_);
    });
    window.exec();
}

void TfrmMain::mniCompatibilityClick()
{
    ChartModule::openCompatibility(people_, this);
}

void TfrmMain::mniYearPlannerClick()
{
    ChartModule::openYearPlanner(people(), this);
}

void TfrmMain::mniRemindersClick()
{
    TfrmReminders window(BoundReminderFile(), QCoreApplication::applicationFilePath(), people_, this);
    window.exec();
}

// Sets all three globals before the editor is made. The owner is the window the request came from,
// so the editor opens over that one and not behind it.
void TfrmMain::editPerson(QWidget *owner, const BirthdayRecord &record)
{
    CurrentRecord = record;
    PersonFromRecord(record, CurrentPerson);
    EditorMode = EditorModeKind::Edit;
    createEditor(owner)->exec();
}

void TfrmMain::mniImportBirthdaysClick()
{
    const QString path = FileDialog::openFileName(this, tr("Import Birthdays"), QDir::homePath(),
                                                  tr("Address books (*.vcf *.vcard *.csv);;vCard files (*.vcf *.vcard);;"
                                                     "CSV files (*.csv);;All files (*)"));
    // An empty path means the dialog was cancelled.
    if (path.isEmpty())
        return;
    // encodeName turns the path into the bytes the file system uses, which the reading code
    // expects in a plain string. If reading throws, the import window is not opened, and Guarded
    // around the menu handler takes the exception.
    const ContactFile found = ReadContactFile(QFile::encodeName(path).toStdString());
    TfrmImportBirthdays window(QFileInfo(path).fileName(), found, people_->records(), this);
    // Reloads the main list whenever the import window reports a change, while it is still open.
    connect(&window, &TfrmImportBirthdays::birthdaysChanged, this, &TfrmMain::LoadBirthdayList);
    window.exec();
}

void TfrmMain::mniSetupPrinterClick()
{
    ChartModule::setupPrinter(this);
}

void TfrmMain::mniContentsClick()
{
    Help::showContents();
}

void TfrmMain::mniSearchforHelpOnClick()
{
    Help::showSearch();
}

void TfrmMain::mniHowtoUseHelpClick()
{
    Help::showHelpOnHelp();
}

void TfrmMain::mniAboutClick()
{
    TfrmAbout about(this);
    about.exec();
}

// Makes the clicked entry the current person. The record is read from the file at that moment and
// not taken from people_, so the editor starts from what is stored now.
void TfrmMain::lstBirthdayClick()
{
    const int row = lstBirthday_->currentRow();
    // The row is negative when no entry is selected.
    if (row < 0)
        return;
    // Rows follow the list's order, not the slots: with an order of 4, 0, 2 a click on row 1 opens
    // slot 0. A row past the end is raised as an error instead of reading outside the vector.
    const std::vector<int16_t> &order = people_->listOrder();
    if (static_cast<std::size_t>(row) >= order.size())
        throw InOutError(kReadBeyondEnd);
    const int16_t slot = order[static_cast<std::size_t>(row)];
    // Padded on the left to eight characters, so slot 12 is kept as six spaces and "12".
    lblIndex_->setText(QString::number(slot).rightJustified(8));
    // Read into a local first, so when it throws, CurrentRecord and CurrentPerson still hold the
    // person chosen before.
    const BirthdayRecord record = ReadBirthday(slot);
    CurrentRecord = record;
    PersonFromRecord(record, CurrentPerson);
    setWindowTitle(tr("Cyclarions - %1").arg(QString::fromStdString(CurrentPerson.Name)));
    // Set last, so a first click whose read fails does not count as a choice, and a double click
    // then opens nothing.
    entryChosen_ = true;
}

void TfrmMain::lstBirthdayDblClick()
{
    // Nobody has been chosen yet: there is no one for the editor to show.
    if (!entryChosen_)
        return;
    // The person to edit is the one lstBirthdayClick last put into the globals; only the mode is
    // missing.
    EditorMode = EditorModeKind::Edit;
    createEditor()->exec();
}

// Done here as well as in the destructor, because closing a window does not by itself destroy it.
void TfrmMain::closeEvent(QCloseEvent *event)
{
    // The help window must not keep the program alive.
    Help::quit();
    event->accept();
}
