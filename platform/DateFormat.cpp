/*
 * Writes and reads dates in the system's short format, and also reads ISO dates. tokenize() splits
 * a format into fields and literals, and currentPattern() keeps the result with the locale's month
 * names until the source format changes. FormatShortDate walks the tokens to build a text, and
 * parse() walks the same tokens with a Reader to take one apart, so writing and reading follow one
 * description. DateTimeText adds a time of day from the fraction of the day number.
 */
#include "platform/DateFormat.h"

#include <QCoreApplication>
#include <QLocale>
#include <QRegularExpression>
#include <QTime>
#include <cmath>
#include <QStringList>
#include <algorithm>
#include <optional>
#include <vector>

#include "store/Errors.h"

namespace {

enum class Field { Literal, Day, Month, MonthShortName, MonthLongName, Year };

struct Token {
    Field field;
    int width = 0;   // least number of digits of Day and Month
    QString text;    // of a Literal: what it shows
    QString source;  // of a Literal: as the format wrote it, quotes and all
};

// A short date format taken apart once, so that formatting and reading a
// date do not go through QDate (whose range and two-digit years we avoid).
struct Pattern {
    // The format as given, before normalising; currentPattern() compares it to tell whether the
    // rest is still current.
    QString source;
    QString format;  // normalised, in QLocale's notation
    std::vector<Token> tokens;
    QStringList shortMonthNames;
    QStringList longMonthNames;
};

// Empty means that the system's format is in use.
QString &formatForTesting()
{
    static QString format;
    return format;
}

const QString &systemShortFormat()
{
    // Asked for once per run, so a later change of the system's format is not noticed.
    static const QString format = QLocale::system().dateFormat(QLocale::ShortFormat);
    return format;
}

// Neighbouring literals are joined into one token. parse() relies on this: only the very last
// token may be left off, so a closing literal must not be split in two.
void appendLiteral(std::vector<Token> &tokens, const QString &text, QStringView source)
{
    if (tokens.empty() || tokens.back().field != Field::Literal)
        tokens.push_back({Field::Literal, 0, {}, {}});
    tokens.back().text += text;
    tokens.back().source += source;
}

// Fields of QLocale's notation; any year becomes four digits and weekday
// names are left out (a short date does not need them).
std::vector<Token> tokenize(const QString &format)
{
    std::vector<Token> tokens;
    for (qsizetype i = 0; i < format.size();) {
        const QChar c = format.at(i);
        // A doubled quote outside quoted text stands for one quote character; it has to be tested
        // before the single quote that opens a quoted part.
        if (c == u'\'' && i + 1 < format.size() && format.at(i + 1) == u'\'') {
            appendLiteral(tokens, QStringLiteral("'"), QStringView(format).mid(i, 2));
            i += 2;
            continue;
        }
        if (c == u'\'') {
            const qsizetype start = i;
            QString quoted;
            // Inside quotes a doubled quote is again one character and a single one ends the part.
            // Without a closing quote the rest of the format is literal.
            for (++i; i < format.size(); ++i) {
                if (format.at(i) != u'\'') {
                    quoted += format.at(i);
                } else if (i + 1 < format.size() && format.at(i + 1) == u'\'') {
                    quoted += u'\'';
                    ++i;
                } else {
                    ++i;
                    break;
                }
            }
            appendLiteral(tokens, quoted, QStringView(format).mid(start, i - start));
            continue;
        }
        // The length of a run of equal letters chooses the field: "M" and "MM" are numbers, "MMM"
        // the short name, longer runs the long name. A run of three or more "d" adds no token,
        // which is how weekday names drop out. So "ddd d.M.yy" gives a blank, day, ".", month, "."
        // and a four-digit year.
        qsizetype run = 1;
        while (i + run < format.size() && format.at(i + run) == c)
            ++run;
        const int width = static_cast<int>(run);
        if (c == u'y')
            tokens.push_back({Field::Year, 4, {}, {}});
        else if (c == u'M' && run <= 2)
            tokens.push_back({Field::Month, width, {}, {}});
        else if (c == u'M')
            tokens.push_back({run == 3 ? Field::MonthShortName : Field::MonthLongName, 0, {}, {}});
        else if (c == u'd' && run <= 2)
            tokens.push_back({Field::Day, width, {}, {}});
        else if (c != u'd')
            appendLiteral(tokens, format.mid(i, run), QStringView(format).mid(i, run));
        i += run;
    }
    return tokens;
}

// The format in QLocale's notation, or as a person reads it ("dd/mm/yyyy").
QString formatOf(const std::vector<Token> &tokens, bool readable = false)
{
    // A person reads the letters in the interface's language ("jj/mm/aaaa").
    const QString day = readable ? QCoreApplication::translate("DateFormat", "d", "day letter of dd/mm/yyyy")
                                 : QStringLiteral("d");
    const QString month = readable ? QCoreApplication::translate("DateFormat", "m", "month letter of dd/mm/yyyy")
                                   : QStringLiteral("M");
    const QString year = readable ? QCoreApplication::translate("DateFormat", "yyyy", "year of dd/mm/yyyy")
                                  : QStringLiteral("yyyy");
    QString format;
    for (const Token &token : tokens) {
        switch (token.field) {
        // The source keeps its quotes, so that quoted letters are not taken for fields when the
        // format is used again; a person sees only the text inside them.
        case Field::Literal: format += readable ? token.text : token.source; break;
        case Field::Day: format += day.repeated(token.width); break;
        case Field::Month: format += month.repeated(token.width); break;
        case Field::MonthShortName: format += month.repeated(3); break;
        case Field::MonthLongName: format += month.repeated(4); break;
        case Field::Year: format += year; break;
        }
    }
    return format;
}

const Pattern &currentPattern()
{
    static Pattern pattern;
    static bool ready = false;
    const QString &source = formatForTesting().isEmpty() ? systemShortFormat() : formatForTesting();
    // The ready flag matters when the source is empty: it would equal the untouched pattern's
    // source, and the month names would never be filled in.
    if (!ready || pattern.source != source) {
        const QLocale locale = QLocale::system();
        pattern.source = source;
        pattern.tokens = tokenize(source);
        pattern.format = formatOf(pattern.tokens);
        // The names are appended below, so the lists must be emptied first; readers index them
        // with month - 1 and expect twelve entries.
        pattern.shortMonthNames.clear();
        pattern.longMonthNames.clear();
        for (int month = 1; month <= 12; ++month) {
            pattern.shortMonthNames << locale.monthName(month, QLocale::ShortFormat);
            pattern.longMonthNames << locale.monthName(month, QLocale::LongFormat);
        }
        ready = true;
    }
    return pattern;
}

bool isInvisibleMark(QChar c)
{
    return c.category() == QChar::Other_Format;  // e.g. right-to-left marks
}

// A reader over the trimmed text being parsed, without invisible marks.
class Reader {
public:
    // The view points into the caller's string or into cleaned_, so the text must outlive the
    // reader. A copy is made only when there are marks to take out.
    explicit Reader(const QString &text) : text_(QStringView(text).trimmed())
    {
        if (std::any_of(text_.begin(), text_.end(), isInvisibleMark)) {
            for (QChar c : text_)
                if (!isInvisibleMark(c))
                    cleaned_ += c;
            text_ = cleaned_;
        }
    }

