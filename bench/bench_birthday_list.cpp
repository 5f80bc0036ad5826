// Reloading the birthday list of a full file, beside the floor: reading the
// same file, building and sorting the same entry strings in plain C++.

#include <QApplication>
#include <QTemporaryDir>
#include <algorithm>
#include <benchmark/benchmark.h>
#include <cstdio>
#include <cstring>
#include <vector>

#include "BenchData.h"
#include "app/MainWindow.h"
#include "app/Paths.h"
#include "app/Startup.h"
#include "platform/DateFormat.h"
#include "platform/MessageBox.h"
#include "platform/PickList.h"

namespace {

QTemporaryDir *dataDir = nullptr;

QString BirthdayFile()
{
    return dataDir->filePath("birthday.dat");
}

// Days since 0001-01-01 (day 1) to a civil date; a plain transcription of
// the usual era-based algorithm.
void CivilFromDays(long dayNumber, int &y, int &m, int &d)
{
    long z = dayNumber - 1 - 719162 + 719468;  // to days since 0000-03-01
    const long era = z / 146097;
    const long doe = z - era * 146097;
    const long yoe = (doe - doe / 1460 + doe / 36524 - doe / 146096) / 365;
    const long doy = doe - (365 * yoe + yoe / 4 - yoe / 100);
    const long mp = (5 * doy + 2) / 153;
    d = static_cast<int>(doy - (153 * mp + 2) / 5 + 1);
    m = static_cast<int>(mp < 10 ? mp + 3 : mp - 9);
    y = static_cast<int>(yoe + era * 400 + (m <= 2));
}

void BM_Floor(benchmark::State &state)
{
    const std::string path = BirthdayFile().toStdString();
    for (auto _ : state) {
        std::FILE *file = std::fopen(path.c_str(), "rb");
        std::vector<unsigned char> bytes(kMaxRecords * kBirthdayRecordSize);
        const size_t size = std::fread(bytes.data(), 1, bytes.size(), file);
        std::fclose(file);
        std::vector<std::string> entries;
        entries.reserve(size / kBirthdayRecordSize);
        for (size_t at = 0; at + kBirthdayRecordSize <= size; at += kBirthdayRecordSize) {
            const unsigned char *r = &bytes[at];
            const int16_t slot = static_cast<int16_t>(r[0] | (r[1] << 8));
            if (slot < 0)
                continue;
            double date;
            std::memcpy(&date, r + 49, 8);
            int y, m, d;
            CivilFromDays(static_cast<long>(date), y, m, d);
            char text[128];
            const int length = std::min<int>(r[8], 40);
            int n = std::snprintf(text, sizeof text, "%04d/%02d/%02d\t", y, m, d);
            std::string entry(text, n);
            entry.append(reinterpret_cast<const char *>(r + 9), length);
            entry.append(40, ' ');
            entry += std::to_string(slot);
            entries.push_back(std::move(entry));
        }
        std::sort(entries.begin(), entries.end());
        benchmark::DoNotOptimize(entries.data());
    }
}

void BM_LoadBirthdayList(benchmark::State &state)
{
    TfrmMain window;
    for (auto _ : state) {
        window.LoadBirthdayList();
        benchmark::DoNotOptimize(window.list()->count());
    }
    state.counters["entries"] = window.list()->count();
}

}  // namespace

BENCHMARK(BM_Floor)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_LoadBirthdayList)->Unit(benchmark::kMillisecond);

int main(int argc, char **argv)
{
    qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    QTemporaryDir dir;
    dataDir = &dir;
    ProgramPaths paths{dir.path(), dir.filePath("lumora.ini"), dir.filePath("LumoHelp.hlp")};
    BindProgramFiles(paths);
    SetShortDateFormatForTesting("yyyy/MM/dd");
    MessageBox::setAutoAnswer(true);
    WriteFullBirthdayFile(BirthdayFile());
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
