#pragma once
// The colour and line pattern of each of the chart's series.

#include <QDialog>
#include <array>

#include "chart/ChartLook.h"

class QComboBox;
class QPushButton;

class SeriesLookDialog : public QDialog {
    Q_OBJECT
public:
    // names: the series' legends, shown beside their choices.
    SeriesLookDialog(const std::array<SeriesLook, 3> &series, const std::array<QString, 3> &names, QWidget *parent);
    std::array<SeriesLook, 3> series() const { return series_; }

private:
    void showColor(int s);
    std::array<SeriesLook, 3> series_;
    std::array<QPushButton *, 3> colorButtons_{};
    std::array<QComboBox *, 3> dashBoxes_{};
};
