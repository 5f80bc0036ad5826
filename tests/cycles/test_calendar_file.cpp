/*
 * Checks the calendar export by building its text with BuildCalendar, reading it back through
 * libical in Parse, and comparing the events with what ListCriticalDays and CriticalDaySummary
 * give for the same records. Parse sorts the events into birthdays and critical days, and the test
 * slots rely on each list keeping the order of the text. One slot goes the other way and has
 * libical write the same events, then compares the bytes. The last slot works on a real file and
 * makes chosen file calls fail through filehooks, which has to be reset before the next row runs.
 */
#include <QtTest>

#include <libical/ical.h>

#include <cerrno>
#include <cmath>
#include <cstring>
#include <fstream>
#include <map>
#include <set>
#include <sstream>

#include "cycles/CalendarFile.h"
#include "cycles/CriticalDays.h"
#include "store/TextFormat.h"
#include "store/Cp1252.h"
#include "store/Errors.h"
#include "store/FileHooks.h"
#include "tests/chart/PersonOfRecord.h"

namespace {

// One VEVENT as plain values. The end is the DTEND day, which is exclusive, so a one-day event has
// end equal to start + 1. An empty rrule marks a critical day, since only birthdays repeat.
struct Event {
    std::string uid, summary, rrule;
    DayNumber start = 0, end = 0;
    icaltimetype stamp{};
};

DayNumber DayOf(const icaltimetype &time)
{
    return EncodeDate(time.year, time.month, time.day).value();
}

// The calendar read back with libical.
struct Parsed {
    std::string prodid, version;
    std::vector<Event> birthdays, critical;
    int components = 0;  // VCALENDARs at the top
};

// Text that libical can't parse gives a Parsed with zero components, so a test fails on a
// comparison and not on a null pointer. More than one component at the top makes libical return a
// wrapper of another kind, which also leaves the count at 0.
Parsed Parse(const std::string &text)
{
    Parsed parsed;
    icalcomponent *root = icalparser_parse_string(text.c_str());
    if (!root)
        return parsed;
    parsed.components = icalcomponent_isa(root) == ICAL_VCALENDAR_COMPONENT ? 1 : 0;
    if (icalproperty *p = icalcomponent_get_first_property(root, ICAL_PRODID_PROPERTY))
        parsed.prodid = icalproperty_get_prodid(p);
    if (icalproperty *p = icalcomponent_get_first_property(root, ICAL_VERSION_PROPERTY))
        parsed.version = icalproperty_get_version(p);
    for (icalcomponent *c = icalcomponent_get_first_component(root, ICAL_VEVENT_COMPONENT); c;
         c = icalcomponent_get_next_component(root, ICAL_VEVENT_COMPONENT)) {
        Event event;
        event.uid = icalcomponent_get_uid(c);
        event.summary = icalcomponent_get_summary(c);
        const icaltimetype start = icalcomponent_get_dtstart(c);
        const icaltimetype end = icalcomponent_get_dtend(c);
        // Parse has no way to fail a test itself, so a wrong value type is noted in the UID, where
        // readsBackAsTheCoreSays looks for this text.
        if (!start.is_date || !end.is_date)
            event.uid += " (not all-day)";
        event.start = DayOf(start);
        event.end = DayOf(end);
        event.stamp = icalcomponent_get_dtstamp(c);
        // The presence of an RRULE decides which list the event goes to: with one it is a
        // birthday, without one a critical day.
        if (icalproperty *rule = icalcomponent_get_first_property(c, ICAL_RRULE_PROPERTY)) {
            icalrecurrencetype recurrence = icalproperty_get_rrule(rule);
            event.rrule = icalrecurrencetype_as_string(&recurrence);
        }
        (event.rrule.empty() ? parsed.critical : parsed.birthdays).push_back(event);
    }
    // The strings libical handed out for properties belong to this tree. They were copied into
    // std::string members above, so the tree can be freed before the result is returned.
    icalcomponent_free(root);
    return parsed;
}

const DayNumber kNow = Date(2026, 12, 22) + 0.5;  // noon; the tests run in UTC

}  // namespace

// QFETCH and addColumn carry the records through QVariant, which needs the vector type declared,
// outside any namespace and before its first use.
Q_DECLARE_METATYPE(std::vector<BirthdayRecord>)

