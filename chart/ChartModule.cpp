/*
 * Passes each request for a window on through a table of function pointers, which entries()
 * obtains on the first call and then keeps. Where LumoraChartEntries is linked into the program it
 * is called directly; otherwise LoadModule opens the library in the folder of the binary holding
 * this code and looks the same name up there. A failed load throws before anything is kept, so the
 * next request tries again.
 */
#include "chart/ChartModule.h"

#include <QCoreApplication>
#include <dlfcn.h>

#include <stdexcept>
#include <string>

#include "store/PosixFile.h"

// Defined where the windows are linked in: in the module, and in a program
// that holds them itself.
extern "C" const ChartModuleEntries *LumoraChartEntries() __attribute__((weak));

namespace {

// Beside the window program's own module; found once, kept loaded.
const ChartModuleEntries *LoadModule()
{
    Dl_info self{};
    if (dladdr(reinterpret_cast<const void *>(&LoadModule), &self) == 0 || !self.dli_fname)
        throw std::runtime_error(QCoreApplication::translate("ChartModule", "The chart windows could not be found")
                                     .toStdString());
    const std::string path = posixfile::DirectoryOf(self.dli_fname) + "/" LUMORA_CHARTS_LIBRARY;
    // The handle is never closed, because the returned table and its functions live in the
    // library. RTLD_NOW makes unresolved functions fail here and not at a later call.
    void *library = dlopen(path.c_str(), RTLD_NOW | RTLD_LOCAL);
    using Entries = const ChartModuleEntries *(*)();
    const auto entries = library ? reinterpret_cast<Entries>(dlsym(library, "LumoraChartEntries")) : nullptr;
    if (!entries)
        throw std::runtime_error(QCoreApplication::translate("ChartModule", "The chart windows could not be loaded: %1")
                                     .arg(QString::fromLocal8Bit(dlerror()))
                                     .toStdString());
    return entries();
}

}  // namespace

namespace ChartModule {

const ChartModuleEntries &entries()
{
    static const ChartModuleEntries *loaded = nullptr;
    // An undefined weak function has a null address, which is how the two cases are told apart.
    if (!loaded)
        loaded = LumoraChartEntries ? LumoraChartEntries() : LoadModule();
    return *loaded;
}

void openBioChart(QWidget *owner)
{
    entries().openBioChart(owner);
}

void openPersonChart(QWidget *owner, const BirthdayRecord &record)
{
    entries().openPersonChart(owner, record);
}

void openCompatibility(const SharedPeople &people, QWidget *owner)
{
    entries().openCompatibility(people, owner);
}

void openYearPlanner(const SharedPeople &people, QWidget *owner)
{
    entries().openYearPlanner(people, owner);
}

void setupPrinter(QWidget *owner)
{
    entries().setupPrinter(owner);
}

}  // namespace ChartModule
