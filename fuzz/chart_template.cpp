// The chart's template file (USERLAST.CHT) as the chart reads it: any text
// gives a look within the ranges the chart control accepts, and the look
// written back reads as the same look.

#include <cstdint>

#include "FuzzSupport.h"
#include "chart/ChartLook.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *data, size_t size)
{
    const ChartLook look = ParseLook(reinterpret_cast<const char *>(data), size);
    FUZZ_CHECK(look.LineWidth >= kMinLineWidth && look.LineWidth <= kMaxLineWidth);
    for (const int gap : {look.LeftGap, look.RightGap, look.TopGap, look.BottomGap})
        FUZZ_CHECK(gap >= 0 && gap <= kMaxGap);
    for (const FontLook &font : {look.TitleFont, look.AxisFont})
        FUZZ_CHECK(font.PointSize >= kMinFontSize && font.PointSize <= kMaxFontSize);
    for (const Rgb color :
         {look.Background, look.PlotBackground, look.Series[0].Color, look.Series[1].Color, look.Series[2].Color})
        FUZZ_CHECK(color <= 0xFFFFFF);

    const std::string written = FormatLook(look);
    FUZZ_CHECK(ParseLook(written.data(), written.size()) == look);
    return 0;
}