class TestCalendarFile : public QObject {
    Q_OBJECT

private slots:
    // The file read back with libical holds exactly the core's critical days
    // and one yearly birthday per live person.
    void readsBackAsTheCoreSays_data()
    {
        QTest::addColumn<std::vector<BirthdayRecord>>("records");
        QTest::addColumn<double>("from");
        QTest::addColumn<int>("days");
        // The number of critical events a row must give, or -1 where the row fixes no number and
        // only agreement with ListCriticalDays counts.
        QTest::addColumn<int>("criticalEvents");

        const DayNumber today = Date(2026, 12, 22);
        // A day on which nobody has a crossing: birthdays only.
        QTest::newRow("a day without events")
            << std::vector<BirthdayRecord>{Person(0, "Ann", today - 1)} << today << 1 << 0;
        QTest::newRow("commas, semicolons, quotes and accents")
            << std::vector<BirthdayRecord>{Person(0, "Curie, Marie; \"Manya\" Ñoño", Date(1867, 11, 7)),
                                           Person(1, "Zoë O'Neil; Jr., ça va", Date(2000, 2, 29))}
            << today << 30 << -1;
        // Three cases at once: a negative slot must give no event at all, a birth in 2030 still
        // gets its birthday although the range ends long before, and the newborn's birth falls on
        // the fourth day of the range.
        QTest::newRow("deleted, future and a birth inside the range")
            << std::vector<BirthdayRecord>{Person(kDeletedSlot, "Ghost", Date(1990, 1, 1)),
                                           Person(1, "Later", Date(2030, 6, 15)), Person(2, "Newborn", today + 3)}
            << today << 20 << -1;
        // Years of three digits have to be padded to four in an iCalendar date: 4 September 476 is
        // written 04760904.
        QTest::newRow("births before the year 1000")
            << std::vector<BirthdayRecord>{Person(0, "Early", Date(476, 9, 4)), Person(1, "Later", Date(900, 3, 1))}
            << Date(900, 3, 1) << 3 << -1;
        // All three rhythms cross on the day of birth, and they share one event, so the count is 1
        // and not 3.
        QTest::newRow("a triple on the birth day")
            << std::vector<BirthdayRecord>{Person(0, "Baby", today)} << today << 1 << 1;
    }
    void readsBackAsTheCoreSays()
    {
        QFETCH(std::vector<BirthdayRecord>, records);
        QFETCH(double, from);
        QFETCH(int, days);
        QFETCH(int, criticalEvents);

        const Parsed parsed = Parse(BuildCalendar(records, from, days, kNow));
        QCOMPARE(parsed.components, 1);
        QVERIFY(parsed.prodid.find("Lumora") != std::string::npos);
        QCOMPARE(parsed.version, std::string("2.0"));

        std::map<int16_t, std::string> names;
        // Whole days only: floor drops a time of day from the birth date, because the events read
        // back start on whole days.
        std::multiset<DayNumber> births;
        for (const BirthdayRecord &record : records)
            if (record.Slot >= 0) {
                // Keyed by slot, so the live records of a row need distinct slots: names.size() is
                // later taken as the number of birthdays to expect.
                names[record.Slot] = Cp1252ToUtf8(record.Name);
                births.insert(std::floor(record.BirthDate));
            }

        const std::vector<CriticalDay> expected = ListCriticalDays(records, from, days);
        if (criticalEvents >= 0)
            QCOMPARE(int(expected.size()), criticalEvents);
        // Has to come before the loop over expected, which indexes parsed.critical with the same
        // k. QCOMPARE leaves the function when it fails.
        QCOMPARE(parsed.critical.size(), expected.size());
        std::set<std::string> uids;
        for (const auto *list : {&parsed.birthdays, &parsed.critical})
            for (const Event &event : *list)
                QVERIFY2(event.uid.find("(not all-day)") == std::string::npos, event.uid.c_str());
        // Events are matched by position, so the export must keep the order of ListCriticalDays as
        // well as its content.
        for (std::size_t k = 0; k < expected.size(); ++k) {
            const Event &event = parsed.critical[k];
            QCOMPARE(event.start, DayNumber(expected[k].Date));
            QCOMPARE(event.end, DayNumber(expected[k].Date + 1));
            QCOMPARE(event.summary, CriticalDaySummary(names.at(expected[k].Slot), expected[k].Rhythms));
            // The set is shared with the birthday loop below, so a UID may not occur twice even
            // across the two lists.
            QVERIFY2(uids.insert(event.uid).second, event.uid.c_str());
        }

        QCOMPARE(parsed.birthdays.size(), names.size());
        for (const Event &event : parsed.birthdays) {
            QVERIFY2(uids.insert(event.uid).second, event.uid.c_str());
            // Only the start of the rule is compared, because a birthday on 29 February goes on
            // with BYMONTH and BYMONTHDAY.
            QVERIFY(event.rrule.rfind("FREQ=YEARLY", 0) == 0);
            QVERIFY2(births.count(event.start), event.uid.c_str());  // starts on a birth day
            QCOMPARE(event.end, event.start + 1);
        }
        for (const Event &event : parsed.critical) {
            QVERIFY(icaltime_is_utc(event.stamp));
            // The hour comes from the half day in kNow: 0.5 of a day is 12:00 UTC.
            QCOMPARE(event.stamp.hour, 12);
        }
    }

