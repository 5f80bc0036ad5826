/*
 * Turns a chart's look into INI text and back, and supplies the standard look and the palettes.
 * Reading goes from ReadLookFile, which loads the bytes, to ParseLook, where small helpers check
 * one value at a time and fall back to the standard look's value for it. Writing goes the other
 * way: FormatLook builds the whole text and WriteLookFile hands it on to replace the file. Both
 * directions share the name tables and must agree on section and key names, because an entry that
 * is not found is silently read as its standard value. Nothing is kept between calls.
 */
#include "chart/ChartLook.h"

// The narrow-character class needs no converter.
#ifndef SI_NO_CONVERSION
#define SI_NO_CONVERSION
#endif
#include <SimpleIni.h>

#include <charconv>
#include <cstring>
#include <fcntl.h>
#include <optional>
#include <vector>

#include "store/Errors.h"
#include "store/PosixFile.h"
#include "store/Utf8.h"

namespace {

// A template is a few hundred bytes; more than this is not one of ours.
constexpr std::size_t kMaxTemplateBytes = 64 * 1024;
// Counted in bytes of UTF-8, not characters: a family of 30 three-byte characters is 90 bytes and
// is refused.
constexpr std::size_t kMaxFamilyBytes = 64;

// Position in these tables is the enum's numeric value, so both must keep the same order: "area"
// at index 3 is ChartType::Area. The words are also what templates hold; after a renaming, files
// with the old word would read as the standard value.
const char *const kChartTypes[] = {"lines", "smooth", "points", "area", "bars"};
const char *const kGridLines[] = {"none", "horizontal", "both"};
const char *const kLegendPlaces[] = {"top", "bottom", "left", "right"};
const char *const kDashStyles[] = {"solid", "dash", "dot", "dashdot"};
const char *const kSeriesSections[] = {"Series0", "Series1", "Series2"};

// A value outside the table is written as the first name, so the text always holds a word that
// EnumOf can read back.
template <typename Enum, std::size_t N>
const char *NameOf(Enum value, const char *const (&names)[N])
{
    const auto i = static_cast<std::size_t>(value);
    return i < N ? names[i] : names[0];
}

// The match is exact, including case: "Bars" is not "bars" and gives the fallback. A null text,
// meaning a missing key, does so too.
template <typename Enum, std::size_t N>
Enum EnumOf(const char *text, const char *const (&names)[N], Enum fallback)
{
    if (text)
        for (std::size_t i = 0; i < N; ++i)
            if (std::strcmp(text, names[i]) == 0)
                return static_cast<Enum>(i);
    return fallback;
}

std::optional<int> WholeNumber(const char *text)
{
    // strlen below needs a non-null text.
    if (!text || !*text)
        return std::nullopt;
    const char *end = text + std::strlen(text);
    int value = 0;
    const auto [ptr, ec] = std::from_chars(text, end, value);
    // The whole text must be the number: "12px" stops before the end and is refused, as are " 12",
    // "+12" and a value too large for int.
    if (ec != std::errc() || ptr != end)
        return std::nullopt;
    return value;
}

// Out-of-range values are replaced by the fallback, not clamped: a LineWidth of 9 with the range 1
// to 8 and a fallback of 2 gives 2, not 8.
int InRange(const char *text, int low, int high, int fallback)
{
    const std::optional<int> value = WholeNumber(text);
    return value && *value >= low && *value <= high ? *value : fallback;
}

// Only numbers equal to 0 or 1 count; words such as "true" or "yes" give the fallback.
bool Flag(const char *text, bool fallback)
{
    return static_cast<bool>(InRange(text, 0, 1, fallback ? 1 : 0));
}

std::string ColorText(Rgb color)
{
    static const char digits[] = "0123456789ABCDEF";
    std::string text = "#";
    // Takes four bits at a time from the top, always six digits, so leading zeros stay: 0x0072B2
    // becomes "#0072B2". ColorOf depends on that fixed length.
    for (int shift = 20; shift >= 0; shift -= 4)
        text += digits[(color >> shift) & 0xF];
    return text;
}

Rgb ColorOf(const char *text, Rgb fallback)
{
    if (!text || std::strlen(text) != 7 || text[0] != '#')
        return fallback;
    Rgb value = 0;
    const auto [ptr, ec] = std::from_chars(text + 1, text + 7, value, 16);
    // from_chars stops at the first character that is not a hex digit, so "#12G456" ends early and
    // gives the fallback. Small letters are accepted as well as capitals.
    return ec == std::errc() && ptr == text + 7 ? value : fallback;
}

// Printable UTF-8 only: a font family is shown in dialogs and asked of fontconfig.
bool IsValidUtf8(const std::string &text)
{
    // The loop has no step of its own: DecodeUtf8 moves `at` on. A negative result falls under the
    // first test below, together with the control characters.
    for (std::size_t at = 0; at < text.size();) {
        const long cp = DecodeUtf8(text, at);
        if (cp < 0x20 || cp == 0x7F)
            return false;
    }
    return true;
}

// An unsuitable name is replaced whole, never shortened, since a cut could split a character or
// name another font.
std::string FamilyOf(const char *text, const std::string &fallback)
{
    if (!text || !*text)
        return fallback;
    const std::string family = text;
    return family.size() <= kMaxFamilyBytes && IsValidUtf8(family) ? family : fallback;
}

void PutFont(CSimpleIniA &ini, const char *section, const FontLook &font)
{
    ini.SetValue(section, "Family", font.Family.c_str());
    ini.SetValue(section, "Size", std::to_string(font.PointSize).c_str());
    ini.SetValue(section, "Bold", font.Bold ? "1" : "0");
    ini.SetValue(section, "Italic", font.Italic ? "1" : "0");
}

// Each of the four entries falls back by itself, so a bad size does not lose a good family. The
// keys must match those in PutFont.
FontLook GetFont(const CSimpleIniA &ini, const char *section, const FontLook &fallback)
{
    FontLook font;
    font.Family = FamilyOf(ini.GetValue(section, "Family"), fallback.Family);
    font.PointSize = InRange(ini.GetValue(section, "Size"), kMinFontSize, kMaxFontSize, fallback.PointSize);
    font.Bold = Flag(ini.GetValue(section, "Bold"), fallback.Bold);
    font.Italic = Flag(ini.GetValue(section, "Italic"), fallback.Italic);
    return font;
}

}  // namespace

