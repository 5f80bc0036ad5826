/*
 * Checks numbered property calls and stores what they carry in content_. Each setter first passes
 * its number and call kind through Require, then checks the element and value, and returns what
 * the control must do next. Values and labels are taken only between OpenValues, which sizes and
 * clears them, and CloseValues, which asks for the drawing; legends, axis and title can be set at
 * other times too. A refused call throws before it changes the content.
 */
#include "chart/ChartProperties.h"

#include <cmath>
#include <limits>
#include <utility>

#include "store/Errors.h"

namespace {

// A number counts only together with its kind: 26 is accepted with a real element, but the same 26
// with an integer element is refused.
constexpr PropertyEntry kProperties[] = {
    {ChartProperty::TemplateRead, CallKind::Text},          {ChartProperty::OpenValues, CallKind::ElementNumber},
    {ChartProperty::Legend, CallKind::ElementText},         {ChartProperty::AxisSetting, CallKind::ElementReal},
    {ChartProperty::AxisLabel, CallKind::ElementText},      {ChartProperty::CurrentSeries, CallKind::Number},
    {ChartProperty::TitleSetting, CallKind::ElementNumber}, {ChartProperty::Title, CallKind::ElementText},
    {ChartProperty::Value, CallKind::ElementReal},          {ChartProperty::Label, CallKind::ElementText},
    {ChartProperty::CloseValues, CallKind::ElementNumber},  {ChartProperty::Print, CallKind::Number},
    {ChartProperty::TemplateWrite, CallKind::Text},
};

// Gives the setters a known property to switch on; an unknown number or a wrong kind throws here.
ChartProperty Require(int number, CallKind kind)
{
    const std::optional<PropertyEntry> entry = FindProperty(number, kind);
    if (!entry)
        RefuseProperty(number);
    return entry->Property;
}

}  // namespace

std::optional<PropertyEntry> FindProperty(int number, CallKind kind)
{
    for (const PropertyEntry &entry : kProperties)
        if (PropertyNumber(entry.Property) == number && entry.Kind == kind)
            return entry;
    return std::nullopt;
}

void RefuseProperty(int number)
{
    throw LumoraError("Error setting property at index #" + std::to_string(number));
}

// Returns the index unchanged or throws; the property number serves only for the error text. With
// a capacity of 31, indexes 0 to 30 pass and 31 is refused.
int ChartCallHandler::PointIndex(int property, int index) const
{
    // The window writes one point more than it announces; the capacity holds it.
    if (!content_.Open || index < 0 || index >= content_.PointCapacity)
        RefuseProperty(property);
    return index;
}

ChartAction ChartCallHandler::SetNumber(int property, std::int16_t value)
{
    switch (Require(property, CallKind::Number)) {
    case ChartProperty::CurrentSeries:
        if (value < 0 || value >= content_.SeriesCount)
            RefuseProperty(property);
        content_.CurrentSeries = value;
        return ChartAction::None;
    case ChartProperty::Print: return ChartAction::Print;
    // The table's entries of this kind have their cases above, so this catches one added later
    // without a case. RefuseProperty never returns, so no value is needed after it.
    default: RefuseProperty(property);
    }
}

ChartAction ChartCallHandler::SetText(int property, const std::string &text)
{
    (void)text;  // the control opens the file itself
    const ChartProperty p = Require(property, CallKind::Text);
    return p == ChartProperty::TemplateRead ? ChartAction::ReadTemplate : ChartAction::WriteTemplate;
}

