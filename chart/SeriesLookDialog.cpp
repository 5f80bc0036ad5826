/*
 * Lets the user edit a copy of the three series looks, one grid row per series. The choices go
 * straight into series_ as they are made, and showColor brings a button up to date with its
 * colour. Cancel does not undo series_, so the opener has to look at the dialog's result before
 * taking series().
 */
#include "chart/SeriesLookDialog.h"

#include <QColorDialog>
#include <QComboBox>
#include <QDialogButtonBox>
#include <QGridLayout>
#include <QLabel>
#include <QPixmap>
#include <QPushButton>
#include <QVBoxLayout>

#include "chart/ChartDrawing.h"

SeriesLookDialog::SeriesLookDialog(const std::array<SeriesLook, 3> &series, const std::array<QString, 3> &names,
                                   QWidget *parent)
    : QDialog(parent), series_(series)
{
    setObjectName("dlgSeriesLook");
    setWindowTitle(tr("Series Colours"));
    auto *grid = new QGridLayout;
    grid->addWidget(new QLabel(tr("Colour")), 0, 1);
    grid->addWidget(new QLabel(tr("Line")), 0, 2);
    for (int s = 0; s < 3; ++s) {
        // Series count from 1 for the reader: s = 0 without a legend is shown as "Series 1".
        const QString name = names[std::size_t(s)].isEmpty() ? tr("Series %1").arg(s + 1) : names[std::size_t(s)];
        // The & makes the first letter a shortcut, which leads to the colour button through
        // setBuddy below.
        auto *label = new QLabel(QStringLiteral("&%1").arg(name));
        auto *color = new QPushButton;
        color->setObjectName(QStringLiteral("btnColor%1").arg(s));
        color->setAccessibleName(tr("Colour of %1").arg(name));
        color->setMinimumWidth(90);
        label->setBuddy(color);
        auto *dash = new QComboBox;
        dash->setObjectName(QStringLiteral("cboDash%1").arg(s));
        dash->setAccessibleName(tr("Line of %1").arg(name));
        dash->addItems({tr("Solid"), tr("Dashed"), tr("Dotted"), tr("Dash and dot")});
        // The index is the DashStyle value, so the four items have to stay in that enum's order.
        // It is set before the connection is made, so this does not write back.
        dash->setCurrentIndex(int(series_[std::size_t(s)].Dash));
        connect(dash, &QComboBox::currentIndexChanged, this,
                [this, s](int index) { series_[std::size_t(s)].Dash = DashStyle(index); });
        // s and name are captured by value, as they are gone by the time the button is clicked.
        connect(color, &QPushButton::clicked, this, [this, s, name] {
            const QColor chosen = QColorDialog::getColor(ToQColor(series_[std::size_t(s)].Color), this,
                                                         tr("Colour of %1").arg(name));
            // A cancelled colour dialog returns an invalid colour, and the old one stays.
            if (chosen.isValid()) {
                series_[std::size_t(s)].Color = FromQColor(chosen);
                showColor(s);
            }
        });
        colorButtons_[std::size_t(s)] = color;
        dashBoxes_[std::size_t(s)] = dash;
        grid->addWidget(label, s + 1, 0);
        grid->addWidget(color, s + 1, 1);
        grid->addWidget(dash, s + 1, 2);
        // Needs colorButtons_ filled for this series.
        showColor(s);
    }
    auto *buttons = new QDialogButtonBox(QDialogButtonBox::Ok | QDialogButtonBox::Cancel);
    connect(buttons, &QDialogButtonBox::accepted, this, &QDialog::accept);
    connect(buttons, &QDialogButtonBox::rejected, this, &QDialog::reject);
    auto *layout = new QVBoxLayout(this);
    layout->addLayout(grid);
    layout->addWidget(buttons);
}

void SeriesLookDialog::showColor(int s)
{
    QPixmap swatch(40, 14);
    swatch.fill(ToQColor(series_[std::size_t(s)].Color));
    QPushButton *button = colorButtons_[std::size_t(s)];
    button->setIcon(QIcon(swatch));
    button->setIconSize(swatch.size());
    button->setText(ToQColor(series_[std::size_t(s)].Color).name().toUpper());
}
