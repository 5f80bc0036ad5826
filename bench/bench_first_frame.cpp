// Time to the first frame as the X server sees it: from just before a
// program is started to the first damage (XDamage) of its window, under an
// Xvfb of this benchmark's own. The shipped lumora (full and empty birthday
// file) and the same window program linked into one executable run beside
// the plain Qt peers of bench_peer_window (a bare window, one drawing a
// label), all of them in every round, in a new random order each round.
// Nothing is preloaded into the programs: the clock stops on the damage
// event, read by this process, and the program is then killed.
//
// bench_first_frame [ROUNDS]   (default 40; LUMORA_BENCH_ROUNDS as well)
//
// Prints min/median/max per program, the ratios of those to the one-label
// window, and the launcher against the one executable paired round by
// round (the median of the per-round ratios with its 95% interval).

#include <QFile>
#include <QTemporaryDir>

#include "BenchChild.h"
#include "BenchData.h"

// After Qt's headers: Xlib defines Status, Bool and more as macros.
#include <X11/Xlib.h>
#include <X11/extensions/Xdamage.h>
#include <fcntl.h>
#include <poll.h>
#include <signal.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <ctime>
#include <map>
#include <memory>
#include <random>
#include <string>
#include <vector>

extern char **environ;

namespace {

int64_t MonotonicNanoseconds()
{
    timespec now{};
    clock_gettime(CLOCK_MONOTONIC, &now);
    return int64_t{now.tv_sec} * 1000000000 + now.tv_nsec;
}

// An Xvfb on a display number it picks itself (-displayfd), ended with this
// object.
class VirtualServer {
public:
    VirtualServer()
    {
        int ready[2];
        if (pipe(ready) != 0)
            return;
        const std::string fd = std::to_string(ready[1]);
        std::vector<const char *> argv = {"Xvfb",        "-displayfd", fd.c_str(), "-screen",  "0",
                                          "1024x768x24", "-nolisten",  "tcp",      "-noreset", nullptr};
        posix_spawn_file_actions_t actions;
        posix_spawn_file_actions_init(&actions);
        posix_spawn_file_actions_addclose(&actions, ready[0]);
        posix_spawn_file_actions_addopen(&actions, STDERR_FILENO, "/dev/null", O_WRONLY, 0);
        const int spawned = posix_spawnp(&pid_, "Xvfb", &actions, nullptr, const_cast<char **>(argv.data()), environ);
        posix_spawn_file_actions_destroy(&actions);
        close(ready[1]);
        if (spawned != 0) {
            pid_ = 0;
            close(ready[0]);
            return;
        }
        char number[32] = {};
        pollfd wait{ready[0], POLLIN, 0};
        if (poll(&wait, 1, 10000) == 1 && read(ready[0], number, sizeof number - 1) > 0)
            display_.append(":").append(std::to_string(std::atoi(number)));
        close(ready[0]);
    }
    ~VirtualServer()
    {
        if (pid_ > 0) {
            kill(pid_, SIGTERM);
            waitpid(pid_, nullptr, 0);
        }
    }
    const std::string &display() const { return display_; }

private:
    pid_t pid_ = 0;
    std::string display_;
};

struct Program {
    std::string name;
    std::vector<std::string> argv;  // the program first
};

// Watches the screen: every top-level window made, its place and whether it
// is shown, and the damage to the whole screen (that of a window's inferiors
// is reported on the root window too).
class ScreenWatch {
public:
    explicit ScreenWatch(const std::string &display) : display_(XOpenDisplay(display.c_str()))
    {
        int error = 0;
        if (!display_ || !XDamageQueryExtension(display_, &damageEvent_, &error))
            return;
        root_ = DefaultRootWindow(display_);
        XSelectInput(display_, root_, SubstructureNotifyMask);
        damage_ = XDamageCreate(display_, root_, XDamageReportRawRectangles);
        XSync(display_, False);
        ok_ = true;
    }
    ~ScreenWatch()
    {
        if (display_)
            XCloseDisplay(display_);
    }
    bool ok() const { return ok_; }

