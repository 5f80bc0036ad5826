#pragma once
// People read from an address book's export (vCard or CSV), before anything
// is decided about them; and the birthday forms those files write.

#include <functional>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

struct FoundContact {
    int line = 0;      // where the card or row starts, from 1
    std::string name;  // UTF-8; empty when the entry has none; control characters kept, to be judged
    int year = 0;      // 0: the birthday has no year
    int month = 0;     // 0: no birthday, or one that could not be read
    int day = 0;
    std::string unreadBirthday;        // the birthday as written, when it is not a date
    bool dayMonthAmbiguous = false;    // unreadBirthday reads either way round (6/5/1984)
    bool nameCodePageUnknown = false;  // 8-bit name in no code page the card declares: read as Windows-1252

    bool operator==(const FoundContact &) const = default;
};

// The columns of a CSV header that the reader knows.
enum class ColumnKind { Name, FirstName, MiddleName, LastName, Birthday, BirthYear, BirthMonth, BirthDay };

struct ReadColumn {
    ColumnKind kind;
    std::string header;  // as the file writes it
    bool operator==(const ReadColumn &) const = default;
};

// "first name", ...: for messages, in the texts' language (store/UserText.h).
std::string ColumnKindText(ColumnKind kind);
// "\"Vorname\" (first name), \"Geburtsjahr\" (birth year)".
std::string ColumnListText(const std::vector<ReadColumn> &columns);

// More than any real address book holds, and far more than a birthday file
// takes: the people after it are not read, so memory stays bounded.
constexpr std::size_t kMostContacts = 131072;

struct ContactFile {
    std::vector<FoundContact> contacts;  // in file order, at most kMostContacts
    std::vector<std::string> problems;   // "line N: what is wrong"; repeats of one kind folded
    std::vector<ReadColumn> columns;     // CSV: the header's columns the people were read from
};

// Problems as a reader finds them. Of each kind the first three are kept as
// they are and the rest folded into one line with their count, so that one
// real warning is not buried under hundreds of the same (and memory stays
// bounded).
class ProblemList {
public:
    // `kind` names the problem without its particulars, in English marked
    // for translation (it is translated when shown); `text` makes the full
    // message after "line N: ", called only when it is kept.
    void add(int line, const std::string &kind, const std::function<std::string()> &text);
    std::vector<std::string> take();

private:
    struct Kind {
        std::string name;
        std::size_t shown = 0;
        std::size_t folded = 0;  // past the first three
        int firstFolded = 0, lastFolded = 0;
        std::string firstFoldedText;  // shown whole when it is the only one
        std::size_t foldAt = 0;       // index in lines_ of the folded line
    };
    std::vector<Kind> kinds_;
    std::vector<std::string> lines_;
};

struct BirthdayValue {
    int year = 0;  // 0 when not given
    int month = 0;
    int day = 0;
};

// yyyy-mm-dd, yyyymmdd, --mm-dd, --mmdd, each perhaps followed by a time
// ("T..." or after a blank); nullopt for anything else or a day that does
// not exist (29 February needs a leap year only when the year is given).
std::optional<BirthdayValue> ParseBirthdayValue(std::string_view text);

// At most 40 bytes of a line, cut on a character boundary, for a message;
// control characters shown as '?'.
std::string LineExcerpt(std::string_view line);