    bool atEnd() const { return pos_ == text_.size(); }

    // Up to maxDigits ASCII digits; count receives how many were read.
    std::optional<int> number(int maxDigits, int *count = nullptr)
    {
        int value = 0;
        int digits = 0;
        // Stopping at maxDigits leaves the rest for the next field: with "ddMMyyyy", "05032020" is
        // read as 05, 03 and 2020. The small limits passed by the callers also keep value from
        // overflowing.
        while (digits < maxDigits && pos_ < text_.size() && text_.at(pos_) >= u'0' && text_.at(pos_) <= u'9') {
            value = value * 10 + (text_.at(pos_).unicode() - u'0');
            ++digits;
            ++pos_;
        }
        if (count)
            *count = digits;
        return digits > 0 ? std::optional<int>(value) : std::nullopt;
    }

    // A month name (long or short, any letter case) or a month number.
    std::optional<int> month(const Pattern &pattern)
    {
        int best = 0;
        qsizetype bestLength = 0;
        const QStringView rest = text_.mid(pos_);
        for (int m = 1; m <= 12; ++m) {
            for (const QString &name : {pattern.longMonthNames[m - 1], pattern.shortMonthNames[m - 1]}) {
                // The longest match wins: for "March 5" the short name "Mar" would leave "ch"
                // behind and the next literal would fail. An empty name can't match, as its length
                // is never greater than bestLength.
                if (name.size() > bestLength && rest.startsWith(name, Qt::CaseInsensitive)) {
                    best = m;
                    bestLength = name.size();
                }
            }
        }
        if (best == 0)
            return number(2);
        pos_ += bestLength;
        return best;
    }

