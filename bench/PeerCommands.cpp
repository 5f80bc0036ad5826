// The command-word benchmark's peer: the tightest plain C++ that gives the
// same output as `lumora values`, `critical` and `export-ics` on a birthday
// file, with none of the program's code: the records read with fread, the
// names through iconv, the cycle tables written out, the text put straight
// into one buffer and written with fwrite (the calendar aside, synced and
// renamed, as the program does).
//   bench_peer_commands FILE values SLOT FROM DAYS
//   bench_peer_commands FILE critical FROM DAYS
//   bench_peer_commands FILE export-ics OUT FROM DAYS

#include <fcntl.h>
#include <iconv.h>
#include <unistd.h>

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <ctime>
#include <map>
#include <string>
#include <vector>

namespace {

// Indexed by days since birth modulo the table's length. The value 50 marks a critical day: here
// places 0 and 12, in kEmotional 0 and 14, in kIntellectual 0, 16 and 17, so that one is critical
// two days running.
const int kPhysical[23] = {50, 58, 66, 74, 82, 90, 100, 90, 82, 74, 66, 58, 50, 42, 34, 26, 18, 10, 0, 10, 18, 26, 34};
const int kEmotional[28] = {50, 57, 64, 71, 78, 85, 92, 100, 92, 85, 78, 71, 64, 57,
                            50, 43, 36, 29, 22, 15, 8,  0,   8,  15, 22, 29, 36, 43};
const int kIntellectual[33] = {50, 57, 63, 70, 76, 83, 89, 96, 100, 96, 89, 83, 76, 70, 63, 57, 50,
                               50, 43, 37, 30, 24, 17, 11, 4,  0,   4,  11, 17, 24, 30, 37, 43};
// Indexed by the mask from Rhythms: 1 physical, 2 emotional, 4 intellectual, so 5 is
// physical+intellectual. kSummaries must keep the same order.
const char *const kRhythmNames[8] = {"",
                                     "physical",
                                     "emotional",
                                     "physical+emotional",
                                     "intellectual",
                                     "physical+intellectual",
                                     "emotional+intellectual",
                                     "physical+emotional+intellectual"};
const char *const kSummaries[8] = {"",
                                   ": critical day (physical)",
                                   ": critical day (emotional)",
                                   ": double critical day (physical + emotional)",
                                   ": critical day (intellectual)",
                                   ": double critical day (physical + intellectual)",
                                   ": double critical day (emotional + intellectual)",
                                   ": triple critical day (physical + emotional + intellectual)"};

struct Person {
    int slot;
    long born;  // day number, 1 = 0001-01-01
    std::string name;
};

// Day number of a date (days from civil, 0001-01-01 = 1) and back.
long DayOf(int y, int m, int d)
{
    // January and February count to the year before, so that the leap day ends a year. For
    // 0001-01-01 y becomes 0 and doy is (153 * 10 + 2) / 5 = 306, and 306 - 305 = 1.
    y -= m <= 2;
    const long era = y / 400;
    const long yoe = y - era * 400;
    const long doy = (153 * (m + (m > 2 ? -3 : 9)) + 2) / 5 + d - 1;
    return era * 146097 + yoe * 365 + yoe / 4 - yoe / 100 + doy - 305;
}
void DateOf(long day, int &y, int &m, int &d)
{
    // Undoes DayOf. The corrections in yoe take out the leap days, so that dividing by 365 gives
    // the year, 0 to 399, within the 400-year era of 146097 days.
    const long z = day + 305;
    const long era = z / 146097;
    const long doe = z - era * 146097;
    const long yoe = (doe - doe / 1460 + doe / 36524 - doe / 146096) / 365;
    const long doy = doe - (365 * yoe + yoe / 4 - yoe / 100);
    const long mp = (5 * doy + 2) / 153;
    d = int(doy - (153 * mp + 2) / 5 + 1);
    m = int(mp < 10 ? mp + 3 : mp - 9);
    y = int(yoe + era * 400 + (m <= 2));
}
long ParseDay(const char *text)
{
    // Year, month and day are taken at the fixed places 0, 5 and 8, so the text must be
    // yyyy-mm-dd; atoi stops at each dash.
    return DayOf(std::atoi(text), std::atoi(text + 5), std::atoi(text + 8));
}
void Put(char *at, int value, int width)
{
    // Fills from the right and pads with zeros: value 7 with width 2 gives 07. No terminator is
    // written.
    for (int k = width - 1; k >= 0; --k, value /= 10)
        at[k] = char('0' + value % 10);
}

std::vector<Person> ReadPeople(const char *path)
{
    std::FILE *file = std::fopen(path, "rb");
    std::vector<Person> people;
    if (!file)
        return people;
    iconv_t codec = iconv_open("UTF-8", "CP1252");
    // One flag for each slot from 0 to 32767, the highest an int16_t holds. The first record of a
    // slot wins and later ones are skipped.
    std::vector<bool> seen(32768);
    unsigned char record[57];
    while (std::fread(record, 1, sizeof record, file) == sizeof record) {
        int16_t slot;
        double date;
        std::memcpy(&slot, record, 2);
        std::memcpy(&date, record + 49, 8);
        if (slot < 0 || seen[std::size_t(slot)])
            continue;
        seen[std::size_t(slot)] = true;
        char in[40], out[160];
        std::memcpy(in, record + 9, record[8]);
        char *from = in, *to = out;
        std::size_t left = record[8], room = sizeof out;
        // iconv moves to past the last byte it wrote, so to - out is the length of the name in
        // UTF-8.
        iconv(codec, &from, &left, &to, &room);
        people.push_back({slot, long(std::floor(date)), std::string(out, std::size_t(to - out))});
    }
    iconv_close(codec);
    std::fclose(file);
    // Slots are unique by now, so the result is fixed. It sets the order of rows and events within
    // a day, and which of two equal UID keys gets a number.
    std::sort(people.begin(), people.end(), [](const Person &a, const Person &b) { return a.slot < b.slot; });
    return people;
}

int Rhythms(long count)
{
    // Before birth nothing counts as critical, and a negative remainder must not index the tables.
    // On the day of birth all three values are 50, giving 7; day 28 gives 2, emotional alone.
    if (count < 0)
        return 0;
    return (kPhysical[count % 23] == 50) | (kEmotional[count % 28] == 50) << 1 | (kIntellectual[count % 33] == 50) << 2;
}

void CsvName(std::string &out, const std::string &name)
{
    // Quotes go only around a name with a comma, quote or line break in it; a quote inside is
    // doubled.
    if (name.find_first_of(",\"\r\n") == std::string::npos) {
        out += name;
        return;
    }
    out += '"';
    for (char c : name)
        (c == '"' ? out += "\"\"" : out += c);
    out += '"';
}

// One iCalendar content line, CRLF included, folded as libical folds.
void Folded(std::string &out, const char *line, std::size_t size)
{
    bool first = true;
    while (size > 0) {
        std::size_t cut = size;
        // size takes in the CRLF. A longer line is cut just after the last semicolon, colon or
        // blank at places 1 to 73, so the piece holds at most 74 bytes.
        if (size >= 75) {
            cut = 74;
            std::size_t at = 73;
            while (at > 0 && line[at] != ';' && line[at] != ':' && line[at] != ' ')
                --at;
            if (at > 0)
                cut = at + 1;
            else {
                // With no such place the cut falls at 74, moved back over UTF-8 continuation bytes
                // so that a character stays whole: if place 73 holds a lead byte and 74 its second
                // byte, the cut is 73.
                for (at = 74; at > 0 && (line[at] & 0x80) && (line[at] & 0xC0) != 0xC0; --at) {
                }
                if (at > 0)
                    cut = at;
            }
        }
        if (!first)
            out += "\r\n ";
        first = false;
        out.append(line, cut);
        line += cut;
        size -= cut;
    }
}

void Flush(std::string &out, std::FILE *file)
{
    std::fwrite(out.data(), 1, out.size(), file);
    out.clear();
}

}  // namespace

