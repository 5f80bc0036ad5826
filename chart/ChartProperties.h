#pragma once
// What the chart control does with each numbered property call: one table of
// the thirteen numbers it knows, and the chart content the calls fill in.
// Every other call is refused with "Error setting property at index #<number>".

#include <array>
#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "cycles/ExtraCycles.h"

// Each property by the number the calls name it with.
enum class ChartProperty : int {
    TemplateRead = 78,   // text: template file to take the look from
    OpenValues = 15,     // [1] = (points - 1) * 65536 + series: opens the values
    Legend = 69,         // [series] text
    AxisSetting = 26,    // [0] value axis start, [4] its step between labels
    AxisLabel = 72,      // [k] text at start + k * step
    CurrentSeries = 86,  // number: series the following values go to
    TitleSetting = 61,   // [2] 256 shows the title centred at the top, 0 hides it
    Title = 63,          // [2] text: the chart's title
    Value = 17,          // [point] real, of the current series
    Label = 68,          // [point] text under the point
    CloseValues = 16,    // [1] 0: closes the values and draws
    Print = 84,          // number 0: prints the chart as shown
    TemplateWrite = 77,  // text: template file to store the look in
};

constexpr int PropertyNumber(ChartProperty property)
{
    return static_cast<int>(property);
}

enum class CallKind { Number, Text, ElementNumber, ElementReal, ElementText };

struct PropertyEntry {
    ChartProperty Property;
    CallKind Kind;
};

// The entry for a property number called with that kind of operation.
std::optional<PropertyEntry> FindProperty(int number, CallKind kind);

// Throws LumoraError("Error setting property at index #<number>").
[[noreturn]] void RefuseProperty(int number);

constexpr int kMaxPoints = 256;
constexpr int kMaxSeries = 3;
constexpr int kMaxAxisLabels = 16;

// The elements of the indexed properties that take only one or two.
constexpr std::int16_t kValuesElement = 1;     // OpenValues, CloseValues
constexpr std::int16_t kAxisStartElement = 0;  // AxisSetting
constexpr std::int16_t kAxisStepElement = 4;   // AxisSetting
constexpr std::int16_t kTitleElement = 2;      // TitleSetting, Title
constexpr std::int32_t kTitleShown = 256;      // TitleSetting's bit that shows the title

// Everything the calls have written; texts in UTF-8.
struct ChartContent {
    int PointCapacity = 0;  // elements the open values take: announced points + 1
    int SeriesCount = 0;
    bool Open = false;
    int CurrentSeries = 0;
    std::array<std::string, kMaxSeries> Legends;
    double AxisStart = 0;
    double AxisStep = 0;
    std::vector<std::string> AxisLabels;
    bool TitleVisible = true;
    std::string Title;
    std::array<std::vector<double>, kMaxSeries> Values;  // NaN where nothing was written
    std::vector<std::string> Labels;
    int PointCount = 0;  // one past the highest point written
    // Given beside the numbered calls (ChartCalls::SetExtraCycle): the extra
    // cycles' legends and values, one per point; empty where not given.
    std::array<std::string, kExtraCycleCount> ExtraLegends;
    std::array<std::vector<double>, kExtraCycleCount> ExtraValues;
};

// What the control has to do after a call besides keeping its content.
enum class ChartAction { None, ReadTemplate, Draw, Print, WriteTemplate };

class ChartCallHandler {
public:
    ChartAction SetNumber(int property, std::int16_t value);
    ChartAction SetText(int property, const std::string &text);
    ChartAction SetElement(int property, std::int16_t index, std::int32_t value);
    ChartAction SetElement(int property, std::int16_t index, float value);
    ChartAction SetElement(int property, std::int16_t index, const std::string &text);

    // An extra cycle's legend and values, kept until the next one given.
    void SetExtraCycle(std::size_t cycle, const std::string &legend, std::vector<double> values);

    const ChartContent &Content() const { return content_; }

private:
    int PointIndex(int property, int index) const;
    ChartContent content_;
};
