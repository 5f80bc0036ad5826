/*
 * Turns the birthday forms of address book exports into year, month and day, and builds the texts
 * that tell a user what was read and what was not. Birthday parsing and the excerpt and column
 * texts keep no state. The problem list does: add collects messages and leaves blank lines for
 * repeats, and take fills those in, so take comes after the last add.
 */
#include "contacts/ContactFile.h"

#include <algorithm>

#include "store/DayNumber.h"
#include "store/TextFormat.h"
#include "store/UserText.h"
#include "contacts/TextCoding.h"

std::optional<BirthdayValue> ParseBirthdayValue(std::string_view text)
{
    text = Trimmed(text);
    // The time of day a few programs add says nothing about the birthday.
    if (const auto cut = text.find_first_of("T "); cut != std::string_view::npos && cut >= 6)
        text = text.substr(0, cut);
    BirthdayValue value;
    std::string_view monthDay;
    if (text.substr(0, 2) == "--") {
        monthDay = text.substr(2);
    } else if (text.size() == 10 && text[4] == '-' && text[7] == '-') {
        if (!AllDigits(text.substr(0, 4)))
            return std::nullopt;
        value.year = DigitsValue(text.substr(0, 4));
        monthDay = text.substr(5);
    } else if (text.size() == 8 && AllDigits(text)) {
        value.year = DigitsValue(text.substr(0, 4));
        monthDay = text.substr(4);
    } else {
        return std::nullopt;
    }
    // Both separators are accepted whatever the year's form was: 05-06 and 0506 each give month 5,
    // day 6.
    std::string_view month, day;
    if (monthDay.size() == 5 && monthDay[2] == '-') {
        month = monthDay.substr(0, 2);
        day = monthDay.substr(3);
    } else if (monthDay.size() == 4) {
        month = monthDay.substr(0, 2);
        day = monthDay.substr(2);
    } else {
        return std::nullopt;
    }
    if (!AllDigits(month) || !AllDigits(day))
        return std::nullopt;
    value.month = DigitsValue(month);
    value.day = DigitsValue(day);
    // Without a year, 29 February is a birthday like any other (2000 is leap).
    if (!IsValidDate(value.year != 0 ? value.year : 2000, value.month, value.day))
        return std::nullopt;
    // Zero stands for "not given" in the result, so 0000-05-06, which passed the check above as a
    // day of 2000, would otherwise come out as a birthday without a year.
    if (text.substr(0, 2) != "--" && value.year == 0)
        return std::nullopt;  // year 0000 is not a year
    return value;
}

std::string LineExcerpt(std::string_view line)
{
    std::string excerpt;
    for (char c : line) {
        // Reached only when a 41st byte exists, so a line of exactly 40 bytes gets no dots. With
        // 39 letters and a two-byte character, the 40th byte is a lead byte: it is dropped,
        // leaving the 39 letters and the dots.
        if (excerpt.size() >= 40) {
            // Back off to the start of a whole character.
            while (!excerpt.empty() && (static_cast<unsigned char>(excerpt.back()) & 0xC0) == 0x80)
                excerpt.pop_back();
            if (!excerpt.empty() && static_cast<unsigned char>(excerpt.back()) >= 0xC0)
                excerpt.pop_back();
            excerpt += "...";
            break;
        }
        excerpt += c;
    }
    // Checked after the cut, which must not leave half a character, or readable text would be
    // reported as unreadable.
    return IsValidUtf8(excerpt) ? WithoutControlCharacters(excerpt)
                                : UserText(QT_TRANSLATE_NOOP("CoreMessages", "(not readable text)"));
}

std::string ColumnKindText(ColumnKind kind)
{
    switch (kind) {
    case ColumnKind::Name: return UserText(QT_TRANSLATE_NOOP("CoreMessages", "name"));
    case ColumnKind::FirstName: return UserText(QT_TRANSLATE_NOOP("CoreMessages", "first name"));
    case ColumnKind::MiddleName: return UserText(QT_TRANSLATE_NOOP("CoreMessages", "middle name"));
    case ColumnKind::LastName: return UserText(QT_TRANSLATE_NOOP("CoreMessages", "last name"));
    case ColumnKind::Birthday: return UserText(QT_TRANSLATE_NOOP("CoreMessages", "birthday"));
    case ColumnKind::BirthYear: return UserText(QT_TRANSLATE_NOOP("CoreMessages", "birth year"));
    case ColumnKind::BirthMonth: return UserText(QT_TRANSLATE_NOOP("CoreMessages", "birth month"));
    case ColumnKind::BirthDay: return UserText(QT_TRANSLATE_NOOP("CoreMessages", "birth day"));
    }
    return {};
}

std::string ColumnListText(const std::vector<ReadColumn> &columns)
{
    std::string text;
    for (const ReadColumn &column : columns)
        text += (text.empty() ? "" : ", ") + UserMessage(QT_TRANSLATE_NOOP("CoreMessages", "\"%1\" (%2)"),
                                                         {LineExcerpt(column.header), ColumnKindText(column.kind)});
    return text;
}

// Kinds are matched by exact text, so the name must not contain a line number or value, or repeats
// would never fold.
void ProblemList::add(int line, const std::string &kind, const std::function<std::string()> &text)
{
    auto found = std::find_if(kinds_.begin(), kinds_.end(), [&](const Kind &k) { return k.name == kind; });
    if (found == kinds_.end()) {
        Kind added;
        added.name = kind;
        // Inserting may move the vector's elements, so the iterator is taken anew from insert.
        found = kinds_.insert(kinds_.end(), std::move(added));
    }
    constexpr std::size_t kShownOfAKind = 3;
    if (found->shown < kShownOfAKind) {
        ++found->shown;
        lines_.push_back(UserMessage(QT_TRANSLATE_NOOP("CoreMessages", "line %1: %2"), {std::to_string(line), text()}));
        return;
    }
    // The fourth problem of a kind reserves an empty line at its place in the order; later ones
    // only raise the count and move lastFolded.
    if (found->folded++ == 0) {
        found->firstFolded = line;
        found->firstFoldedText = text();
        // An index stays good while lines_ grows, where a pointer or reference might not.
        found->foldAt = lines_.size();
        lines_.emplace_back();
    }
    found->lastFolded = line;
}

std::vector<std::string> ProblemList::take()
{
    for (const Kind &kind : kinds_) {
        if (kind.folded == 0)
            continue;
        std::string &line = lines_[kind.foldAt];
        const std::string first = std::to_string(kind.firstFolded);
        // A single folded problem is shown in full, since a count would save no line.
        if (kind.folded == 1) {
            line = UserMessage(QT_TRANSLATE_NOOP("CoreMessages", "line %1: %2"), {first, kind.firstFoldedText});
        } else {
            // The first folded problem is named by its line, so the count leaves it out: seven of
            // a kind give three full lines, then the fourth's line "and 3 more" up to the
            // seventh's.
            const char *folded = QT_TRANSLATE_N_NOOP("CoreMessages", "line %1 and %n more up to line %2: %3");
            line = FormatText(UserCount(kind.folded - 1, folded, folded),
                              {first, std::to_string(kind.lastFolded), UserText(kind.name)});
        }
    }
    // The stored indexes refer to lines that are about to be moved out, so they must go too.
    kinds_.clear();
    return std::move(lines_);
}
