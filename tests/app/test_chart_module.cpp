// The window program's module maps no Qt Charts, print support or SVG
// library; the chart module, loaded on first use from beside it, binds to
// the window module's code and hands out every window; without it the
// error says so.

#include <QFile>
#include <QTemporaryDir>
#include <QtTest>

#include <dlfcn.h>

#include <stdexcept>

#include "chart/ChartModule.h"

namespace {

bool Mapped(const char *library)
{
    QFile maps("/proc/self/maps");
    return maps.open(QIODevice::ReadOnly) && maps.readAll().contains(library);
}

using EntriesCall = const ChartModuleEntries &(*)();

// ChartModule::entries() of a window module loaded from `path`.
EntriesCall EntriesOf(const QString &path, int scope)
{
    void *module = dlopen(QFile::encodeName(path).constData(), RTLD_NOW | scope);
    if (!module)
        qWarning() << dlerror();
    return module ? reinterpret_cast<EntriesCall>(dlsym(module, "_ZN11ChartModule7entriesEv")) : nullptr;
}

}  // namespace

class TestChartModule : public QObject {
    Q_OBJECT

private slots:
    // First, while no module of ours is mapped: a copy of the window module
    // alone in a folder.
    void missingModuleIsNamed()
    {
        QTemporaryDir alone;
        const QString copy = alone.filePath("lumora_window.so");
        QVERIFY(QFile::copy(LUMORA_WINDOW_MODULE, copy));
        const EntriesCall entries = EntriesOf(copy, RTLD_LOCAL);
        QVERIFY(entries);
        QString error;
        try {
            entries();
        } catch (const std::runtime_error &e) {
            error = QString::fromLocal8Bit(e.what());
        }
        QVERIFY2(error.startsWith("The chart windows could not be loaded: "), qPrintable(error));
        QVERIFY2(error.contains("lumora_charts.so"), qPrintable(error));
        QVERIFY(!Mapped("libQt6Charts"));
    }

    void chartsLoadedOnFirstUse()
    {
        const EntriesCall entries = EntriesOf(LUMORA_WINDOW_MODULE, RTLD_GLOBAL);
        QVERIFY(entries);
        QVERIFY(Mapped("libQt6Widgets"));
        for (const char *library : {"libQt6Charts", "libQt6PrintSupport", "libQt6Svg"})
            QVERIFY2(!Mapped(library), library);
        const ChartModuleEntries &loaded = entries();
        QVERIFY(Mapped("libQt6Charts"));
        QVERIFY(Mapped("lumora_charts.so"));
        QVERIFY(loaded.openBioChart && loaded.openPersonChart && loaded.openCompatibility && loaded.openYearPlanner &&
                loaded.setupPrinter);
        QCOMPARE(&entries(), &loaded);  // loaded once
    }
};

QTEST_GUILESS_MAIN(TestChartModule)
#include "test_chart_module.moc"
