#include "lang/ZodiacSign.h"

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
    {19, Capricorn, Aquarius}, {18, Aquarius, Pisces},  {20, Pisces, Aries},
    {19, Aries, Taurus},       {20, Taurus, Gemini},    {20, Gemini, Cancer},
    {22, Cancer, Leo},         {22, Leo, Virgo},        {22, Virgo, Libra},
    {22, Libra, Scorpio},      {21, Scorpio, Sagittarius}, {21, Sagittarius, Capricorn},
};

const char *const kSignNames[3][12] = {
    {"A R I E S", "T A U R U S", "G E M I N I", "C A N C E R", "L E O", "V I R G O", "L I B R A",
     "S C O R P I O", "S A G I T T A R I U S", "C A P R I C O R N", "A Q U A R I U S",
     "P I S C E S"},
    {"B \u00C9 L I E R", "T A U R E A U", "G \u00C9 M E A U", "C A N C E R", "L I O N",
     "V I E R G E", "B A L A N C E", "S C O R P I O N", "S A G I T T A I R E",
     "C A P R I C O R N E", "V E R S E A U", "P O I S S O N S"},
    {"A R I E S", "T A U R O", "G E M E N I S", "C A N C E R", "L E O", "V I R G O", "L I B R A",
     "E S C O R P I O N", "S A G I T A R I O", "C A P R I C O R N I O", "A C U A R I O",
     "P I C I S"},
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
    if (language < English || language > Spanish || sign < Aries || sign > Pisces)
        return std::nullopt;
    return std::string(kSignNames[language][sign - 1]);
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