ChartAction ChartCallHandler::SetElement(int property, std::int16_t index, std::int32_t value)
{
    switch (Require(property, CallKind::ElementNumber)) {
    case ChartProperty::OpenValues: {
        // The low 16 bits hold the series and the high 16 the announced points. For example
        // 1966083 is 30 * 65536 + 3: three series, 30 announced, capacity 31. The mask after the
        // shift removes the sign bits of a negative value.
        const int series = value & 0xFFFF;
        // The window announces one point less than it writes: take one more.
        const int announced = (value >> 16) & 0xFFFF;
        if (index != kValuesElement || series < 1 || series > kMaxSeries || announced + 1 > kMaxPoints)
            RefuseProperty(property);
        content_.Open = true;
        content_.SeriesCount = series;
        content_.CurrentSeries = 0;
        content_.PointCapacity = announced + 1;
        content_.PointCount = 0;
        // Each of the kMaxSeries vectors is sized, even beyond SeriesCount, so an index checked
        // against the capacity fits whichever series is current. NaN marks points not written yet.
        for (auto &values : content_.Values)
            values.assign(static_cast<std::size_t>(content_.PointCapacity), std::numeric_limits<double>::quiet_NaN());
        content_.Labels.assign(static_cast<std::size_t>(content_.PointCapacity), std::string());
        return ChartAction::None;
    }
    case ChartProperty::TitleSetting:
        if (index != kTitleElement)
            RefuseProperty(property);
        content_.TitleVisible = (value & kTitleShown) != 0;
        return ChartAction::None;
    case ChartProperty::CloseValues:
        if (index != kValuesElement)
            RefuseProperty(property);
        // Later values and labels are refused until the next OpenValues, but those already stored
        // stay for drawing.
        content_.Open = false;
        return ChartAction::Draw;
    default: RefuseProperty(property);
    }
}

ChartAction ChartCallHandler::SetElement(int property, std::int16_t index, float value)
{
    switch (Require(property, CallKind::ElementReal)) {
    case ChartProperty::AxisSetting:
        if (!std::isfinite(value) || (index != kAxisStartElement && index != kAxisStepElement))
            RefuseProperty(property);
        (index == kAxisStartElement ? content_.AxisStart : content_.AxisStep) = value;
        return ChartAction::None;
    case ChartProperty::Value: {
        const int i = PointIndex(property, index);
        // CurrentSeries needs no check here: opening sets it to 0 and SetNumber keeps it below
        // SeriesCount, which is at most kMaxSeries.
        content_.Values[static_cast<std::size_t>(content_.CurrentSeries)][static_cast<std::size_t>(i)] = value;
        // Taking the maximum lets points arrive in any order and a shorter series follow a longer
        // one: writing point 5 and then point 2 leaves the count at 6.
        content_.PointCount = std::max(content_.PointCount, i + 1);
        return ChartAction::None;
    }
    default: RefuseProperty(property);
    }
}

ChartAction ChartCallHandler::SetElement(int property, std::int16_t index, const std::string &text)
{
    switch (Require(property, CallKind::ElementText)) {
    case ChartProperty::Legend:
        // Checked against kMaxSeries and not SeriesCount, so legends can be given before the
        // values are opened.
        if (index < 0 || index >= kMaxSeries)
            RefuseProperty(property);
        content_.Legends[static_cast<std::size_t>(index)] = text;
        return ChartAction::None;
    case ChartProperty::AxisLabel:
        if (index < 0 || index >= kMaxAxisLabels)
            RefuseProperty(property);
        // Grows only as far as needed: a first label at 2 makes three entries, with 0 and 1 empty.
        // A lower index never shortens the list.
        if (content_.AxisLabels.size() <= static_cast<std::size_t>(index))
            content_.AxisLabels.resize(static_cast<std::size_t>(index) + 1);
        content_.AxisLabels[static_cast<std::size_t>(index)] = text;
        return ChartAction::None;
    case ChartProperty::Title:
        if (index != kTitleElement)
            RefuseProperty(property);
        content_.Title = text;
        return ChartAction::None;
    case ChartProperty::Label: {
        const int i = PointIndex(property, index);
        content_.Labels[static_cast<std::size_t>(i)] = text;
        content_.PointCount = std::max(content_.PointCount, i + 1);
        return ChartAction::None;
    }
    default: RefuseProperty(property);
    }
}

void ChartCallHandler::SetExtraCycle(std::size_t cycle, const std::string &legend, std::vector<double> values)
{
    // A cycle out of range is ignored without an error, unlike the numbered calls.
    if (cycle >= kExtraCycleCount)
        return;
    content_.ExtraLegends[cycle] = legend;
    content_.ExtraValues[cycle] = std::move(values);
}