// Sets only what ChartLook's own member initialisers leave open; the rest of the standard look is
// those initialisers. Changing one therefore also changes what a template lacking that entry reads
// as.
ChartLook StandardLook()
{
    ChartLook look;
    look.Series = PaletteSeries(Palette::Standard);
    look.TitleFont = {"Arial", 12, true, false};
    look.AxisFont = {"Arial", 8, false, false};
    return look;
}

// For display only: a template stores the resulting colours and dashes, not the palette. Count
// gives an empty string, not null.
const char *PaletteName(Palette palette)
{
    switch (palette) {
    case Palette::Standard: return "Standard";
    case Palette::ColourBlindSafe: return "Colour-blind safe";
    case Palette::BlackAndWhite: return "Black and white";
    case Palette::Count: break;
    }
    return "";
}

std::array<SeriesLook, 3> PaletteSeries(Palette palette)
{
    switch (palette) {
    case Palette::ColourBlindSafe:  // Okabe and Ito: apart in every kind of colour blindness
        return {{{0xD55E00, DashStyle::Solid}, {0x0072B2, DashStyle::Solid}, {0x009E73, DashStyle::Solid}}};
    case Palette::BlackAndWhite:  // told apart by their dashes, also when printed in grey
        return {{{0x000000, DashStyle::Solid}, {0x000000, DashStyle::Dash}, {0x000000, DashStyle::Dot}}};
    case Palette::Standard:
    case Palette::Count: break;
    }
    return {{{0xC00000, DashStyle::Solid}, {0x0000C0, DashStyle::Solid}, {0x007000, DashStyle::Solid}}};
}

// A new field of ChartLook needs a line here and one in ParseLook, or it is lost between saving
// and loading.
std::string FormatLook(const ChartLook &look)
{
    CSimpleIniA ini(/*isUtf8=*/false, /*multiKey=*/false, /*multiLine=*/false);
    // SetValue copies its text, so the temporary strings passed below may end with their
    // statement.
    ini.SetValue("Chart", "Type", NameOf(look.Type, kChartTypes));
    ini.SetValue("Chart", "LineWidth", std::to_string(look.LineWidth).c_str());
    ini.SetValue("Chart", "Markers", look.Markers ? "1" : "0");
    ini.SetValue("Chart", "Grid", NameOf(look.Grid, kGridLines));
    ini.SetValue("Chart", "Legend", look.LegendVisible ? "1" : "0");
    ini.SetValue("Chart", "LegendPlace", NameOf(look.Legend, kLegendPlaces));
    ini.SetValue("Chart", "Background", ColorText(look.Background).c_str());
    ini.SetValue("Chart", "PlotBackground", ColorText(look.PlotBackground).c_str());
    ini.SetValue("Chart", "LeftGap", std::to_string(look.LeftGap).c_str());
    ini.SetValue("Chart", "RightGap", std::to_string(look.RightGap).c_str());
    ini.SetValue("Chart", "TopGap", std::to_string(look.TopGap).c_str());
    ini.SetValue("Chart", "BottomGap", std::to_string(look.BottomGap).c_str());
    for (std::size_t s = 0; s < look.Series.size(); ++s) {
        ini.SetValue(kSeriesSections[s], "Color", ColorText(look.Series[s].Color).c_str());
        ini.SetValue(kSeriesSections[s], "Dash", NameOf(look.Series[s].Dash, kDashStyles));
    }
    PutFont(ini, "TitleFont", look.TitleFont);
    PutFont(ini, "AxisFont", look.AxisFont);
    for (std::size_t c = 0; c < kExtraCycleCount; ++c)
        ini.SetValue("ExtraCycles", ExtraCycleRows()[c].Key, look.ExtraCycles[c] ? "1" : "0");
    std::string text;
    ini.Save(text, /*addSignature=*/false);
    return text;
}

