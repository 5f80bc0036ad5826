#pragma once
// People read from an address book's export (vCard or CSV), before anything
// is decided about them; and the birthday forms those files write.

#include <optional>
#include <string>
#include <string_view>
#include <vector>

struct FoundContact {
    int line = 0;      // where the card or row starts, from 1
    std::string name;  // UTF-8; empty when the entry has none
    int year = 0;      // 0: the birthday has no year
    int month = 0;     // 0: no birthday, or one that could not be read
    int day = 0;
    std::string unreadBirthday;  // the birthday as written, when it is not a date

    bool operator==(const FoundContact &) const = default;
};

struct ContactFile {
    std::vector<FoundContact> contacts;  // in file order
    std::vector<std::string> problems;   // "line N: what is wrong"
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

// At most 40 bytes of a line, cut on a character boundary, for a message.
std::string LineExcerpt(std::string_view line);
