#include <QtTest>

#include <set>

#include "lang/MeaningsText.h"
#include "store/CurrentState.h"
#include "tests/SignTexts.h"

namespace {

// Each piece as "[id]", so that the joined text shows which ids came in which order.
std::string Tagged(int id)
{
    return "[" + std::to_string(id) + "]";
}

}  // namespace

class TestMeaningsText : public QObject {
    Q_OBJECT

private slots:
    // Every sign, language and kind takes its own ids, joined in ascending
    // order with nothing in between.
    void chosenIds_data() { AddSignTextRows(); }
    void chosenIds()
    {
        QFETCH(int, sign);
        QFETCH(int, language);
        QFETCH(int, kind);
        QFETCH(int, first);
        QFETCH(int, last);
        const auto ids = MeaningsTextIds(int16_t(sign), int16_t(language), int16_t(kind));
        // QVERIFY leaves the test function when it fails, so an empty result is not dereferenced
        // below.
        QVERIFY(ids);
        QCOMPARE(ids->first, first);
        QCOMPARE(ids->last, last);
        std::string expected;
        for (int id = first; id <= last; ++id)
            expected += Tagged(id);
        QCOMPARE(BuildMeaningsText(int16_t(sign), int16_t(language), int16_t(kind), Tagged), expected);
    }

    // Taken together the 72 texts use every id from 45 to 202 once.
    void everyIdBelongsToOneText()
    {
        // A multiset keeps duplicates, so an id shared by two texts still counts twice.
        std::multiset<int> used;
        for (int16_t kind : {AgeReport, DayOfBirthReport})
            for (int16_t language = 0; language < 3; ++language)
                for (int16_t sign = 1; sign <= 12; ++sign)
                    for (int id = MeaningsTextIds(sign, language, kind)->first;
                         id <= MeaningsTextIds(sign, language, kind)->last; ++id)
                        used.insert(id);
        // 202 - 45 + 1 is 158. With 158 uses, no duplicates, a smallest id of 45 and a largest of
        // 202, there is no room for a gap.
        QCOMPARE(used.size(), std::size_t(202 - 45 + 1));
        QCOMPARE(std::set<int>(used.begin(), used.end()).size(), used.size());
        QCOMPARE(*used.begin(), 45);
        QCOMPARE(*used.rbegin(), 202);
    }

    // A value outside its range chooses nothing: no piece is loaded.
    void outsideValuesGiveNoText_data()
    {
        QTest::addColumn<int>("sign");
        QTest::addColumn<int>("language");
        QTest::addColumn<int>("kind");
        // Each row has just one value out of range, so that value alone must be enough to give no
        // text.
        QTest::newRow("no sign yet") << 0 << 0 << int(AgeReport);
        QTest::newRow("sign 13") << 13 << 0 << int(AgeReport);
        QTest::newRow("sign -1") << -1 << 1 << int(DayOfBirthReport);
        QTest::newRow("language 3") << 1 << 3 << int(AgeReport);
        QTest::newRow("language -1") << 12 << -1 << int(DayOfBirthReport);
        QTest::newRow("no report yet") << 1 << 0 << int(NoReport);
        QTest::newRow("kind 3") << 1 << 0 << 3;
    }
    void outsideValuesGiveNoText()
    {
        QFETCH(int, sign);
        QFETCH(int, language);
        QFETCH(int, kind);
        QVERIFY(!MeaningsTextIds(int16_t(sign), int16_t(language), int16_t(kind)));
        int loads = 0;
        const std::string text = BuildMeaningsText(int16_t(sign), int16_t(language), int16_t(kind), [&](int id) {
            // Counting the calls also catches a piece that is loaded and then dropped, which an
            // empty text would not show.
            ++loads;
            return Tagged(id);
        });
        QCOMPARE(text, std::string());
        QCOMPARE(loads, 0);
    }
};

QTEST_APPLESS_MAIN(TestMeaningsText)
#include "test_meanings_text.moc"
