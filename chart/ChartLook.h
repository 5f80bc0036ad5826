#pragma once
// The chart's look as the user sets it (type, lines, colours, grid, legend,
// backgrounds, fonts), and its template file: INI text, read leniently.

#include <array>
#include <cstdint>
#include <string>

#include "cycles/ExtraCycles.h"

enum class ChartType { Lines, Smooth, Points, Area, Bars };
enum class GridLines { None, Horizontal, Both };
enum class LegendPlace { Top, Bottom, Left, Right };
enum class DashStyle { Solid, Dash, Dot, DashDot };

using Rgb = std::uint32_t;  // 0xRRGGBB

struct SeriesLook {
    Rgb Color = 0;
    DashStyle Dash = DashStyle::Solid;
    bool operator==(const SeriesLook &) const = default;
};

struct FontLook {
    std::string Family;  // UTF-8
    int PointSize = 8;
    bool Bold = false;
    bool Italic = false;
    bool operator==(const FontLook &) const = default;
};

struct ChartLook {
    ChartType Type = ChartType::Lines;
    int LineWidth = 2;
    bool Markers = false;
    std::array<SeriesLook, 3> Series;
    GridLines Grid = GridLines::Horizontal;
    bool LegendVisible = true;
    LegendPlace Legend = LegendPlace::Bottom;
    Rgb Background = 0xC0C0C0;
    Rgb PlotBackground = 0xC0C0C0;
    int LeftGap = 80, RightGap = 50, TopGap = 40, BottomGap = 40;
    FontLook TitleFont;
    FontLook AxisFont;
    std::array<bool, kExtraCycleCount> ExtraCycles{};  // shown, in ExtraCycleRows() order
    bool operator==(const ChartLook &) const = default;
};

constexpr int kMinLineWidth = 1, kMaxLineWidth = 8;
constexpr int kMaxGap = 200;
constexpr int kMinFontSize = 6, kMaxFontSize = 36;

// The design-time look ("Standard look").
ChartLook StandardLook();

// Palette presets for the three series.
enum class Palette { Standard, ColourBlindSafe, BlackAndWhite, Count };
const char *PaletteName(Palette palette);
std::array<SeriesLook, 3> PaletteSeries(Palette palette);

// INI text of a look, and back. Parsing never fails: every value that is
// missing, unreadable or out of range is taken from StandardLook().
std::string FormatLook(const ChartLook &look);
ChartLook ParseLook(const char *data, std::size_t size);

// The template file. Reading a missing, unreadable or damaged file gives what
// is usable of it over the standard look; writing replaces the file atomically
// and throws InOutError when it fails, leaving the old file as it was.
ChartLook ReadLookFile(const std::string &path);
void WriteLookFile(const std::string &path, const ChartLook &look);
