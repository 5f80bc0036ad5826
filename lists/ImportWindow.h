#pragma once
// What an address-book file holds, shown before anything is written: one
// row per person with a check box, those that cannot or should not be added
// unchecked with the reason, and the lines of the file that could not be
// read. Import appends the checked ones through the birthday file's append
// and tells the owner (birthdaysChanged).

#include <QDialog>
#include <vector>

#include "contacts/ContactImport.h"

class QLabel;
class QListWidget;
class QPushButton;
class QTreeWidget;

class TfrmImportBirthdays : public QDialog {
    Q_OBJECT
public:
    // Reads nothing: the caller hands the file read and the birthday file's
    // records.
    TfrmImportBirthdays(const QString &fileName, const ContactFile &found, const std::vector<BirthdayRecord> &records,
                        QWidget *owner = nullptr);

    static constexpr int kHelpContext = 1011;

    // Handlers, public so that tests drive them as the user would.
    void lstPeopleChange();
    void btnImportClick();
    void btnCancelClick();

    const std::vector<ImportCandidate> &candidates() const { return candidates_; }
    // Rows checked now, in file order.
    std::vector<const ImportCandidate *> chosen() const;

signals:
    void birthdaysChanged();

private:
    void buildControls(const QString &fileName, const ContactFile &file);
    int defaultWidth() const;

    QLabel *lblFound_ = nullptr;
    QLabel *lblColumns_ = nullptr;  // which columns of a CSV file the people came from
    QTreeWidget *lstPeople_ = nullptr;
    QLabel *lblProblems_ = nullptr;
    QListWidget *lstProblems_ = nullptr;
    QPushButton *btnImport_ = nullptr;
    QPushButton *btnCancel_ = nullptr;
    std::vector<ImportCandidate> candidates_;
};