    // Blanks in the literal match any run of blanks, including none.
    bool literal(const QString &expected)
    {
        // A literal ". " therefore accepts "5.3.2020" as well as "5. 3. 2020". On a mismatch the
        // position may already have moved, so the caller has to give up, as parse() does.
        for (QChar c : expected) {
            if (isInvisibleMark(c))
                continue;
            if (c.isSpace()) {
                while (pos_ < text_.size() && text_.at(pos_).isSpace())
                    ++pos_;
            } else if (pos_ < text_.size() && text_.at(pos_) == c) {
                ++pos_;
            } else {
                return false;
            }
        }
        return true;
    }

private:
    QString cleaned_;
    QStringView text_;
    qsizetype pos_ = 0;
};

// Gives nullopt for text that does not fit, so that ParseShortDate can try another pattern. Token
// widths are not enforced here: "5/3/2020" is read by "dd/MM/yyyy" too.
std::optional<DayNumber> parse(const Pattern &pattern, const QString &text)
{
    Reader reader(text);
    std::optional<int> year, month, day;
    for (size_t i = 0; i < pattern.tokens.size(); ++i) {
        const Token &token = pattern.tokens[i];
        switch (token.field) {
        case Field::Literal: {
            // A closing literal (as in "yyyy. MM. dd.") may be left off.
            const bool closing = i + 1 == pattern.tokens.size();
            if (!(closing && reader.atEnd()) && !reader.literal(token.text))
                return std::nullopt;
            break;
        }
        case Field::Day:
            if (!(day = reader.number(2)))
                return std::nullopt;
            break;
        case Field::Month:
            if (!(month = reader.number(2)))
                return std::nullopt;
            break;
        case Field::MonthShortName:
        case Field::MonthLongName:
            if (!(month = reader.month(pattern)))
                return std::nullopt;
            break;
        case Field::Year: {
            // Four digits exactly: a shorter year would be a guess at the century.
            int digits = 0;
            year = reader.number(4, &digits);
            if (digits != 4)
                return std::nullopt;
            break;
        }
        }
    }
    // Text left over is refused, and so is every text when the format itself lacks a day, month or
    // year.
    if (!reader.atEnd() || !year || !month || !day)
        return std::nullopt;
    return EncodeDate(*year, *month, *day);
}

void appendNumber(QString &text, int value, int width)
{
    char16_t digits[8];
    int count = 0;
    // Digits are gathered from the last to the first and written out backwards. The loop runs at
    // least once, so 0 gives "0"; a width of 2 turns 5 into "05" but leaves 12 alone. The value
    // must not be negative.
    do {
        digits[count++] = static_cast<char16_t>(u'0' + value % 10);
        value /= 10;
    } while (value > 0 && count < 8);
    for (int pad = count; pad < width; ++pad)
        text += u'0';
    while (count > 0)
        text += QChar(digits[--count]);
}

}  // namespace

QString ShortDateFormat()
{
    return currentPattern().format;
}

// Takes the first character of the format that is not a letter, blank, quote or invisible mark:
// "." for "d.M.yyyy", and "/" for "d MMM yyyy", which has none.
QChar DateSeparator()
{
    // A blank (as in "d MMM yyyy") makes a poor separator for numeric dates.
    for (QChar c : ShortDateFormat())
        if (!c.isLetter() && !c.isSpace() && c != u'\'' && !isInvisibleMark(c))
            return c;
    return u'/';
}

