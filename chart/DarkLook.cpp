/*
 * Measures how far two colours stand apart and derives from that the colours of a chart on a dark
 * screen. RelativeLuminance feeds ContrastRatio, which IsDarkColour uses to sort backgrounds into
 * light and dark. ReadableOn and InkOn choose drawing colours by that answer, and DarkChartLook
 * lowers the two backgrounds to fixed luminances.
 */
#include "chart/DarkLook.h"

#include <algorithm>
#include <array>
#include <cmath>

namespace {

std::array<double, 3> Channels(Rgb colour)
{
    return {double((colour >> 16) & 0xFF), double((colour >> 8) & 0xFF), double(colour & 0xFF)};
}

Rgb FromChannels(const std::array<double, 3> &c)
{
    // Clamped so that a channel outside 0..255 cannot spill into its neighbour when shifted.
    auto byte = [](double v) { return Rgb(std::clamp(std::lround(v), 0L, 255L)); };
    return (byte(c[0]) << 16) | (byte(c[1]) << 8) | byte(c[2]);
}

// The window's dark grey and the darker one of lists, as luminances.
const double kDarkBackground = RelativeLuminance(0x2B2B2B);
const double kDarkPlot = RelativeLuminance(0x1E1E1E);

// The colour scaled down towards black until it is as bright as luminance.
Rgb DarkenedTo(Rgb colour, double luminance)
{
    if (IsDarkColour(colour))
        return colour;
    const std::array<double, 3> c = Channels(colour);
    double low = 0, high = 1;
    // Luminance rises with the scale, so halving works: 24 steps narrow the factor to about
    // 1/16,777,216, far finer than a channel's 255 levels.
    for (int step = 0; step < 24; ++step) {
        const double mid = (low + high) / 2;
        (RelativeLuminance(FromChannels({c[0] * mid, c[1] * mid, c[2] * mid})) > luminance ? high : low) = mid;
    }
    // low is the end that never came out brighter than the target.
    return FromChannels({c[0] * low, c[1] * low, c[2] * low});
}

}  // namespace

double RelativeLuminance(Rgb colour)
{
    const std::array<double, 3> c = Channels(colour);
    auto linear = [](double channel) {
        const double v = channel / 255;
        return v <= 0.04045 ? v / 12.92 : std::pow((v + 0.055) / 1.055, 2.4);
    };
    return 0.2126 * linear(c[0]) + 0.7152 * linear(c[1]) + 0.0722 * linear(c[2]);
}

double ContrastRatio(Rgb a, Rgb b)
{
    const double la = RelativeLuminance(a), lb = RelativeLuminance(b);
    return (std::max(la, lb) + 0.05) / (std::min(la, lb) + 0.05);
}

bool IsDarkColour(Rgb background)
{
    // The two ratios meet at a luminance of about 0.18, so a middle grey such as 0x808080 (about
    // 0.22) counts as light.
    return ContrastRatio(background, 0xFFFFFF) > ContrastRatio(background, 0x000000);
}

Rgb ReadableOn(Rgb colour, Rgb background)
{
    if (!IsDarkColour(background))
        return colour;
    std::array<double, 3> c = Channels(colour);
    // Black becomes 255, 255, 255 and passes at the first step; a colour with a hue is left alone
    // here and mixed with white below, 5 % more at each step.
    if (c[0] == c[1] && c[1] == c[2])
        c = {255 - c[0], 255 - c[1], 255 - c[2]};
    // White itself stands more than 4.5 apart from any dark background.
    for (int step = 0; step <= 20; ++step) {
        const double t = step / 20.0;
        const Rgb mixed = FromChannels({c[0] + t * (255 - c[0]), c[1] + t * (255 - c[1]), c[2] + t * (255 - c[2])});
        if (ContrastRatio(mixed, background) >= kReadableContrast)
            return mixed;
    }
    return 0xFFFFFF;
}

Rgb InkOn(Rgb background)
{
    if (!IsDarkColour(background))
        return 0x000000;
    // A soft white where it reads; white on the lightest of dark backgrounds.
    return ContrastRatio(0xE8E8E8, background) >= kReadableContrast ? 0xE8E8E8 : 0xFFFFFF;
}

ChartLook DarkChartLook(const ChartLook &look)
{
    ChartLook dark = look;
    dark.Background = DarkenedTo(look.Background, kDarkBackground);
    dark.PlotBackground = DarkenedTo(look.PlotBackground, kDarkPlot);
    return dark;
}
