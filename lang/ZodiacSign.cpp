#include "lang/ZodiacSign.h"

#include "lang/Languages.h"
#include "store/CurrentState.h"

namespace {

// For each month: the last day that still belongs to the sign begun in the
// month before, that sign, and the sign that begins in this month.
struct MonthRow {
    uint16_t lastDayOfEarlierSign;
    ZodiacSign earlier;
    ZodiacSign later;
};

const MonthRow kMonths[12] = {
    {19, Capricorn, Aquarius}, {18, Aquarius, Pisces}, {20, Pisces, Aries},        {19, Aries, Taurus},
    {20, Taurus, Gemini},      {20, Gemini, Cancer},   {22, Cancer, Leo},          {22, Leo, Virgo},
    {22, Virgo, Libra},        {22, Libra, Scorpio},   {21, Scorpio, Sagittarius}, {21, Sagittarius, Capricorn},
};

}  // namespace

std::optional<ZodiacSign> SunSignOf(uint16_t day, uint16_t month)
{
    if (month < 1 || month > 12)
        return std::nullopt;
    const MonthRow &row = kMonths[month - 1];
    // Unsigned: day 0 and days past the month's end fall to the later sign.
    return (day >= 1 && day <= row.lastDayOfEarlierSign) ? row.earlier : row.later;
}

std::optional<std::string> SignNameOf(ZodiacSign sign, int16_t language)
{
    const LanguageRow *row = LanguageRowOf(language);
    if (!row || sign < Aries || sign > Pisces)
        return std::nullopt;
    return std::string(row->SignNames[sign - 1]);
}

void DetermineSunSign(uint16_t day, uint16_t month, int16_t language)
{
    const std::optional<ZodiacSign> sign = SunSignOf(day, month);
    if (!sign)
        return;
    CurrentPerson.Sign = *sign;
    if (const auto name = SignNameOf(*sign, language))
        CurrentPerson.SignName = *name;
}

int SignPictureCell(int16_t sign)
{
    return sign >= Aries && sign <= Pisces ? sign - 1 : -1;
}
