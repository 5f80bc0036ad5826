// lumora.ini as a window reads its placement: the text through SimpleIni,
// then the stored numbers and the check that the window can be reached.

#include <algorithm>
#include <cstdint>

#include "FuzzSupport.h"
#include "platform/PlacementGeometry.h"
#include "platform/PlacementSettings.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *data, size_t size)
{
    PlacementSettings settings{QString()};
    if (!settings.loadText(reinterpret_cast<const char *>(data), size))
        return 0;
    const QList<QRect> screens = {QRect(0, 0, 1920, 1080), QRect(1920, 0, 1280, 1024)};
    for (const char *section : {"Main Form", "Edit Form", "Zodiac Form"}) {
        if (const auto text = settings.value(section, "ShowCmd"))
            ParseStoredInt(*text);
        const auto normPos = settings.value(section, "NormPos");
        const auto frame = normPos ? ParseNormPos(*normPos) : std::nullopt;
        if (!frame)
            continue;
        FUZZ_CHECK(!frame->isEmpty());
        FUZZ_CHECK(ParseNormPos(FormatNormPos(*frame)) == frame);
        for (const bool resizable : {false, true}) {
            const auto placed = ReachableFrame(*frame, 24, resizable, screens);
            if (!placed)
                continue;
            // Some of the top row, enough to grab, lies on a screen.
            bool grabbable = false;
            for (const QRect &screen : screens) {
                const int visible = std::min(placed->right(), screen.right()) -
                                    std::max(placed->left(), screen.left()) + 1;
                grabbable = grabbable || (placed->top() >= screen.top() && placed->top() <= screen.bottom() &&
                                          visible >= std::min(placed->width(), 48));
            }
            FUZZ_CHECK(grabbable);
            FUZZ_CHECK(resizable || placed->size() == frame->size());
        }
    }
    return 0;
}
