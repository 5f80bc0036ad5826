#pragma once
// Names of the string table's ids (resources/strings/strings.txt).
// Written by tools/strings/make_strings.py; CTest checks it is up to date.
// Languages are indexed as the rows of lang/Languages.cpp, which checks
// that each table here has a row for each; signs 1 to 12 at index sign - 1;
// rhythms 0 physical, 1 emotional, 2 intellectual; phases 0 high, 1 low,
// 2 critical.

namespace StringId {

// The ids first..last of one text, joined with nothing in between.
struct Range {
    int first;
    int last;
};

inline constexpr int kSigns = 12;
inline constexpr int kRhythms = 3;
inline constexpr int kPhases = 3;

// The whole table.
inline constexpr Range kTable{1, 202};

// The about box.
inline constexpr int kAboutName = 37;
inline constexpr int kAboutVersion = 38;
inline constexpr int kAboutCopyright = 39;
inline constexpr int kAboutResources = 41;
inline constexpr int kAboutFreeGdi = 42;
inline constexpr int kAboutFreeSystem = 43;
inline constexpr int kAboutFreeUser = 44;

// Interpretations: the phase headers by language, the phase texts by
// language and rhythm.
inline constexpr Range kInterpretations{1, 36};
inline constexpr int kInterpretationHeader[][kPhases] = {{1, 3, 5}, {13, 14, 15}, {25, 27, 29}};
inline constexpr int kInterpretationText[][kRhythms][kPhases] = {
    {{2, 4, 6}, {7, 8, 9}, {10, 11, 12}},
    {{16, 17, 18}, {19, 20, 21}, {22, 23, 24}},
    {{26, 28, 30}, {31, 32, 33}, {34, 35, 36}},
};

// The astrological texts by language and sign.
inline constexpr Range kSignTexts{45, 202};
inline constexpr Range kProfile[][kSigns] = {
    {{45, 46}, {47, 48}, {49, 50}, {51, 52}, {53, 54}, {55, 56}, {57, 58}, {59, 60}, {61, 62}, {63, 64}, {65, 66}, {67, 68}},
    {{118, 119}, {120, 121}, {122, 123}, {124, 125}, {126, 127}, {128, 129}, {130, 131}, {132, 134}, {135, 136}, {137, 139}, {140, 142}, {143, 145}},
    {{146, 147}, {148, 149}, {150, 151}, {152, 153}, {154, 155}, {156, 157}, {158, 159}, {160, 162}, {163, 165}, {166, 168}, {169, 171}, {172, 174}},
};
inline constexpr Range kPortrait[][kSigns] = {
    {{69, 70}, {71, 72}, {73, 74}, {75, 76}, {77, 78}, {79, 80}, {81, 82}, {83, 84}, {85, 86}, {87, 88}, {89, 90}, {91, 92}},
    {{93, 94}, {95, 96}, {97, 98}, {99, 100}, {101, 102}, {103, 104}, {105, 106}, {107, 108}, {109, 110}, {111, 112}, {113, 115}, {116, 117}},
    {{175, 177}, {178, 180}, {181, 183}, {184, 185}, {186, 187}, {188, 189}, {190, 191}, {192, 193}, {194, 195}, {196, 197}, {198, 200}, {201, 202}},
};

}  // namespace StringId
