#pragma once
// The chart control's own menu: the look (type, lines, markers, colours,
// palettes, grid, legend, backgrounds, fonts, standard look) and the chart's
// output (copy, save as image, export values, print preview).

class ChartControl;
class QMenu;
class QWidget;

QMenu *CreateChartMenu(ChartControl *control, QWidget *parent);
