#pragma once
// Stands in for the chart control: writes down every call the chart window
// makes, one line each ("number 86 0", "text 78 path", "int 15 1 3997699",
// "real 17 0 50", "text 69 0 Physical"), and can refuse one property as
// the control refuses an unknown one. The extra cycles, given beside the
// numbered calls, are written down apart ("0 Intuitive 50 55 ...").

#include <QStringList>

#include "chart/ChartCalls.h"
#include "store/Errors.h"

class RecordingChartCalls : public ChartCalls {
public:
    QStringList calls;
    int refuse = -1;  // a property number to refuse
    QStringList extraCycles;

    void SetNumber(int property, std::int16_t value) override
    {
        check(property);
        calls << QStringLiteral("number %1 %2").arg(property).arg(value);
    }
    void SetText(int property, const QString &text) override
    {
        check(property);
        calls << QStringLiteral("text %1 %2").arg(property).arg(text);
    }
    void SetElement(int property, std::int16_t index, std::int32_t value) override
    {
        check(property);
        calls << QStringLiteral("int %1 %2 %3").arg(property).arg(index).arg(value);
    }
    void SetElement(int property, std::int16_t index, float value) override
    {
        check(property);
        calls << QStringLiteral("real %1 %2 %3").arg(property).arg(index).arg(double(value));
    }
    void SetElement(int property, std::int16_t index, const QString &text) override
    {
        check(property);
        calls << QStringLiteral("text %1 %2 %3").arg(property).arg(index).arg(text);
    }

    void SetExtraCycle(std::size_t cycle, const QString &legend, const std::vector<double> &values) override
    {
        QString line = QStringLiteral("%1 %2").arg(cycle).arg(legend);
        for (const double value : values)
            line += QStringLiteral(" %1").arg(value);
        extraCycles << line;
    }

private:
    void check(int property) const
    {
        if (property == refuse)
            throw LumoraError(QStringLiteral("Error setting property at index #%1").arg(property).toStdString());
    }
};