int main(int argc, char **argv)
{
    // The least that any word needs; values and export-ics ask for exactly six below.
    if (argc < 5)
        return 2;
    const std::vector<Person> people = ReadPeople(argv[1]);
    const std::string word = argv[2];
    std::string out;
    // Twice the size at which critical flushes, so its buffer has room for the row that passes the
    // limit.
    out.reserve(1 << 17);
    char date[16];
    if (word == "values" && argc == 6) {
        const int slot = std::atoi(argv[3]);
        const long from = ParseDay(argv[4]), days = std::atol(argv[5]);
        long born = 0;
        for (const Person &person : people)
            if (person.slot == slot)
                born = person.born;
        out += "date,physical,emotional,intellectual\r\n";
        for (long day = from; day < from + days; ++day) {
            int y, m, d;
            DateOf(day, y, m, d);
            const long c = day - born;
            // Before birth all three read 50, though Rhythms calls no such day critical.
            const int p = c < 0 ? 50 : kPhysical[c % 23], e = c < 0 ? 50 : kEmotional[c % 28],
                      i = c < 0 ? 50 : kIntellectual[c % 33];
            std::snprintf(date, sizeof date, "%04d-%02d-%02d", y, m, d);
            out += date;
            out += ',' + std::to_string(p) + ',' + std::to_string(e) + ',' + std::to_string(i) + "\r\n";
        }
        Flush(out, stdout);
    } else if (word == "critical") {
        const long from = ParseDay(argv[3]), days = std::atol(argv[4]);
        std::vector<std::string> fields(people.size());
        for (std::size_t k = 0; k < people.size(); ++k) {
            // The part of a row between the date and the rhythms is the same on every day, so it
            // is made once per person: for slot 12 and the name Ann it is ,12,Ann, with both outer
            // commas.
            fields[k] = ',' + std::to_string(people[k].slot) + ',';
            CsvName(fields[k], people[k].name);
            fields[k] += ',';
        }
        out += "date,slot,name,rhythms\r\n";
        for (long day = from; day < from + days; ++day) {
            int y, m, d;
            DateOf(day, y, m, d);
            Put(date, y, 4), date[4] = '-', Put(date + 5, m, 2), date[7] = '-', Put(date + 8, d, 2);
            for (std::size_t k = 0; k < people.size(); ++k)
                if (const int set = Rhythms(day - people[k].born)) {
                    // Put leaves date without a terminator, hence the explicit length of 10.
                    out.append(date, 10).append(fields[k]).append(kRhythmNames[set]).append("\r\n");
                    if (out.size() > (1 << 16))
                        Flush(out, stdout);
                }
        }
        Flush(out, stdout);
    } else if (word == "export-ics" && argc == 6) {
        // The calendar is written beside its target and renamed at the end, so a run that stops
        // midway leaves what was at path as it was.
        const std::string path = argv[3], aside = path + ".peer";
        const long from = ParseDay(argv[4]), days = std::atol(argv[5]);
        std::FILE *file = std::fopen(aside.c_str(), "wb");
        if (!file)
            return 1;
        const std::time_t now = std::time(nullptr);
        std::tm utc{};
        gmtime_r(&now, &utc);
        char stamp[64];
        std::snprintf(stamp, sizeof stamp, "DTSTAMP:%04d%02d%02dT%02d%02d%02dZ\r\n", utc.tm_year + 1900,
                      utc.tm_mon + 1, utc.tm_mday, utc.tm_hour, utc.tm_min, utc.tm_sec);
        // Each person's UID end and escaped summary start, once.
        std::vector<std::string> uid(people.size()), summary(people.size());
        std::map<std::string, int> seen;
        for (std::size_t k = 0; k < people.size(); ++k) {
            int y, m, d;
            DateOf(people[k].born, y, m, d);
            std::snprintf(date, sizeof date, "%04d%02d%02d", y, m, d);
            // 64-bit FNV-1a over the name, a newline and the birth date. The slot is not part of
            // it, so the same person in another slot gives the same hash.
            uint64_t hash = 14695981039346656037ull;
            for (unsigned char c : people[k].name + '\n' + date)
                hash = (hash ^ c) * 1099511628211ull;
            char key[24];
            std::snprintf(key, sizeof key, "%016llx", static_cast<unsigned long long>(hash));
            // People with the same name and birth date share a key; the second in slot order gets
            // -2 after it, which keeps their UIDs apart.
            const int count = ++seen[key];
            uid[k] = std::string("-") + key + (count > 1 ? "-" + std::to_string(count) : "") + "@lumora\r\n";
            summary[k] = "SUMMARY:";
            for (char c : people[k].name) {
                if (c == '\r' || c == '\b' || c == '\f')
                    continue;
                if (c == '\n') {
                    summary[k] += "\\n";
                    continue;
                }
                // These three have a meaning of their own in iCalendar text, so a backslash goes
                // before them: Doe, J becomes Doe\, J.
                if (c == '\\' || c == ';' || c == ',')
                    summary[k] += '\\';
                summary[k] += c;
            }
        }
        std::string line;
        // uidLine, summaryLine and a rule that is not empty must each end in their own CRLF, since
        // nothing here adds one.
        auto event = [&](const std::string &uidLine, long day, const std::string &summaryLine, const char *rule) {
            out += "BEGIN:VEVENT\r\n";
            Folded(out, uidLine.data(), uidLine.size());
            out += stamp;
            int y, m, d;
            char text[80];
            DateOf(day, y, m, d);
            int n = std::snprintf(text, sizeof text, "DTSTART;VALUE=DATE:%04d%02d%02d\r\n", y, m, d);
            // DTEND is exclusive, so an event of one whole day ends on the next date. Going
            // through the day number carries over month and year ends: 31 December gives 1
            // January.
            DateOf(day + 1, y, m, d);
            n += std::snprintf(text + n, sizeof text - std::size_t(n), "DTEND;VALUE=DATE:%04d%02d%02d\r\n", y, m, d);
            out.append(text, std::size_t(n));
            Folded(out, summaryLine.data(), summaryLine.size());
            out += "TRANSP:TRANSPARENT\r\n";
            out += rule;
            out += "END:VEVENT\r\n";
            if (out.size() > (1 << 20))
                Flush(out, file);
        };
        out += "BEGIN:VCALENDAR\r\nPRODID:-//Lumora//Lumora " LUMORA_VERSION
               "//EN\r\nVERSION:2.0\r\nCALSCALE:GREGORIAN\r\n";
        for (std::size_t k = 0; k < people.size(); ++k) {
            int y, m, d;
            DateOf(people[k].born, y, m, d);
            // A plain yearly rule from 29 February would recur in leap years only; the last day of
            // February (BYMONTHDAY=-1) falls on the 28th in the other years.
            event("UID:birthday" + uid[k], people[k].born, summary[k] + ": birthday\r\n",
                  m == 2 && d == 29 ? "RRULE:FREQ=YEARLY;BYMONTHDAY=-1;BYMONTH=2\r\n" : "RRULE:FREQ=YEARLY\r\n");
        }
        for (long day = from; day < from + days; ++day) {
            int y, m, d;
            DateOf(day, y, m, d);
            std::snprintf(date, sizeof date, "%04d%02d%02d", y, m, d);
            // The date keeps one person's critical days apart, and uid[k] keeps the people of one
            // day apart.
            const std::string start = std::string("UID:critical-") + date;
            for (std::size_t k = 0; k < people.size(); ++k)
                if (const int set = Rhythms(day - people[k].born)) {
                    line.assign(summary[k]).append(kSummaries[set]).append("\r\n");
                    event(start + uid[k], day, line, "");
                }
        }
        out += "END:VCALENDAR\r\n";
        Flush(out, file);
        // The order matters: fsync sees only what has left the stdio buffer, so fflush comes
        // first, and the rename waits until the data has been handed to the disk.
        std::fflush(file);
        fsync(fileno(file));
        std::fclose(file);
        std::rename(aside.c_str(), path.c_str());
    } else {
        return 2;
    }
    return 0;
}
