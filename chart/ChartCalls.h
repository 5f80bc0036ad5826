#pragma once
// The three operations the chart window sends to the chart control, each
// naming a property by its number. An unknown number or an element out of
// range throws LumoraError("Error setting property at index #<number>").

#include <QString>
#include <cstddef>
#include <cstdint>
#include <vector>

class ChartCalls {
public:
    virtual ~ChartCalls() = default;

    // A whole-number property (16-bit value).
    virtual void SetNumber(int property, std::int16_t value) = 0;
    // A text property.
    virtual void SetText(int property, const QString &text) = 0;
    // One element of an indexed property: a 32-bit whole number, a
    // single-precision real, or a text.
    virtual void SetElement(int property, std::int16_t index, std::int32_t value) = 0;
    virtual void SetElement(int property, std::int16_t index, float value) = 0;
    virtual void SetElement(int property, std::int16_t index, const QString &text) = 0;

    // Beside the numbered calls: the heading of the date column where the
    // values are written out, in the person's language.
    virtual void SetDateHeading(const QString &heading) { (void)heading; }
    // Beside the numbered calls: one extra cycle's legend (the person's
    // language) and its value at each point, drawn when the look shows it.
    virtual void SetExtraCycle(std::size_t cycle, const QString &legend, const std::vector<double> &values)
    {
        (void)cycle, (void)legend, (void)values;
    }
};