    // Starts the program and returns the nanoseconds to the first damage
    // inside a shown top-level window at least kSmallest pixels wide and
    // high (not a tooltip's or an input helper's), or -1 after 20 s.
    int64_t firstFrame(const Program &program, const std::vector<std::string> &settings)
    {
        windows_.clear();
        std::vector<char *> argv;
        for (const std::string &argument : program.argv)
            argv.push_back(const_cast<char *>(argument.c_str()));
        argv.push_back(nullptr);
        std::vector<char *> environment = SpawnEnvironment(settings);
        posix_spawn_file_actions_t actions;
        posix_spawn_file_actions_init(&actions);
        posix_spawn_file_actions_addopen(&actions, STDOUT_FILENO, "/dev/null", O_WRONLY, 0);
        XSync(display_, False);
        drainEvents();
        pid_t pid = 0;
        const int64_t start = MonotonicNanoseconds();
        const int spawned = posix_spawn(&pid, argv[0], &actions, nullptr, argv.data(), environment.data());
        posix_spawn_file_actions_destroy(&actions);
        if (spawned != 0)
            return -1;
        int64_t end = -1;
        while (end < 0 && MonotonicNanoseconds() - start < int64_t{20} * 1000000000) {
            if (!XPending(display_)) {
                pollfd wait{ConnectionNumber(display_), POLLIN, 0};
                poll(&wait, 1, 100);
                continue;
            }
            XEvent event;
            XNextEvent(display_, &event);
            if (event.type == damageEvent_ + XDamageNotify) {
                const auto &damage = reinterpret_cast<const XDamageNotifyEvent &>(event);
                if (hitsShownWindow(damage.area))
                    end = MonotonicNanoseconds();
            } else {
                track(event);
            }
        }
        kill(pid, SIGKILL);
        waitpid(pid, nullptr, 0);
        awaitWindowsGone();
        return end < 0 ? -1 : end - start;
    }

private:
    static constexpr int kSmallest = 100;
    struct Window {
        XRectangle place{};
        bool shown = false;
    };

    void track(const XEvent &event)
    {
        switch (event.type) {
        case CreateNotify:
            if (event.xcreatewindow.parent == root_)
                windows_[event.xcreatewindow.window].place = {static_cast<short>(event.xcreatewindow.x),
                                                              static_cast<short>(event.xcreatewindow.y),
                                                              static_cast<unsigned short>(event.xcreatewindow.width),
                                                              static_cast<unsigned short>(event.xcreatewindow.height)};
            break;
        case ConfigureNotify:
            if (auto found = windows_.find(event.xconfigure.window); found != windows_.end())
                found->second.place = {static_cast<short>(event.xconfigure.x), static_cast<short>(event.xconfigure.y),
                                       static_cast<unsigned short>(event.xconfigure.width),
                                       static_cast<unsigned short>(event.xconfigure.height)};
            break;
        case MapNotify:
            if (auto found = windows_.find(event.xmap.window); found != windows_.end())
                found->second.shown = true;
            break;
        case UnmapNotify:
            if (auto found = windows_.find(event.xunmap.window); found != windows_.end())
                found->second.shown = false;
            break;
        case DestroyNotify: windows_.erase(event.xdestroywindow.window); break;
        default: break;
        }
    }

    bool hitsShownWindow(const XRectangle &area) const
    {
        for (const auto &[id, window] : windows_) {
            const XRectangle &place = window.place;
            if (!window.shown || place.width < kSmallest || place.height < kSmallest)
                continue;
            if (area.x < place.x + place.width && place.x < area.x + area.width && area.y < place.y + place.height &&
                place.y < area.y + area.height)
                return true;
        }
        return false;
    }

    void drainEvents()
    {
        while (XPending(display_)) {
            XEvent event;
            XNextEvent(display_, &event);
            track(event);
        }
    }

    // The server closes a killed client's windows once it reads the end of
    // its connection; the next run starts on an empty screen.
    void awaitWindowsGone()
    {
        const int64_t start = MonotonicNanoseconds();
        while (!windows_.empty() && MonotonicNanoseconds() - start < int64_t{5} * 1000000000) {
            XSync(display_, False);
            drainEvents();
            if (!windows_.empty()) {
                pollfd wait{ConnectionNumber(display_), POLLIN, 0};
                poll(&wait, 1, 50);
            }
        }
        windows_.clear();
    }

    Display *display_ = nullptr;
    ::Window root_ = 0;
    Damage damage_ = 0;
    int damageEvent_ = 0;
    bool ok_ = false;
    std::map<::Window, Window> windows_;
};

double Quantile(std::vector<double> values, double q)
{
    std::sort(values.begin(), values.end());
    const double at = q * static_cast<double>(values.size() - 1);
    const auto below = static_cast<std::size_t>(std::floor(at));
    const std::size_t above = std::min(below + 1, values.size() - 1);
    return values[below] + (values[above] - values[below]) * (at - static_cast<double>(below));
}

// The ranks between which the median of n samples lies with 95% confidence
// (normal approximation of the binomial).
std::pair<double, double> MedianInterval(std::vector<double> values)
{
    std::sort(values.begin(), values.end());
    const double n = static_cast<double>(values.size());
    const double half = 1.96 * std::sqrt(n) / 2.0;
    const auto low = static_cast<std::size_t>(std::max(0.0, std::floor(n / 2.0 - half)));
    const auto high = static_cast<std::size_t>(std::min(n - 1, std::ceil(n / 2.0 + half)));
    return {values[low], values[high]};
}

}  // namespace

