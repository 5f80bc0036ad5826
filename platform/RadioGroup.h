#pragma once
// A captioned group of radio buttons addressed by item index, like the old
// radio group: -1 means no item is chosen.

#include <QGroupBox>
#include <QStringList>

class QButtonGroup;
class QRadioButton;

class RadioGroup : public QGroupBox {
    Q_OBJECT
public:
    RadioGroup(const QString &caption, const QStringList &items, QWidget *parent = nullptr);

    int itemIndex() const;
    // Below 0 chooses no item, above the last index the last item.
    void setItemIndex(int index);
    int count() const;
    QRadioButton *button(int index) const;

signals:
    // The user chose an item (mouse or keyboard); not sent for setItemIndex.
    void itemClicked(int index);

private:
    void keepTabOnChecked();

    QButtonGroup *buttons_;
};