    // The text is what libical itself writes for the same events, byte for
    // byte, folds and escapes included.
    void textIsLibicalsOwn()
    {
        // Names that fold at every place a line can: blanks, a colon or a
        // semicolon near the edge, runs of two- and three-byte letters with
        // nowhere to break, and the characters a text escapes or drops.
        const char *const pieces[] = {"é", "€", " ", ";", ",", ":", "\\", "a", "\n", "\t", "\r", "\f", "\"", "Ÿ"};
        std::vector<BirthdayRecord> records;
        // Slots count up from 0 without gaps, so a record's slot is also its index in records. The
        // critical-day loop below depends on that to find the name.
        int slot = 0;
        // 14 pieces with 14 counts each (1, 4, ... 40) make 196 records, so the colon and the fold
        // land at many different offsets in the line.
        for (const char *piece : pieces)
            for (int count = 1; count <= 40; count += 3) {
                std::string name;
                // Lengths are in UTF-8 bytes: the name grows until it has count * 2 bytes or the
                // next piece would pass 40. Two slots in three put an "x" after each piece, the
                // third is an unbroken run. Slot 0 is a single "é" of 2 bytes; slot 1 has count 4,
                // so it adds "éx" until 8 bytes are reached and ends with three of them, 9 bytes.
                while (name.size() + std::strlen(piece) <= 40 && int(name.size()) < count * 2)
                    name += std::string(piece) + (slot % 3 ? "x" : "");
                records.push_back(Person(int16_t(slot), name, Date(1950, 1, 1) + slot * 7));
                ++slot;
            }
        std::string accents;
        // 20 letters of three bytes and 20 of two make 100 bytes without a blank, more than the 75
        // a line may hold, so the fold has to fall between letters of mixed width.
        for (int k = 0; k < 40; ++k)
            accents += k % 2 ? "é" : "€";
        records.push_back(Person(int16_t(slot), accents, Date(2000, 2, 29)));
        records.push_back(Person(int16_t(slot + 1), "Year Nine", Date(909, 9, 9)));
        const DayNumber from = Date(2026, 12, 1);
        const int days = 40;
        const std::string text = BuildCalendar(records, from, days, kNow);

        // The same events made with libical's objects: the UIDs and the stamp
        // as the text has them, the rest from the core's lists.
        const Parsed parsed = Parse(text);
        const std::vector<CriticalDay> critical = ListCriticalDays(records, from, days);
        // No record here is deleted, so birthdays[k] belongs to records[k]. Both sizes are checked
        // first because the loops below index the parsed lists.
        QCOMPARE(parsed.birthdays.size(), records.size());
        QCOMPARE(parsed.critical.size(), critical.size());
        icalcomponent *calendar = icalcomponent_new_vcalendar();
        // libical writes properties in the order they were added, so the order here and in the
        // lambda below is part of what the byte comparison checks.
        icalcomponent_add_property(calendar, icalproperty_new_prodid("-//Lumora//Lumora " LUMORA_VERSION "//EN"));
        icalcomponent_add_property(calendar, icalproperty_new_version("2.0"));
        icalcomponent_add_property(calendar, icalproperty_new_calscale("GREGORIAN"));
        // Makes the event but does not attach it to the calendar. That is left to the caller, so a
        // birthday can still get its RRULE after TRANSP.
        auto add = [&](const Event &event, DayNumber day, const std::string &summary) {
            icalcomponent *component = icalcomponent_new_vevent();
            icalcomponent_add_property(component, icalproperty_new_uid(event.uid.c_str()));
            icalcomponent_add_property(component, icalproperty_new_dtstamp(event.stamp));
            // The null date has its is_date flag set, which makes libical write the values as
            // dates without a time.
            icaltimetype start = icaltime_null_date(), end = icaltime_null_date();
            // The end is decoded from day + 1 instead of adding 1 to the day of the month, so
            // month and year ends carry over: 31 December 2026, which is inside this range, ends
            // on 1 January 2027.
            const DateParts a = DecodeDate(day).value(), b = DecodeDate(day + 1).value();
            start.year = a.year, start.month = a.month, start.day = a.day;
            end.year = b.year, end.month = b.month, end.day = b.day;
            icalcomponent_add_property(component, icalproperty_new_dtstart(start));
            icalcomponent_add_property(component, icalproperty_new_dtend(end));
            icalcomponent_add_property(component, icalproperty_new_summary(summary.c_str()));
            icalcomponent_add_property(component, icalproperty_new_transp(ICAL_TRANSP_TRANSPARENT));
            return component;
        };
        for (std::size_t k = 0; k < records.size(); ++k) {
            const std::string name = WithoutControlCharacters(Cp1252ToUtf8(records[k].Name));
            icalcomponent *event = add(parsed.birthdays[k], records[k].BirthDate, name + ": birthday");
            icalrecurrencetype rule;
            // Must run before any field is set: it fills the by_ arrays with libical's end marker,
            // so a single value put at index 0 is the whole list.
            icalrecurrencetype_clear(&rule);
            rule.freq = ICAL_YEARLY_RECURRENCE;
            // A month day of -1 counts from the end of the month, so with month 2 the birthday
            // falls on 28 February in 2026 and on 29 February in 2028.
            if (DecodeDate(records[k].BirthDate)->month == 2 && DecodeDate(records[k].BirthDate)->day == 29) {
                rule.by_month[0] = 2;
                rule.by_month_day[0] = -1;
            }
            icalcomponent_add_property(event, icalproperty_new_rrule(rule));
            icalcomponent_add_component(calendar, event);
        }
        for (std::size_t k = 0; k < critical.size(); ++k) {
            const std::string name = WithoutControlCharacters(Cp1252ToUtf8(records[std::size_t(critical[k].Slot)].Name));
            icalcomponent_add_component(calendar, add(parsed.critical[k], critical[k].Date,
                                                      CriticalDaySummary(name, critical[k].Rhythms)));
        }
        // The _r variant returns memory that the caller owns, so it outlives the calendar and is
        // freed by hand once copied. Freeing the calendar also frees the events attached to it.
        char *written = icalcomponent_as_ical_string_r(calendar);
        icalcomponent_free(calendar);
        const std::string libicals = written;
        std::free(written);
        // The sizes are compared first because a failing QCOMPARE prints both numbers, while
        // QVERIFY on the whole text would only say that it differs.
        QCOMPARE(text.size(), libicals.size());
        QVERIFY(text == libicals);
        // A name's control characters (tab, line breaks, form feed) are written
        // as '?': no control byte but the line ends' CR LF (RFC 5545).
        for (std::size_t k = 0; k < text.size(); ++k) {
            // Unsigned, because the bytes of accented letters are 0x80 and above. Where char is
            // signed they would be negative and fail the test against 0x20.
            const auto byte = static_cast<unsigned char>(text[k]);
            // Only a CR directly followed by LF is skipped, as a pair. Either of them alone goes
            // on to the check below and fails.
            if (byte == '\r' && k + 1 < text.size() && text[k + 1] == '\n') {
                ++k;
                continue;
            }
            QVERIFY2(byte >= 0x20 && byte != 0x7F, qPrintable(QString("control byte %1 at %2").arg(byte).arg(k)));
        }
    }

