#pragma once
// The chart control's own menu: the look (type, lines, markers, colours,
// palettes, grid, legend, backgrounds, fonts, standard look) and the chart's
// output (copy, save as image, export values, print preview).

#include <QString>

#include "chart/ChartLook.h"
#include "chart/ChartProperties.h"

class QMenu;
class QWidget;

// What the menu works on (the chart control).
class ChartMenuTarget {
public:
    virtual ~ChartMenuTarget() = default;
    virtual QWidget *widget() = 0;
    virtual const ChartContent &content() const = 0;
    virtual const ChartLook &look() const = 0;
    virtual void setLook(const ChartLook &look) = 0;
    virtual void copyToClipboard() = 0;
    virtual void saveImage(const QString &path) = 0;
    virtual void exportValues(const QString &path) = 0;
    virtual void printPreview() = 0;
    virtual QString askFileName(const QString &caption, const QString &filters) = 0;
};

QMenu *CreateChartMenu(ChartMenuTarget *target, QWidget *parent);
