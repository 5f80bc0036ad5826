// The chart's template: the standard look when the file is missing, what is
// usable of a damaged one, an exact round trip, and a failing write that
// leaves the old file. The look on a dark screen.

#include <QtTest>

#include <cerrno>
#include <cmath>

#include "chart/ChartLook.h"
#include "chart/DarkLook.h"
#include "store/Errors.h"
#include "store/FileHooks.h"

namespace {

// WCAG 2's contrast, worked out apart from the program's.
double Contrast(Rgb a, Rgb b)
{
    // Relative luminance, from 0 for black to 1 for white: each channel is made linear first, then
    // weighted, green counting most and blue least. The weights add up to 1.
    auto luminance = [](Rgb c) {
        auto linear = [](Rgb channel) {
            const double v = channel / 255.0;
            // Near black the curve is a straight line, above it a power. For 0xC0, v is about
            // 0.753 and the result about 0.53.
            return v <= 0.03928 ? v / 12.92 : std::pow((v + 0.055) / 1.055, 2.4);
        };
        return 0.2126 * linear((c >> 16) & 0xFF) + 0.7152 * linear((c >> 8) & 0xFF) + 0.0722 * linear(c & 0xFF);
    };
    const double la = luminance(a), lb = luminance(b);
    // The lighter colour goes on top, so the order of the arguments doesn't matter and the ratio
    // is never below 1. Black against white gives 1.05 / 0.05 = 21. The 0.05 also keeps the
    // divisor above zero.
    return (std::max(la, lb) + 0.05) / (std::min(la, lb) + 0.05);
}

ChartLook ParseText(const QByteArray &text)
{
    // The length is passed along with the pointer, so text with a NUL inside reaches the parser
    // whole instead of ending there.
    return ParseLook(text.constData(), static_cast<std::size_t>(text.size()));
}

// Differs from the standard look in every field.
ChartLook ChangedLook()
{
    ChartLook look;
    look.Type = ChartType::Bars;
    look.LineWidth = 5;
    look.Markers = true;
    look.Series = PaletteSeries(Palette::BlackAndWhite);
    // One colour is changed after the palette is taken, so this look survives only if colours are
    // stored series by series.
    look.Series[0].Color = 0x123456;
    look.Grid = GridLines::Both;
    look.LegendVisible = false;
    look.Legend = LegendPlace::Right;
    look.Background = 0xFFFFFF;
    look.PlotBackground = 0xFFFFE0;
    // Four different gaps, so that two of them swapped on the way through the file would show.
    look.LeftGap = 10;
    look.RightGap = 11;
    look.TopGap = 12;
    look.BottomGap = 13;
    // The flags are opposite in the two fonts, which shows up swapped flags as well as swapped
    // fonts. The other family has a two-byte UTF-8 letter at its end.
    look.TitleFont = {"Comic Sans MS", 14, false, true};
    look.AxisFont = {"Liberation Sans Narrow \xC3\xA9", 9, true, false};
    look.ExtraCycles = {true, true, true, true};
    return look;
}

QByteArray ReadAll(const QString &path)
{
    QFile file(path);
    // A file that can't be opened gives a text no template has, so it can't be mistaken for an
    // empty file or for the old contents.
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray("<missing>");
}

}  // namespace

// Qt Test runs each private slot as a test, one with a matching _data slot once per row, and calls
// cleanup() after every run. The tests share one temporary folder and one template path in it, so
// each begins without a template.
class TestChartLook : public QObject {
    Q_OBJECT

    QTemporaryDir dir_;
    std::string path() const { return (dir_.path() + "/USERLAST.CHT").toStdString(); }

private slots:
    void cleanup()
    {
        // A failed QVERIFY or QCOMPARE returns from the test at once, so a failure still armed
        // there is cleared here before the next test.
        filehooks::Reset();
        QFile::remove(QString::fromStdString(path()));
    }

