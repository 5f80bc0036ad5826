#include "platform/RadioGroup.h"

#include <QButtonGroup>
#include <QRadioButton>
#include <QVBoxLayout>

#include "platform/Accessibility.h"

RadioGroup::RadioGroup(const QString &caption, const QStringList &items, QWidget *parent)
    : QGroupBox(caption, parent), buttons_(new QButtonGroup(this))
{
    // The buttons sit on a plain panel inside the box: Qt labels a button
    // whose parent is a group box by its caption, which a reader then says
    // twice, as the group and as the label ("Bio Length panel. Bio Length.").
    auto *inner = new QWidget(this);
    SetAccessibleRole(inner, QAccessible::Pane);  // unnamed: only the box says the caption
    auto *frame = new QVBoxLayout(this);
    frame->setContentsMargins(0, 0, 0, 0);
    frame->addWidget(inner);
    auto *layout = new QVBoxLayout(inner);
    layout->setContentsMargins(8, 4, 4, 4);
    for (int i = 0; i < items.size(); ++i) {
        auto *button = new QRadioButton(items[i], inner);
        buttons_->addButton(button, i);
        layout->addWidget(button);
    }
    connect(buttons_, &QButtonGroup::idClicked, this, &RadioGroup::itemClicked);
    connect(buttons_, &QButtonGroup::idToggled, this, &RadioGroup::keepTabOnChecked);
    keepTabOnChecked();
}

void RadioGroup::keepTabOnChecked()
{
    // Tab (and Shift+Tab) lands on the checked item, the arrows move among
    // the items, as in any radio group; with none checked, on the first.
    QAbstractButton *checked = buttons_->checkedButton();
    const QList<QAbstractButton *> all = buttons_->buttons();
    for (QAbstractButton *button : all) {
        const bool tabStop = checked ? button == checked : button == all.first();
        button->setFocusPolicy(tabStop ? Qt::StrongFocus : Qt::ClickFocus);
    }
}

int RadioGroup::itemIndex() const
{
    return buttons_->checkedId();
}

void RadioGroup::setItemIndex(int index)
{
    if (count() == 0)
        return;
    if (index < 0) {
        // An exclusive group will not uncheck its last checked button.
        buttons_->setExclusive(false);
        if (QAbstractButton *checked = buttons_->checkedButton())
            checked->setChecked(false);
        buttons_->setExclusive(true);
        return;
    }
    buttons_->button(std::min(index, count() - 1))->setChecked(true);
}

int RadioGroup::count() const
{
    return static_cast<int>(buttons_->buttons().size());
}

QRadioButton *RadioGroup::button(int index) const
{
    return qobject_cast<QRadioButton *>(buttons_->button(index));
}
