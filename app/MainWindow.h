#pragma once
// The main window: the two command menus, the birthday list, the status line
// and the information ticker over the background picture.

#include <QWidget>
#include <memory>
#include <vector>

#include "store/BirthdayFile.h"
#include "store/People.h"

enum class LookChoice;
class QAction;
class QLabel;
class QMenu;
class MenuButton;
class QFrame;
class PickList;
class ScrollingPanel;
class TfrmBioName;
class HintHandler;
struct BirthdayRecord;

class TfrmMain : public QWidget {
    Q_OBJECT
public:
    // AfterFirstPaint puts the birthday file's first read (and what it may
    // say) off until the window has been painted once, so that a start
    // shows the window before it reads a long list.
    enum class FirstRead { AtOnce, AfterFirstPaint };
    explicit TfrmMain(QWidget *parent = nullptr, FirstRead firstRead = FirstRead::AtOnce);
    ~TfrmMain() override;
    // The first read put off, now, unless it has happened (a window that
    // starts hidden is not painted).
    void finishFirstRead();

    void LoadBirthdayList();

    // A birthday editor over this window (or `owner`) that reloads the list
    // whenever it changes the file, in the present EditorMode; the caller
    // shows it.
    std::unique_ptr<TfrmBioName> createEditor(QWidget *owner = nullptr);

    // Handlers, public so that tests drive them as the user would.
    void ShowStatusHint(const QString &hint);
    void btnBioClick();
    void btnExitClick();
    void mniNewClick();
    void mniBackupClick();
    void mniRestoreClick();
    void mniCriticalDaysClick();
    void mniUpcomingBirthdaysClick();
    void mniCompatibilityClick();
    void mniYearPlannerClick();
    void mniRemindersClick();
    void mniImportBirthdaysClick();
    // The editor over `owner` for a person chosen in another window.
    void editPerson(QWidget *owner, const BirthdayRecord &record);
    void mniSetupPrinterClick();
    void mniContentsClick();
    void mniSearchforHelpOnClick();
    void mniHowtoUseHelpClick();
    void mniAboutClick();
    void lstBirthdayClick();
    void lstBirthdayDblClick();

    // Checks the menu's look item of choice.
    void showLookChoice(LookChoice choice);

    PickList *list() const { return lstBirthday_; }
    // Who is on the list, as the last read of the birthday file found them.
    const SharedPeople &people() const { return people_; }

signals:
    // people() is a new value: the file was read again.
    void peopleChanged();
    // A look chosen in the menu, for the owner to apply and keep.
    void lookChosen(LookChoice choice);

protected:
    void closeEvent(QCloseEvent *event) override;
    void paintEvent(QPaintEvent *event) override;

private:
    void buildControls();
    void buildMenus();
    void buildLookMenu();
    QAction *addMenuItem(QMenu *menu, const char *name, const QString &caption, const QString &hint,
                         void (TfrmMain::*handler)(), const QKeySequence &shortcut = {});
    void PrepareBirthdayFile();

    QWidget *imgMain_ = nullptr;
    QLabel *lblAbout_ = nullptr;
    QLabel *lblIndex_ = nullptr;
    QFrame *pnlStatus_ = nullptr;
    QLabel *pnlHint_ = nullptr;
    QLabel *pnlNumber_ = nullptr;
    QWidget *pnlMenu_ = nullptr;
    MenuButton *btnBio_ = nullptr;
    MenuButton *btnHelp_ = nullptr;
    QMenu *pumBio_ = nullptr;
    QMenu *pumHelp_ = nullptr;
    QAction *mniRestore_ = nullptr;
    QMenu *mniLook_ = nullptr;
    PickList *lstBirthday_ = nullptr;
    ScrollingPanel *pnlCycle_ = nullptr;
    HintHandler *hints_ = nullptr;
    SharedPeople people_ = std::make_shared<const People>();
    bool entryChosen_ = false;
    bool firstReadPending_ = false;
    std::vector<FileDamage> reportedDamage_;  // what the damage box last told
};