    void summaries_data()
    {
        // The rhythms are a set of bits: 4 is intellectual, and 3 is physical and emotional
        // together. The number of bits set chooses between plain, double and triple.
        QTest::addColumn<int>("rhythms");
        QTest::addColumn<QString>("summary");
        QTest::newRow("single") << 4 << "Marie Curie: critical day (intellectual)";
        QTest::newRow("double") << 3 << "Marie Curie: double critical day (physical + emotional)";
        QTest::newRow("triple") << 7 << "Marie Curie: triple critical day (physical + emotional + intellectual)";
    }
    void summaries()
    {
        QFETCH(int, rhythms);
        QFETCH(QString, summary);
        QCOMPARE(QString::fromStdString(CriticalDaySummary("Marie Curie", RhythmSet(rhythms))), summary);
    }

    // The names come back exactly, and a long line is folded between
    // characters, never inside one.
    void namesSurviveTheRoundTrip_data()
    {
        QTest::addColumn<QString>("name");
        QTest::newRow("commas, semicolons, quotes") << QString::fromUtf8("Curie, Marie; \"Manya\" Ñoño");
        // 40 letters of two bytes are 80 bytes with no blank among them, so the summary can't fit
        // on one line of 75 and must be folded inside the name.
        QTest::newRow("forty accented letters") << QString::fromUtf8("ÀÉÎÕÜàéîõüçñÀÉÎÕÜàéîõüçñÀÉÎÕÜàéîõüçñÀÉÎÕ");
        QTest::newRow("backslash and colon") << QString::fromUtf8("A\\B: C");
    }
    void namesSurviveTheRoundTrip()
    {
        QFETCH(QString, name);
        const std::string utf8 = name.toStdString();
        const std::string text = BuildCalendar({Person(0, utf8, Date(1867, 11, 7))}, Date(2026, 1, 1), 60, kNow);
        // A letter cut by a fold leaves incomplete UTF-8 on both lines. Decoding replaces it with
        // U+FFFD, so encoding again gives other bytes than the line had.
        for (const QByteArray &line : QByteArray::fromStdString(text).split('\n'))
            QVERIFY2(QString::fromUtf8(line).toUtf8() == line, line.constData());
        const Parsed parsed = Parse(text);
        QCOMPARE(parsed.birthdays.size(), std::size_t(1));
        QCOMPARE(parsed.birthdays[0].summary, utf8 + ": birthday");
        // Without a critical day in the range the loop below would check nothing and still pass.
        QVERIFY(!parsed.critical.empty());
        for (const Event &event : parsed.critical)
            QVERIFY(event.summary.rfind(utf8 + ": ", 0) == 0);
    }