    void standardLook()
    {
        // The damaged-text rows below count on two of these values, line width 2 and left gap 80.
        const ChartLook look = StandardLook();
        QCOMPARE(look.LeftGap, 80);
        QCOMPARE(look.RightGap, 50);
        QCOMPARE(look.TopGap, 40);
        QCOMPARE(look.BottomGap, 40);
        QCOMPARE(look.LineWidth, 2);
        QCOMPARE(look.Background, Rgb(0xC0C0C0));
        QCOMPARE(look.PlotBackground, Rgb(0xC0C0C0));
        QVERIFY(look.Grid != GridLines::None);
        QVERIFY(look.LegendVisible);
        // Three series told apart by colour.
        QVERIFY(look.Series[0].Color != look.Series[1].Color);
        // All three pairs are compared, since the first differing from the second and the second
        // from the third says nothing of the first and third.
        QVERIFY(look.Series[1].Color != look.Series[2].Color);
        QVERIFY(look.Series[0].Color != look.Series[2].Color);
    }

    void missingFile()
    {
        // A template that can't be read is no error for the caller: the standard look comes back
        // and nothing is thrown.
        QVERIFY(ReadLookFile(path()) == StandardLook());
        QVERIFY(ReadLookFile(dir_.path().toStdString() + "/no/such/folder/USERLAST.CHT") == StandardLook());
        QVERIFY(ReadLookFile(dir_.path().toStdString()) == StandardLook());  // a folder, not a file
    }

    void roundTrip()
    {
        const ChartLook look = ChangedLook();
        WriteLookFile(path(), look);
        QVERIFY(ReadLookFile(path()) == look);
        // Writing again replaces the file.
        WriteLookFile(path(), StandardLook());
        QVERIFY(ReadLookFile(path()) == StandardLook());
        QVERIFY(!QFile::exists(QString::fromStdString(path()) + ".part"));
    }

    void everyPaletteSurvives()
    {
        for (int p = 0; p < int(Palette::Count); ++p) {
            ChartLook look = StandardLook();
            // Goes through the text in memory only, without a file. The loop runs up to Count, so
            // a palette added before it is covered too.
            look.Series = PaletteSeries(Palette(p));
            QVERIFY(ParseText(QByteArray::fromStdString(FormatLook(look))) == look);
        }
        const auto bw = PaletteSeries(Palette::BlackAndWhite);
        // Without colour the dashes have to tell the first three series apart.
        QVERIFY(bw[0].Dash != bw[1].Dash && bw[1].Dash != bw[2].Dash && bw[0].Dash != bw[2].Dash);
    }

    // Each extra cycle is kept by itself, off unless the template says 1.
    void extraCycles_data()
    {
        QTest::addColumn<QByteArray>("text");
        QTest::addColumn<QString>("shown");  // intuitive, aesthetic, awareness, spiritual
        QTest::newRow("none written") << QByteArray("[Chart]\nLineWidth=3\n") << "0000";
        QTest::newRow("one") << QByteArray("[ExtraCycles]\nawareness=1\n") << "0010";
        // Keys are matched by name, not by order: spiritual stands second in the text and is still
        // the fourth flag.
        QTest::newRow("first and last") << QByteArray("[ExtraCycles]\nintuitive=1\nspiritual=1\naesthetic=0\n")
                                        << "1001";
        // Only an exact 1 switches a cycle on; neither another number nor a word does, and the
        // good key after them is still read.
        QTest::newRow("not a flag") << QByteArray("[ExtraCycles]\nintuitive=2\naesthetic=yes\nawareness=1\n") << "0010";
        QTest::newRow("another section's key") << QByteArray("[Chart]\nspiritual=1\n") << "0000";
    }
    void extraCycles()
    {
        QFETCH(QByteArray, text);
        QFETCH(QString, shown);
        const ChartLook parsed = ParseText(text);
        QString read;
        // Joined into one string, so that a failed comparison prints all the flags at once.
        for (const bool on : parsed.ExtraCycles)
            read += on ? '1' : '0';
        QCOMPARE(read, shown);
        // And back through the file, with nothing else changed.
        ChartLook look = StandardLook();
        look.ExtraCycles = parsed.ExtraCycles;
        WriteLookFile(path(), look);
        QVERIFY(ReadLookFile(path()) == look);
    }