QString FormatShortDate(DayNumber date)
{
    const std::optional<DateParts> parts = DecodeDate(date);
    if (!parts)
        return {};
    const Pattern &pattern = currentPattern();
    QString text;
    text.reserve(pattern.format.size() + 8);
    for (const Token &token : pattern.tokens) {
        switch (token.field) {
        case Field::Literal: text += token.text; break;
        case Field::Day: appendNumber(text, parts->day, token.width); break;
        case Field::Month: appendNumber(text, parts->month, token.width); break;
        case Field::MonthShortName: text += pattern.shortMonthNames[parts->month - 1]; break;
        case Field::MonthLongName: text += pattern.longMonthNames[parts->month - 1]; break;
        // Padded to four digits, because parse() accepts a year only with exactly four.
        case Field::Year: appendNumber(text, parts->year, 4); break;
        }
    }
    return text;
}

QString ReadableShortDateFormat()
{
    return formatOf(currentPattern().tokens, true);
}

DayNumber ParseShortDate(const QString &text)
{
    // The month name lists stay empty here, which is enough because this format has only numeric
    // fields and never reaches Reader::month.
    static const Pattern iso = [] {
        Pattern pattern;
        pattern.source = pattern.format = QStringLiteral("yyyy-MM-dd");
        pattern.tokens = tokenize(pattern.source);
        return pattern;
    }();
    // The current format goes first, so a text that would fit both is read the local way. Empty
    // text fits neither and ends in the exception.
    if (const std::optional<DayNumber> date = parse(currentPattern(), text))
        return *date;
    if (const std::optional<DayNumber> date = parse(iso, text))
        return *date;
    throw ConvertError(QCoreApplication::translate("DateFormat", "'%1' is not a valid date").arg(text).toStdString());
}

void SetShortDateFormatForTesting(const QString &format)
{
    // Takes effect at the next currentPattern() call, which sees a different source and rebuilds.
    // An empty format brings the system's back; month names come from the system's locale either
    // way.
    formatForTesting() = format;
}

namespace {

QString longTimeFormat()
{
    static const QString format = [] {
        QString f = QLocale::system().timeFormat(QLocale::LongFormat);
        // Removes the time zone field, with its brackets and the blanks before it, since a QTime
        // has no zone: "HH:mm:ss t" becomes "HH:mm:ss".
        f.remove(QRegularExpression(QStringLiteral(R"(\s*\(?\bt+\b\)?)")));
        return f.trimmed();
    }();
    return format;
}

}  // namespace

QString DateTimeText(DayNumber value)
{
    const QString date = FormatShortDate(value);
    if (date.isEmpty() || !std::isfinite(value))
        return date;
    // Subtracting the floor keeps the fraction from 0 upwards even for negative values: -1.75
    // gives 0.25, which is 21600 seconds or six o'clock.
    const long long seconds = std::llround((value - std::floor(value)) * 86400.0);
    // Midnight shows the date alone. Rounding can also reach 86400, as for a fraction of 0.999999,
    // which QTime would wrap round to midnight.
    if (seconds < 1 || seconds >= 86400)
        return date;
    // A chart's labels share one time of day: it is formatted once for them.
    thread_local long long lastSeconds = -1;
    thread_local QString lastTime;
    // The initial -1 never equals a value that gets this far, so the first call on each thread
    // fills lastTime.
    if (seconds != lastSeconds) {
        lastTime = QLocale::system().toString(QTime(0, 0).addSecs(static_cast<int>(seconds)), longTimeFormat());
        lastSeconds = seconds;
    }
    return date + u' ' + lastTime;
}

// Sunday, 1, becomes (1 + 5) % 7 + 1 = 7, and Monday, 2, becomes 1.
QString WeekdayName(DayNumber date)
{
    // DayOfWeek counts from Sunday = 1, QLocale from Monday = 1.
    return QLocale::system().dayName((DayOfWeek(date) + 5) % 7 + 1);
}