    // A newer export with another range and moment keeps the UIDs of the
    // events both hold, so a calendar updates them instead of adding them.
    void uidsAreStable()
    {
        // Between the two lists Ann moves from slot 0 to 3 and Ben from 1 to 0, and their order is
        // swapped, so a UID built from slot or position would change.
        const std::vector<BirthdayRecord> first = {Person(0, "Ann", Date(1980, 5, 5)),
                                                   Person(1, "Ben", Date(1985, 8, 8))};
        // The same people after a backup and restore renumbered them.
        const std::vector<BirthdayRecord> later = {Person(0, "Ben", Date(1985, 8, 8)),
                                                   Person(3, "Ann", Date(1980, 5, 5))};
        // The ranges overlap from 15 to 30 December, and only events on those days can be in both
        // exports. The second moment is 3.25 days later, so the stamp must not enter the UID
        // either.
        const Parsed a = Parse(BuildCalendar(first, Date(2026, 12, 1), 30, kNow));
        const Parsed b = Parse(BuildCalendar(later, Date(2026, 12, 15), 30, kNow + 3.25));
        std::map<std::string, std::string> uidBySummaryAndDay;
        // The summary holds the name and the rhythms, so together with the day it identifies an
        // event without using its UID.
        for (const Event &event : a.critical)
            uidBySummaryAndDay[event.summary + std::to_string(event.start)] = event.uid;
        int shared = 0;
        for (const Event &event : b.critical)
            if (auto found = uidBySummaryAndDay.find(event.summary + std::to_string(event.start));
                found != uidBySummaryAndDay.end()) {
                QCOMPARE(event.uid, found->second);
                ++shared;
            }
        // Guards against a comparison that found no common event and so proved nothing.
        QVERIFY(shared > 0);
        std::set<std::string> birthdayUids;
        for (const Event &event : a.birthdays)
            birthdayUids.insert(event.uid);
        for (const Event &event : b.birthdays)
            QVERIFY(birthdayUids.count(event.uid));
    }

    // Two records of the same person still give distinct UIDs.
    void sameNameAndDateTwice()
    {
        // Name and date are equal and only the slots differ, so a UID made from name and date
        // alone would repeat here.
        const Parsed parsed = Parse(BuildCalendar({Person(0, "Ann", Date(1980, 5, 5)),
                                                   Person(1, "Ann", Date(1980, 5, 5))},
                                                  Date(2026, 1, 1), 60, kNow));
        std::set<std::string> uids;
        for (const auto *list : {&parsed.birthdays, &parsed.critical})
            for (const Event &event : *list)
                QVERIFY2(uids.insert(event.uid).second, event.uid.c_str());
        QCOMPARE(parsed.birthdays.size(), std::size_t(2));
    }