    // Damaged or hand-edited text: the readable values in range are kept.
    void damaged_data()
    {
        QTest::addColumn<QByteArray>("text");
        QTest::addColumn<int>("lineWidth");  // read, or the standard 2
        QTest::addColumn<int>("leftGap");    // read, or the standard 80
        QTest::newRow("empty") << QByteArray() << 2 << 80;
        // The length is given because the first byte is a NUL, at which a plain C string would
        // already end.
        QTest::newRow("binary") << QByteArray("\x00\xFF\x01[\x02=\n\xFE", 8) << 2 << 80;
        QTest::newRow("good values") << QByteArray("[Chart]\nLineWidth=4\nLeftGap=60\n") << 4 << 60;
        QTest::newRow("out of range") << QByteArray("[Chart]\nLineWidth=99\nLeftGap=-5\n") << 2 << 80;
        // The second value is a 6 and a capital letter O. A value has to be a number to its end;
        // leading digits are not enough.
        QTest::newRow("not numbers") << QByteArray("[Chart]\nLineWidth=three\nLeftGap=6O\n") << 2 << 80;
        // Too large even for 64 bits. It falls back to the standard width and does not wrap round
        // to some other number.
        QTest::newRow("overflowing number") << QByteArray("[Chart]\nLineWidth=99999999999999999999\n") << 2 << 80;
        QTest::newRow("one good among bad")
            << QByteArray("[Chart]\nLineWidth=\nLeftGap=70\nGrid=sideways\n") << 2 << 70;
        // The whole line before the cut still counts; the key without a value is passed over.
        QTest::newRow("cut off mid-line") << QByteArray("[Chart]\nLineWidth=3\nLeftG") << 3 << 80;
        QTest::newRow("no section header") << QByteArray("LineWidth=3\n") << 2 << 80;
        // Without its closing bracket the header opens no section, so the key below it belongs to
        // none and is ignored.
        QTest::newRow("unclosed section") << QByteArray("[Chart\nLineWidth=3\n") << 2 << 80;
        QTest::newRow("windows line ends") << QByteArray("[Chart]\r\nLineWidth=3\r\nLeftGap=90\r\n") << 3 << 90;
        // The explicit length carries the text past the NUL. What follows it is not taken for
        // LeftGap, while the line before it is kept.
        QTest::newRow("nul inside") << QByteArray("[Chart]\nLineWidth=3\n\0LeftGap=90\n", 30) << 3 << 80;
        // The good line at the start doesn't count either: a text of 70020 bytes is refused as a
        // whole, so the width is 2 and not 3.
        QTest::newRow("too big to be ours")
            << (QByteArray("[Chart]\nLineWidth=3\n") + QByteArray(70000, ';')) << 2 << 80;
    }
    void damaged()
    {
        QFETCH(QByteArray, text);
        QFETCH(int, lineWidth);
        QFETCH(int, leftGap);
        const ChartLook parsed = ParseText(text);
        QCOMPARE(parsed.LineWidth, lineWidth);
        QCOMPARE(parsed.LeftGap, leftGap);
        // Through the file as well.
        QFile file(QString::fromStdString(path()));
        // Written directly, not by WriteLookFile, and without text mode, so the damaged bytes land
        // in the file unchanged. It is closed before the look is read, which flushes them.
        QVERIFY(file.open(QIODevice::WriteOnly));
        file.write(text);
        file.close();
        QVERIFY(ReadLookFile(path()) == parsed);
    }

    // Fields of other kinds fall back one by one.
    void damagedFields()
    {
        // Good and bad values are mixed within a section, so a bad one must cost only its own
        // field and not its neighbours.
        const ChartLook look = ParseText("[Chart]\nType=bars\nGrid=diagonal\nBackground=#FFFFFF\nPlotBackground=#GG0000\n"
                                         "[Series1]\nColor=#00FF00\nDash=wavy\n[Series2]\nColor=red\n"
                                         "[TitleFont]\nFamily=\nSize=200\nBold=2\nItalic=1\n"
                                         "[AxisFont]\nFamily=Bad\x01Name\nSize=10\n");
        const ChartLook standard = StandardLook();
        QCOMPARE(look.Type, ChartType::Bars);
        QCOMPARE(look.Grid, standard.Grid);
        QCOMPARE(look.Background, Rgb(0xFFFFFF));
        QCOMPARE(look.PlotBackground, standard.PlotBackground);
        // Section numbers are the array's indexes, counted from zero: Series1 fills Series[1], and
        // Series[0], which has no section here, stays standard.
        QCOMPARE(look.Series[1].Color, Rgb(0x00FF00));
        QCOMPARE(look.Series[1].Dash, standard.Series[1].Dash);
        QCOMPARE(look.Series[2].Color, standard.Series[2].Color);
        QCOMPARE(look.Series[0], standard.Series[0]);
        QCOMPARE(look.TitleFont.Family, standard.TitleFont.Family);
        QCOMPARE(look.TitleFont.PointSize, standard.TitleFont.PointSize);
        QCOMPARE(look.TitleFont.Bold, standard.TitleFont.Bold);
        QCOMPARE(look.TitleFont.Italic, true);
        QCOMPARE(look.AxisFont.Family, standard.AxisFont.Family);
        QCOMPARE(look.AxisFont.PointSize, 10);
    }