ChartLook ParseLook(const char *data, std::size_t size)
{
    const ChartLook standard = StandardLook();
    CSimpleIniA ini(/*isUtf8=*/false, /*multiKey=*/false, /*multiLine=*/false);
    // SimpleIni reports errors as negative codes; its positive ones are successes.
    if (!data || size > kMaxTemplateBytes || ini.LoadData(data, size) < 0)
        return standard;
    ChartLook look;
    look.Type = EnumOf(ini.GetValue("Chart", "Type"), kChartTypes, standard.Type);
    look.LineWidth = InRange(ini.GetValue("Chart", "LineWidth"), kMinLineWidth, kMaxLineWidth, standard.LineWidth);
    look.Markers = Flag(ini.GetValue("Chart", "Markers"), standard.Markers);
    look.Grid = EnumOf(ini.GetValue("Chart", "Grid"), kGridLines, standard.Grid);
    look.LegendVisible = Flag(ini.GetValue("Chart", "Legend"), standard.LegendVisible);
    look.Legend = EnumOf(ini.GetValue("Chart", "LegendPlace"), kLegendPlaces, standard.Legend);
    look.Background = ColorOf(ini.GetValue("Chart", "Background"), standard.Background);
    look.PlotBackground = ColorOf(ini.GetValue("Chart", "PlotBackground"), standard.PlotBackground);
    look.LeftGap = InRange(ini.GetValue("Chart", "LeftGap"), 0, kMaxGap, standard.LeftGap);
    look.RightGap = InRange(ini.GetValue("Chart", "RightGap"), 0, kMaxGap, standard.RightGap);
    look.TopGap = InRange(ini.GetValue("Chart", "TopGap"), 0, kMaxGap, standard.TopGap);
    look.BottomGap = InRange(ini.GetValue("Chart", "BottomGap"), 0, kMaxGap, standard.BottomGap);
    // Series are matched by position, so each falls back to the standard colour and dash of its
    // own place.
    for (std::size_t s = 0; s < look.Series.size(); ++s) {
        look.Series[s].Color = ColorOf(ini.GetValue(kSeriesSections[s], "Color"), standard.Series[s].Color);
        look.Series[s].Dash = EnumOf(ini.GetValue(kSeriesSections[s], "Dash"), kDashStyles, standard.Series[s].Dash);
    }
    look.TitleFont = GetFont(ini, "TitleFont", standard.TitleFont);
    look.AxisFont = GetFont(ini, "AxisFont", standard.AxisFont);
    for (std::size_t c = 0; c < kExtraCycleCount; ++c)
        look.ExtraCycles[c] = Flag(ini.GetValue("ExtraCycles", ExtraCycleRows()[c].Key), standard.ExtraCycles[c]);
    return look;
}

ChartLook ReadLookFile(const std::string &path)
{
    std::vector<unsigned char> data;
    try {
        posixfile::File file = posixfile::File::Open(path, O_RDONLY);
        const off_t size = file.Size();
        // The sign is tested first, because a negative size cast to size_t would become huge.
        // Testing before the resize keeps an oversized file from being loaded at all.
        if (size < 0 || static_cast<std::size_t>(size) > kMaxTemplateBytes)
            return StandardLook();
        data.resize(static_cast<std::size_t>(size));
        // Cuts the buffer to the count ReadAt returns, so that zero bytes left over from the first
        // resize are not parsed as text.
        data.resize(file.ReadAt(0, data.data(), data.size()));
        file.Close();
    } catch (const LumoraError &) {
        // Missing or unreadable: the chart goes on with its standard look.
        return StandardLook();
    }
    return ParseLook(reinterpret_cast<const char *>(data.data()), data.size());
}

// The text is complete before the file is touched. Errors are not caught here, unlike in
// ReadLookFile, so the caller must handle them.
void WriteLookFile(const std::string &path, const ChartLook &look)
{
    const std::string text = FormatLook(look);
    posixfile::ReplaceWholeFile(path, std::vector<unsigned char>(text.begin(), text.end()));
}