int main(int argc, char **argv)
{
    int rounds = argc > 1 ? std::atoi(argv[1]) : qEnvironmentVariableIntValue("LUMORA_BENCH_ROUNDS");
    if (rounds <= 0)
        rounds = 40;
    // Another Xvfb started on the same machine at the same moment may take
    // the display number picked: then start anew.
    std::unique_ptr<VirtualServer> server;
    std::unique_ptr<ScreenWatch> watch;
    for (int attempt = 0; attempt < 5 && !(watch && watch->ok()); ++attempt) {
        watch.reset();
        server = std::make_unique<VirtualServer>();
        if (!server->display().empty())
            watch = std::make_unique<ScreenWatch>(server->display());
    }
    if (!watch || !watch->ok()) {
        std::fprintf(stderr, "bench_first_frame: no Xvfb with the DAMAGE extension could be started\n");
        return 1;
    }
    QTemporaryDir full;
    QTemporaryDir empty;
    QTemporaryDir runtime;  // the children's own, as a desktop session gives
    WriteFullBirthdayFile(full.filePath("birthday.dat"));
    QFile(empty.filePath("birthday.dat")).open(QIODevice::WriteOnly);
    const auto lumora = [](const char *program, const QTemporaryDir &data) {
        const std::string dir = data.path().toStdString();
        return std::vector<std::string>{program, "--data-dir", dir, "--config-dir", dir + "/config"};
    };
    const std::vector<Program> programs = {
        {"bare_window", {LUMORA_PEER_WINDOW, "bare"}},
        {"one_label_window", {LUMORA_PEER_WINDOW, "label"}},
        {"lumora/full_file", lumora(LUMORA_PROGRAM, full)},
        {"lumora/empty_file", lumora(LUMORA_PROGRAM, empty)},
        {"monolithic/full_file", lumora(LUMORA_MONOLITHIC, full)},
    };
    const std::vector<std::string> settings = {"DISPLAY=" + server->display(), "QT_QPA_PLATFORM=xcb",
                                               "XDG_RUNTIME_DIR=" + runtime.path().toStdString()};

    // One run of each first, not counted: the files in the page cache, the
    // font cache written.
    for (const Program &program : programs)
        if (watch->firstFrame(program, settings) < 0) {
            std::fprintf(stderr, "bench_first_frame: %s showed no frame\n", program.name.c_str());
            return 1;
        }
    std::map<std::string, std::vector<double>> samples;
    std::vector<double> launcherOverOne;  // per round
    std::vector<std::size_t> order(programs.size());
    for (std::size_t i = 0; i < order.size(); ++i)
        order[i] = i;
    std::mt19937 random(std::random_device{}());
    for (int round = 0; round < rounds; ++round) {
        std::shuffle(order.begin(), order.end(), random);
        std::map<std::string, double> thisRound;
        for (const std::size_t index : order) {
            const int64_t nanoseconds = watch->firstFrame(programs[index], settings);
            if (nanoseconds < 0) {
                std::fprintf(stderr, "bench_first_frame: %s showed no frame\n", programs[index].name.c_str());
                return 1;
            }
            thisRound[programs[index].name] = static_cast<double>(nanoseconds) / 1e6;
        }
        for (const auto &[name, milliseconds] : thisRound)
            samples[name].push_back(milliseconds);
        launcherOverOne.push_back(thisRound["lumora/full_file"] / thisRound["monolithic/full_file"]);
    }

    std::printf("First frame under Xvfb (XDamage), %d rounds, every program once a round in random order\n", rounds);
    std::printf("%-22s %9s %9s %9s   (ms)\n", "program", "min", "median", "max");
    for (const Program &program : programs) {
        const std::vector<double> &values = samples[program.name];
        std::printf("%-22s %9.1f %9.1f %9.1f\n", program.name.c_str(), Quantile(values, 0), Quantile(values, 0.5),
                    Quantile(values, 1));
    }
    const std::vector<double> &peer = samples["one_label_window"];
    std::printf("\nratio to one_label_window  %9s %9s %9s\n", "min", "median", "max");
    for (const char *name : {"lumora/full_file", "lumora/empty_file", "monolithic/full_file"}) {
        const std::vector<double> &values = samples[name];
        std::printf("%-26s %9.3f %9.3f %9.3f\n", name, Quantile(values, 0) / Quantile(peer, 0),
                    Quantile(values, 0.5) / Quantile(peer, 0.5), Quantile(values, 1) / Quantile(peer, 1));
    }
    const auto [low, high] = MedianInterval(launcherOverOne);
    std::printf("\nlumora/full_file over monolithic/full_file, paired by round: median %.4f (95%% interval %.4f to "
                "%.4f), min %.3f, max %.3f\n",
                Quantile(launcherOverOne, 0.5), low, high, Quantile(launcherOverOne, 0), Quantile(launcherOverOne, 1));
    return 0;
}