    // Born on 29 February: the birthday comes every year, on the last day of
    // February in other years.
    void leapDayBirthday()
    {
        // The range is a single day in 2026, yet both birthdays are expected with their start in
        // the year of birth: they don't depend on the range.
        const Parsed parsed = Parse(BuildCalendar({Person(0, "Leap", Date(2000, 2, 29)),
                                                   Person(1, "Plain", Date(2000, 3, 1))},
                                                  Date(2026, 1, 1), 1, kNow));
        QCOMPARE(parsed.birthdays.size(), std::size_t(2));
        QCOMPARE(parsed.birthdays[0].start, Date(2000, 2, 29));
        const std::string leapRule = parsed.birthdays[0].rrule;
        QVERIFY2(leapRule.find("BYMONTH=2") != std::string::npos, leapRule.c_str());
        QVERIFY2(leapRule.find("BYMONTHDAY=-1") != std::string::npos, leapRule.c_str());
        QCOMPARE(parsed.birthdays[1].rrule, std::string("FREQ=YEARLY"));
    }

    // Written aside and renamed: a failing step leaves the old file whole.
    void failingWriteKeepsTheOldFile_data()
    {
        // The number of the file call that fails, counted from 1 within the second export.
        QTest::addColumn<int>("failAt");
        QTest::addColumn<int>("error");
        QTest::addColumn<int>("people");
        // Calls: look for a link, look at the file, list the folder (for
        // leftover part files), open the part file, look at it, give it the
        // old file's owner and mode, write, sync, close, rename.
        QTest::newRow("open") << 4 << ENOSPC << 1;
        QTest::newRow("write") << 8 << ENOSPC << 1;
        QTest::newRow("sync") << 9 << EIO << 1;
        QTest::newRow("rename") << 11 << EACCES << 1;
        // A calendar of several pieces, written one after the other.
        QTest::newRow("second piece") << 9 << ENOSPC << 3000;
        // The first piece is written by call 8, so call 14 is the seventh. The 3000 people are
        // there to make the calendar long enough to reach it.
        QTest::newRow("a later piece") << 8 + 6 << EIO << 3000;
    }
    void failingWriteKeepsTheOldFile()
    {
        QFETCH(int, failAt);
        QFETCH(int, error);
        QFETCH(int, people);
        QTemporaryDir dir;
        const std::string path = dir.filePath("lumora.ics").toStdString();
        const std::vector<BirthdayRecord> records = {Person(0, "Ann", Date(1980, 5, 5))};
        WriteCalendarFile(path, records, Date(2026, 1, 1), 10, kNow);
        std::ifstream before(path, std::ios::binary);
        const std::string old((std::istreambuf_iterator<char>(before)), {});
        // Makes sure that there is real content to lose; two empty strings would compare equal at
        // the end.
        QVERIFY(old.find("BEGIN:VCALENDAR") == 0);

        // Set only after the first export, which has to succeed and leave the old file in place.
        filehooks::FailCallNumber(failAt, error);
        bool threw = false;
        try {
            std::vector<BirthdayRecord> newer;
            for (int k = 0; k < people; ++k)
                newer.push_back(Person(int16_t(k), "Bob " + std::to_string(k), Date(1990, 1, 1) + k));
            WriteCalendarFile(path, newer, Date(2026, 1, 1), 60, kNow);
        } catch (const InOutError &) {
            threw = true;
        }
        // Comes before the checks, because a failing QVERIFY returns at once and the hook would
        // stay set for the next row.
        filehooks::Reset();
        QVERIFY(threw);
        std::ifstream after(path, std::ios::binary);
        QCOMPARE(std::string((std::istreambuf_iterator<char>(after)), {}), old);
        // The listing must hold the calendar and nothing else, so a part file left visible beside
        // it fails the row.
        QCOMPARE(QDir(dir.path()).entryList(QDir::Files), QStringList{"lumora.ics"});
    }
};

// The tests use no event loop, so no application object is made. The moc file is included after
// the class because a Q_OBJECT class defined in a .cpp file needs its generated code in the same
// unit.
QTEST_APPLESS_MAIN(TestCalendarFile)
#include "test_calendar_file.moc"
