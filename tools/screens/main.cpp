// Opens each window and menu of the program in turn under a real X server
// and saves a PNG of the screen for each, so that anyone can look at them.
// Usage: lumora_screens OUT_DIR DATA_DIR [scene ...]

#include <QDir>
#include <QMenu>
#include <QScreen>
#include <QTimer>
#include <QToolButton>
#include <functional>
#include <vector>

#include "app/AboutBox.h"
#include "app/MainWindow.h"
#include "app/Paths.h"
#include "app/Startup.h"
#include "platform/ErrorHandler.h"
#include "platform/Help.h"
#include "platform/InterfaceLanguage.h"
#include "platform/PickList.h"
#include "platform/ProgramLook.h"
#include "tools/screens/Scenes.h"
#include "store/BirthdayFile.h"
#include "store/LegacyImport.h"
#include "store/CurrentState.h"
#include <QFileInfo>

namespace {

// A few people, so that the list has something to show.
void AddSamplePeopleIfEmpty(const QString &dataDir)
{
    // An existing file is left as it is, so a second run on the same directory neither adds the
    // people twice nor touches data put there by hand.
    if (QFileInfo(dataDir + "/birthday.dat").exists())
        return;
    struct Person {
        const char *name;
        int y, m, d;
        int16_t span, language;
    };
    // The last two numbers are span and language. Names are in code page 1252, as the file stores
    // them. One literal is split after its escape because the letter a is also a hex digit and
    // would be read as part of it.
    const Person people[] = {{"Ada Lovelace", 1815, 12, 10, 0, 0},
                             {"Marie Curie", 1867, 11, 7, 1, 1},
                             {"Frida Kahlo", 1907, 7, 6, 2, 2},
                             {"Alan Turing", 1912, 6, 23, 0, 0},
                             {"Jacques Brel", 1929, 4, 8, 1, 1},
                             {"Gabriel Garc\xed"
                              "a M\xe1rquez",
                              1927, 3, 6, 0, 2},
                             {"Grace Hopper", 1906, 12, 9, 2, 0}};
    // The file must be prepared before the first record is appended.
    PrepareBirthdayFileCore();
    for (const Person &p : people) {
        BirthdayRecord record;
        record.Name = p.name;
        record.Span = p.span;
        record.SpanDays = SpanDaysOf(p.span);
        record.Language = p.language;
        record.BirthDate = EncodeDate(p.y, p.m, p.d).value_or(0);
        AppendBirthday(record);
    }
}

// Holds what a run needs between timer calls. It lives in main() until the event loop ends, so the
// timers may keep a pointer to it.
struct Runner {
    QString outDir;
    std::vector<Scene> scenes;
    size_t next = 0;
    TfrmMain *main = nullptr;

    // Shows one scene, then queues itself for the next, so the event loop stays free to paint and
    // the call stack does not grow. After the last scene it ends the program.
    void runNext()
    {
        if (next >= scenes.size()) {
            QApplication::quit();
            return;
        }
        // The reference is kept until the timer fires, so scenes must not grow or shrink during a
        // run.
        Scene &scene = scenes[next++];
        QWidget *shown = scene.open(main);
        // Longer than the longest delay inside a scene, which is 300 ms, so the later windows are
        // up as well.
        QTimer::singleShot(700, [this, &scene, shown] {
            // Window 0 means the whole screen, which catches menus and stacked dialogs together.
            const QPixmap shot = QGuiApplication::primaryScreen()->grabWindow(0);
            shot.save(outDir + "/" + scene.name + ".png");
            if (scene.close)
                scene.close(main, shown);
            // Leaves room for the close functions that finish 100 ms later.
            QTimer::singleShot(200, [this] { runNext(); });
        });
    }
};

}  // namespace

int main(int argc, char *argv[])
{
    LumoraApplication app(argc, argv);
    InstallSystemInterfaceLanguage();  // LANG=fr_FR.UTF-8 tools/screenshots OUT shows the French windows
    const QStringList args = app.arguments();
    if (args.size() < 3) {
        qWarning("usage: lumora_screens OUT_DIR DATA_DIR [scene ...]");
        return 2;
    }
    Runner runner;
    runner.outDir = args[1];
    QDir().mkpath(runner.outDir);
    ProgramPaths paths = ResolvePaths(args[2], args[2] + "/config");
    // Both paths are replaced before BindProgramFiles, which passes them on to the rest of the
    // program.
    paths.helpFile = LUMORA_HELP_FILE;
    paths.settingsFile = args[2] + "/config/lumora.ini";  // the program's name, not this tool's
    BindProgramFiles(paths);
    AddSamplePeopleIfEmpty(args[2]);
    // [Look] Scheme=dark in DATA_DIR/config/lumora.ini shows the dark windows.
    ProgramLook look(paths.settingsFile);

    const QStringList wanted = args.mid(3);
    // Keeps the order of AllScenes, whatever the order on the command line. A name that matches no
    // scene is passed over silently.
    for (Scene &scene : AllScenes())
        if (wanted.isEmpty() || wanted.contains(scene.name))
            runner.scenes.push_back(std::move(scene));

    TfrmMain window;
    window.showLookChoice(look.choice());
    QObject::connect(&window, &TfrmMain::lookChosen, &look,
                     [&look](LookChoice choice) { Guarded([&] { look.choose(choice); }); });
    window.show();
    runner.main = &window;
    // Starts after 800 ms, so that the main window is painted before the first picture.
    QTimer::singleShot(800, [&runner] { runner.runNext(); });
    return app.exec();
}