    // A family is kept only as printable UTF-8.
    void fontFamily_data()
    {
        QTest::addColumn<QByteArray>("family");
        QTest::addColumn<bool>("kept");
        QTest::newRow("plain") << QByteArray("Liberation Sans") << true;
        QTest::newRow("accented") << QByteArray("Zo\xC3\xAB Sans") << true;
        // The first byte of a two-byte letter without its second. In the text built below, a line
        // end follows it.
        QTest::newRow("cut sequence") << QByteArray("Zo\xC3") << false;
        // The literal is split because a hex escape takes every hex digit after it, and the letter
        // e is one.
        QTest::newRow("stray continuation") << QByteArray("Zo\xAB"
                                                          "e")
                                            << false;
        // A slash written in two bytes where one is enough, a form UTF-8 forbids.
        QTest::newRow("overlong slash") << QByteArray("A\xC0\xAF") << false;
        // The three bytes would encode U+D800, half of a UTF-16 pair and not a character.
        QTest::newRow("surrogate") << QByteArray("A\xED\xA0\x80") << false;
        QTest::newRow("control") << QByteArray("Tab\x1FName") << false;
        QTest::newRow("delete") << QByteArray("Del\x7F") << false;
    }
    void fontFamily()
    {
        QFETCH(QByteArray, family);
        QFETCH(bool, kept);
        const ChartLook look = ParseText("[TitleFont]\nFamily=" + family + "\nSize=10\n");
        QCOMPARE(look.TitleFont.Family, kept ? family.toStdString() : StandardLook().TitleFont.Family);
    }

    // Whichever file step fails, the old template stays and the failure is thrown.
    void failingWriteKeepsOldFile()
    {
        WriteLookFile(path(), StandardLook());
        const QByteArray before = ReadAll(QString::fromStdString(path()));
        // Number 0 makes no call fail, as the loop below counts from 1. This write succeeds and
        // only shows how many file calls there are to fail in turn.
        filehooks::FailCallNumber(0, 0);
        WriteLookFile(path(), ChangedLook());
        const int calls = filehooks::CallsMade();
        QVERIFY(calls >= 4);  // open, write, sync, rename at least
        int failures = 0;
        for (int n = 1; n <= calls; ++n) {
            // Puts the old look back, since the round before may have left the new one. The
            // failure is armed only afterwards, so it can't hit this write.
            WriteLookFile(path(), StandardLook());
            filehooks::FailCallNumber(n, EIO);
            bool thrown = false;
            bool inPlace = false;
            try {
                WriteLookFile(path(), ChangedLook());
            } catch (const InOutError &error) {
                thrown = true;
                // The message is what tells the two kinds of failure apart: with these words the
                // new file has already replaced the old one.
                inPlace = std::string(error.what()).find("is in place") != std::string::npos;
            }
            // Before the checks, so that they read the file without a failure armed.
            filehooks::Reset();
            const QByteArray after = ReadAll(QString::fromStdString(path()));
            if (inPlace) {
                // The folder's sync after the rename failed, and says so.
                QVERIFY2(ReadLookFile(path()) == ChangedLook(), qPrintable(QString("call %1").arg(n)));
            } else if (thrown) {
                ++failures;
                QVERIFY2(after == before, qPrintable(QString("call %1").arg(n)));
            } else {
                // Only a step after the rename may fail quietly: the new look is whole.
                QVERIFY2(ReadLookFile(path()) == ChangedLook(), qPrintable(QString("call %1").arg(n)));
            }
            // However the write ended, no temporary file may be left in the folder.
            QVERIFY(QDir(QFileInfo(QString::fromStdString(path())).path()).entryList({"*.part"}).isEmpty());
        }
        // Without this the test would also pass if no armed failure ever reached the writer, as
        // every round would then end with the new look.
        QVERIFY(failures >= 4);
    }
    // Any colour is drawn readably on any dark background: at least 4.5:1;
    // on a light one it is left as the user chose it.
    void colourReadableOnDarkBackgrounds_data()
    {
        QTest::addColumn<Rgb>("background");
        QTest::newRow("the dark plot") << Rgb(0x1E1E1E);
        QTest::newRow("the dark window") << Rgb(0x2B2B2B);
        QTest::newRow("black") << Rgb(0x000000);
        QTest::newRow("navy of the user's") << Rgb(0x000050);
        // White on this grey reaches only about 4.6:1, so hardly anything but white can pass.
        QTest::newRow("the lightest dark grey") << Rgb(0x757575);
    }
    void colourReadableOnDarkBackgrounds()
    {
        QFETCH(Rgb, background);
        QVERIFY(IsDarkColour(background));
        // Steps of 51 hit both 0 and 255, six values a channel and 216 colours in all.
        for (Rgb r = 0; r < 256; r += 51)
            for (Rgb g = 0; g < 256; g += 51)
                for (Rgb b = 0; b < 256; b += 51) {
                    const Rgb colour = (r << 16) | (g << 8) | b;
                    const Rgb drawn = ReadableOn(colour, background);
                    QVERIFY2(Contrast(drawn, background) >= 4.5,
                             qPrintable(QString::number(colour, 16) + " as " + QString::number(drawn, 16)));
                    QCOMPARE(ReadableOn(colour, 0xC0C0C0), colour);
                    // Kept even where it can't be seen: white on white stays white.
                    QCOMPARE(ReadableOn(colour, 0xFFFFFF), colour);
                }
        QCOMPARE(ReadableOn(0x000000, background), Rgb(0xFFFFFF));  // black and white turned round
        QVERIFY(Contrast(InkOn(background), background) >= 4.5);
    }

    // Light backgrounds darkened, keeping their hue; a dark one the user
    // chose, and everything but the backgrounds, kept.
    void darkLookDarkensTheBackgrounds()
    {
        ChartLook look = StandardLook();
        look.ExtraCycles = {true, false, true, false};
        const ChartLook dark = DarkChartLook(look);
        QVERIFY(IsDarkColour(dark.Background) && IsDarkColour(dark.PlotBackground));
        // Stricter than merely dark. Over 12:1 against white means a luminance below 0.0375, while
        // 0x757575 passes as dark with about 4.6:1.
        QVERIFY(Contrast(dark.Background, 0xFFFFFF) > 12 && Contrast(dark.PlotBackground, 0xFFFFFF) > 12);
        ChartLook withoutBackgrounds = dark;
        // With the two backgrounds put back, one comparison of the whole look shows that nothing
        // else was changed.
        withoutBackgrounds.Background = look.Background;
        withoutBackgrounds.PlotBackground = look.PlotBackground;
        QVERIFY(withoutBackgrounds == look);
        look.PlotBackground = 0xFFFF80;  // light yellow: a dark yellow
        const Rgb yellow = DarkChartLook(look).PlotBackground;
        QVERIFY(IsDarkColour(yellow));
        // Red and green both still above blue, so it is a yellow and not a plain grey.
        QVERIFY(((yellow >> 16) & 0xFF) > (yellow & 0xFF) && ((yellow >> 8) & 0xFF) > (yellow & 0xFF));
        look.PlotBackground = 0x102040;
        // Already dark, so it comes back exactly as chosen and is not darkened again.
        QCOMPARE(DarkChartLook(look).PlotBackground, Rgb(0x102040));
    }
};

// Runs the tests without creating an application object. The moc file is included below because
// the Q_OBJECT class is defined in a source file, not in a header.
QTEST_APPLESS_MAIN(TestChartLook)
#include "test_chart_look.moc"
