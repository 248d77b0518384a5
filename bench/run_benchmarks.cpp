// Runs every benchmark of the quiz and prints one table: the start-up and peak memory of the
// real program against a bare Qt window, the opening of each secondary window against an empty
// widget, and the core's verbs. It starts its own Xvfb (and, with --wm, openbox on it) and finds
// the programs it runs next to itself. How each figure is measured: bench/README.md.
//
//   run_benchmarks [--runs N] [--cycles N] [--wm] [--no-pin] [--smoke]
//
// Everything it starts runs on one CPU, the idlest, unless --no-pin: on a virtual machine,
// waking an idle virtual CPU can take milliseconds, and every X round trip wakes one, so that
// the programs' own work drowns in scheduling noise.
// --cycles N: open-close cycles of both catalogue windows for the resident memory (1000).
// --smoke: one run of everything, two cycles and the core benchmarks at their shortest, so
// that the test suite can check that the whole chain still works; its figures mean nothing.
#include <fcntl.h>
#include <poll.h>
#include <sched.h>
#include <signal.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <cmath>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <ctime>
#include <filesystem>
#include <fstream>
#include <map>
#include <optional>
#include <sstream>
#include <string>
#include <string_view>
#include <vector>

#include <nlohmann/json.hpp>

#include "designs/secondary_windows.h"

extern char** environ;

namespace {

[[noreturn]] void Fail(const std::string& what) {
    std::fprintf(stderr, "run_benchmarks: %s\n", what.c_str());
    std::exit(1);
}

std::int64_t MonotonicNs() {
    timespec now{};
    clock_gettime(CLOCK_MONOTONIC, &now);
    return static_cast<std::int64_t>(now.tv_sec) * 1'000'000'000 + now.tv_nsec;
}

// ---- Child processes -----------------------------------------------------------------------

std::filesystem::path ownDirectory;
std::filesystem::path logPath;  // every child's stderr, for when something goes wrong
std::vector<std::string> childEnvironment;

// The children's environment: ours, on the benchmark's display, with the platform left to the
// program's own choice (X11), as when it is started from a desktop.
void SetDisplay(const std::string& display) {
    childEnvironment.clear();
    for (char** entry = environ; *entry != nullptr; ++entry) {
        const std::string_view text(*entry);
        if (text.starts_with("DISPLAY=") || text.starts_with("WAYLAND_DISPLAY=") ||
            text.starts_with("QT_QPA_PLATFORM=")) {
            continue;
        }
        childEnvironment.emplace_back(text);
    }
    childEnvironment.push_back("DISPLAY=" + display);
}

std::vector<char*> Pointers(std::vector<std::string>& strings) {
    std::vector<char*> pointers;
    for (std::string& text : strings) {
        pointers.push_back(text.data());
    }
    pointers.push_back(nullptr);
    return pointers;
}

struct Spawned {
    pid_t pid = -1;
    std::int64_t spawnNs = 0;  // CLOCK_MONOTONIC just before posix_spawn
    int outputFd = -1;         // its stdout, or -1
};

// Starts `args` with stderr to the log; stdout to a pipe if `captureOutput`; `keepFd` stays
// open in the child.
Spawned Spawn(std::vector<std::string> args, bool captureOutput, int keepFd = -1) {
    posix_spawn_file_actions_t actions;
    posix_spawn_file_actions_init(&actions);
    int pipeFds[2] = {-1, -1};
    if (captureOutput) {
        if (pipe2(pipeFds, O_CLOEXEC) != 0) {
            Fail("cannot make a pipe");
        }
        posix_spawn_file_actions_adddup2(&actions, pipeFds[1], STDOUT_FILENO);
    } else {
        posix_spawn_file_actions_addopen(&actions, STDOUT_FILENO, logPath.c_str(),
                                         O_WRONLY | O_APPEND | O_CREAT, 0644);
    }
    posix_spawn_file_actions_addopen(&actions, STDERR_FILENO, logPath.c_str(),
                                     O_WRONLY | O_APPEND | O_CREAT, 0644);
    if (keepFd >= 0) {
        fcntl(keepFd, F_SETFD, 0);
    }
    std::vector<char*> argv = Pointers(args);
    std::vector<char*> envp = Pointers(childEnvironment);
    Spawned child;
    child.spawnNs = MonotonicNs();
    const int error =
        posix_spawnp(&child.pid, argv[0], &actions, nullptr, argv.data(), envp.data());
    posix_spawn_file_actions_destroy(&actions);
    if (keepFd >= 0) {
        fcntl(keepFd, F_SETFD, FD_CLOEXEC);
    }
    if (error != 0) {
        Fail("cannot start " + args[0] + ": " + std::strerror(error));
    }
    if (captureOutput) {
        close(pipeFds[1]);
        child.outputFd = pipeFds[0];
    }
    return child;
}

std::string Log() {
    std::FILE* file = std::fopen(logPath.c_str(), "r");
    std::string text;
    if (file != nullptr) {
        char buffer[4096];
        std::size_t count;
        while ((count = std::fread(buffer, 1, sizeof buffer, file)) > 0) {
            text.append(buffer, count);
        }
        std::fclose(file);
    }
    return text;
}

// Reads the child's whole stdout and waits for it; it must end with status 0.
std::string Finish(const Spawned& child, const std::string& what) {
    std::string output;
    char buffer[4096];
    ssize_t count;
    while ((count = read(child.outputFd, buffer, sizeof buffer)) != 0) {
        if (count < 0 && errno == EINTR) {
            continue;
        }
        if (count < 0) {
            break;
        }
        output.append(buffer, static_cast<std::size_t>(count));
    }
    close(child.outputFd);
    int status = 0;
    while (waitpid(child.pid, &status, 0) < 0 && errno == EINTR) {
    }
    if (!WIFEXITED(status) || WEXITSTATUS(status) != 0) {
        Fail(what + " failed; its messages:\n" + Log());
    }
    return output;
}

std::string RunToEnd(std::vector<std::string> args) {
    const std::string what = args[0];
    return Finish(Spawn(std::move(args), true), what);
}

// ---- The display ---------------------------------------------------------------------------

std::vector<pid_t> servers;  // Xvfb and openbox, ended on the way out

void EndServers() {
    for (auto it = servers.rbegin(); it != servers.rend(); ++it) {
        kill(*it, SIGTERM);
        int status = 0;
        waitpid(*it, &status, 0);
    }
    servers.clear();
}

void EndServersOnSignal(int signal) {
    for (pid_t pid : servers) {
        kill(pid, SIGTERM);
    }
    _exit(128 + signal);
}

// Starts Xvfb on a free display, which it names through -displayfd; returns ":N".
std::string StartXvfb() {
    int fds[2];
    if (pipe2(fds, O_CLOEXEC) != 0) {
        Fail("cannot make a pipe");
    }
    const Spawned xvfb = Spawn({"Xvfb", "-displayfd", std::to_string(fds[1]), "-screen", "0",
                                "1280x1024x24", "-nolisten", "tcp", "-noreset"},
                               false, fds[1]);
    servers.push_back(xvfb.pid);
    close(fds[1]);
    std::string number;
    pollfd waiting{fds[0], POLLIN, 0};
    while (number.find('\n') == std::string::npos) {
        if (poll(&waiting, 1, 10'000) <= 0) {
            Fail("Xvfb did not start; its messages:\n" + Log());
        }
        char buffer[16];
        const ssize_t count = read(fds[0], buffer, sizeof buffer);
        if (count <= 0) {
            Fail("Xvfb did not start; its messages:\n" + Log());
        }
        number.append(buffer, static_cast<std::size_t>(count));
    }
    close(fds[0]);
    return ":" + number.substr(0, number.find('\n'));
}

// Starts openbox and waits until it has taken the screen (it names itself on the root window).
void StartWindowManager() {
    servers.push_back(Spawn({"openbox", "--sm-disable"}, false).pid);
    for (int attempt = 0; attempt < 100; ++attempt) {
        if (RunToEnd({"xprop", "-root", "_NET_SUPPORTING_WM_CHECK"}).find("window id") !=
            std::string::npos) {
            return;
        }
        usleep(50'000);
    }
    Fail("openbox did not take the screen");
}

// ---- One CPU -------------------------------------------------------------------------------

// Idle ticks of every CPU in /proc/stat, by number.
std::map<int, long long> IdleTicks() {
    std::map<int, long long> idle;
    std::ifstream stat("/proc/stat");
    std::string line;
    while (std::getline(stat, line)) {
        if (!line.starts_with("cpu") || line.size() < 4 || line[3] == ' ') {
            continue;
        }
        std::istringstream fields(line.substr(3));
        int cpu = 0;
        long long user, nice, system, idleTicks, iowait;
        if (fields >> cpu >> user >> nice >> system >> idleTicks >> iowait) {
            idle[cpu] = idleTicks + iowait;
        }
    }
    return idle;
}

// Moves this process, and so everything it starts, to the CPU that was idlest over a fifth of
// a second among those it may use; returns it, or -1.
int PinToIdlestCpu() {
    cpu_set_t allowed;
    if (sched_getaffinity(0, sizeof allowed, &allowed) != 0) {
        return -1;
    }
    const auto before = IdleTicks();
    usleep(200'000);
    const auto after = IdleTicks();
    int best = -1;
    long long bestIdle = -1;
    for (const auto& [cpu, ticks] : after) {
        const auto earlier = before.find(cpu);
        if (!CPU_ISSET(cpu, &allowed) || earlier == before.end()) {
            continue;
        }
        if (ticks - earlier->second > bestIdle) {
            best = cpu;
            bestIdle = ticks - earlier->second;
        }
    }
    if (best < 0) {
        return -1;
    }
    cpu_set_t one;
    CPU_ZERO(&one);
    CPU_SET(best, &one);
    return sched_setaffinity(0, sizeof one, &one) == 0 ? best : -1;
}

// ---- Figures -------------------------------------------------------------------------------

struct Summary {
    double median = 0;
    double min = 0;
    double max = 0;
    std::size_t count = 0;
};

Summary Summarise(std::vector<double> values) {
    if (values.empty()) {
        Fail("a figure has no samples");
    }
    std::sort(values.begin(), values.end());
    const std::size_t n = values.size();
    const double median = n % 2 == 1 ? values[n / 2] : (values[n / 2 - 1] + values[n / 2]) / 2;
    return {median, values.front(), values.back(), n};
}

std::vector<double> Ratios(const std::vector<double>& over, const std::vector<double>& under) {
    std::vector<double> ratios;
    for (std::size_t i = 0; i < over.size() && i < under.size(); ++i) {
        ratios.push_back(over[i] / under[i]);
    }
    return ratios;
}

// A probe's output: lines of "key value" or "key name value".
std::multimap<std::string, double> ParseProbe(const std::string& output) {
    std::multimap<std::string, double> values;
    std::istringstream lines(output);
    std::string line;
    while (std::getline(lines, line)) {
        std::istringstream words(line);
        std::vector<std::string> parts;
        std::string word;
        while (words >> word) {
            parts.push_back(word);
        }
        if (parts.size() == 2) {
            values.emplace(parts[0], std::stod(parts[1]));
        } else if (parts.size() == 3) {
            values.emplace(parts[0] + " " + parts[1], std::stod(parts[2]));
        }
    }
    return values;
}

double One(const std::multimap<std::string, double>& values, const std::string& key) {
    const auto it = values.find(key);
    if (it == values.end()) {
        Fail("a probe did not report " + key);
    }
    return it->second;
}

std::vector<double> All(const std::multimap<std::string, double>& values, const std::string& key) {
    std::vector<double> all;
    const auto [first, last] = values.equal_range(key);
    for (auto it = first; it != last; ++it) {
        all.push_back(it->second);
    }
    return all;
}

// ---- The core benchmarks' JSON -------------------------------------------------------------

struct CoreRun {
    std::string name;
    std::vector<double> ns;
    std::vector<double> allocations;
};

double NsPer(const std::string& unit) {
    if (unit == "us") {
        return 1e3;
    }
    if (unit == "ms") {
        return 1e6;
    }
    if (unit == "s") {
        return 1e9;
    }
    return 1;
}

// Google Benchmark writes one object per run inside "benchmarks"; the repetitions are the
// objects whose run_type is "iteration" (the rest are its own aggregates).
// Google Benchmark writes NaN, for which JSON has no word, where an aggregate divides by zero
// (the variation of a count that is always 0); only aggregates do, and they are skipped, so
// each is read as null.
std::string NanAsNull(std::string text) {
    bool quoted = false;
    for (std::size_t at = 0; at < text.size(); ++at) {
        if (text[at] == '"' && (at == 0 || text[at - 1] != '\\')) {
            quoted = !quoted;
        } else if (!quoted && text.compare(at, 3, "NaN") == 0) {
            text.replace(at, 3, "null");
        }
    }
    return text;
}

std::vector<CoreRun> ParseCoreJson(const std::string& text) {
    const nlohmann::json json = nlohmann::json::parse(NanAsNull(text), nullptr, false);
    if (json.is_discarded() || !json.contains("benchmarks")) {
        Fail("core_bench wrote no benchmarks");
    }
    std::vector<CoreRun> runs;
    for (const nlohmann::json& object : json["benchmarks"]) {
        if (object.value("run_type", "") != "iteration") {
            continue;
        }
        std::string name = object.value("run_name", object.value("name", ""));
        // Google Benchmark adds its notes to the name ("/iterations:20000/manual_time"); the
        // row is the verb's.
        name.resize(std::min(name.size(), name.find('/')));
        auto run = std::find_if(runs.begin(), runs.end(),
                                [&name](const CoreRun& known) { return known.name == name; });
        if (run == runs.end()) {
            runs.push_back({name, {}, {}});
            run = runs.end() - 1;
        }
        run->ns.push_back(object.value("real_time", 0.0) *
                          NsPer(object.value("time_unit", std::string("ns"))));
        run->allocations.push_back(object.value("allocs_per_call", 0.0));
    }
    return runs;
}

// ---- The table -----------------------------------------------------------------------------

// Pads to `width` characters on the screen; the labels are UTF-8 with Cyrillic letters.
std::string Padded(const std::string& text, std::size_t width) {
    std::size_t characters = 0;
    for (unsigned char byte : text) {
        characters += (byte & 0xC0) != 0x80 ? 1 : 0;
    }
    return text + std::string(characters < width ? width - characters : 0, ' ');
}

std::string Number(double value, int decimals) {
    char buffer[32];
    std::snprintf(buffer, sizeof buffer, "%.*f", decimals, value);
    return buffer;
}

constexpr std::size_t kLabelWidth = 46;

void Heading(const std::string& text) {
    std::printf("\n%s\n", text.c_str());
}

// One row: label, unit, median, min, max and, where there is one, the target and its verdict.
void Row(const std::string& label, const std::string& unit, const Summary& summary, int decimals,
         const std::string& target = "", std::optional<bool> met = std::nullopt) {
    std::string verdict;
    if (met.has_value()) {
        verdict = *met ? "  met" : "  MISSED";
    }
    std::printf("  %s %-5s %10s %10s %10s   %s%s\n", Padded(label, kLabelWidth).c_str(),
                unit.c_str(), Number(summary.median, decimals).c_str(),
                Number(summary.min, decimals).c_str(), Number(summary.max, decimals).c_str(),
                target.c_str(), verdict.c_str());
}

std::vector<double> Scaled(std::vector<double> values, double factor) {
    for (double& value : values) {
        value *= factor;
    }
    return values;
}

struct Options {
    int runs = 21;
    int cycles = 1000;
    bool windowManager = false;
    bool pin = true;
    bool smoke = false;
};

Options ParseOptions(int argc, char** argv) {
    Options options;
    for (int i = 1; i < argc; ++i) {
        const std::string_view arg = argv[i];
        if (arg == "--runs" && i + 1 < argc) {
            options.runs = std::max(1, std::atoi(argv[++i]));
        } else if (arg == "--cycles" && i + 1 < argc) {
            options.cycles = std::max(2, std::atoi(argv[++i]));
        } else if (arg == "--wm") {
            options.windowManager = true;
        } else if (arg == "--no-pin") {
            options.pin = false;
        } else if (arg == "--smoke") {
            options.smoke = true;
            options.runs = 1;
            options.cycles = 2;
        } else {
            Fail("usage: run_benchmarks [--runs N] [--cycles N] [--wm] [--no-pin] [--smoke]");
        }
    }
    return options;
}

// The goal of a catalogue window's opening against an empty window, and each catalogue
// window's figure before the windows were drawn from copies and their icons decoded once
// (bench/README.md).
constexpr double kCatalogueOpenGoal = 1.60;
struct CatalogueOpenBefore {
    kvarcelot::SecondaryWindow window;
    double ratio;
};
constexpr CatalogueOpenBefore kCatalogueOpenBefore[] = {
    {kvarcelot::SecondaryWindow::Equipment, 2.44},
    {kvarcelot::SecondaryWindow::SystemUnit, 2.38},
};

double CatalogueOpenBeforeOf(kvarcelot::SecondaryWindow window) {
    for (const CatalogueOpenBefore& before : kCatalogueOpenBefore) {
        if (before.window == window) {
            return before.ratio;
        }
    }
    return 0;
}

// The start-up's goal against the window with one label, and its figure before.
constexpr double kStartUpGoal = 1.10;
constexpr double kStartUpBefore = 1.16;
// The resident memory's growth over the cycles: its goal and its figure before (33.7 to
// 46.1 MB), in MB of 10^6 bytes.
constexpr double kCycleGrowthGoalMb = 1.0;
constexpr double kCycleGrowthBeforeMb = 12.4;

double Megabytes(double kib) {
    return kib * 1024 / 1e6;
}

std::string GoalText(const char* comparison, double goal, double before, int decimals,
                     const char* unit = "") {
    return std::string(comparison) + " " + Number(goal, decimals) + unit + ", was " +
           Number(before, decimals) + unit;
}

}  // namespace

int main(int argc, char** argv) {
    const Options options = ParseOptions(argc, argv);
    ownDirectory = std::filesystem::canonical("/proc/self/exe").parent_path();
    logPath = ownDirectory / "run_benchmarks.log";
    std::filesystem::remove(logPath);
    const std::string probe = (ownDirectory / "start_up_probe").string();
    const std::string bare = (ownDirectory / "bare_window").string();
    const std::string coreBench = (ownDirectory / "core_bench").string();

    const int cpu = options.pin ? PinToIdlestCpu() : -1;
    std::atexit(EndServers);
    signal(SIGINT, EndServersOnSignal);
    signal(SIGTERM, EndServersOnSignal);
    SetDisplay("");
    const std::string display = StartXvfb();
    SetDisplay(display);
    if (options.windowManager) {
        StartWindowManager();
    }
    const int runs = options.runs;
    const std::string where = cpu >= 0 ? "all on CPU " + std::to_string(cpu) : "not pinned";
    std::fprintf(stderr, "run_benchmarks: Xvfb %s%s, %s, %d runs; start-up ...\n", display.c_str(),
                 options.windowManager ? " with openbox" : "", where.c_str(), runs);

    // Start-up: the programs in turn, after one unmeasured round that fills the caches.
    struct Started {
        std::vector<std::string> args;
        std::vector<double> ms, mainMs, kb;
    };
    std::vector<Started> started{
        {{probe, "start-up"}, {}, {}, {}}, {{bare}, {}, {}, {}}, {{bare, "label"}, {}, {}, {}}};
    for (int run = options.smoke ? 0 : -1; run < runs; ++run) {
        for (Started& program : started) {
            const Spawned child = Spawn(program.args, true);
            const auto values = ParseProbe(Finish(child, program.args[0]));
            if (run < 0) {
                continue;
            }
            program.ms.push_back((One(values, "first_frame_ns") - child.spawnNs) / 1e6);
            program.mainMs.push_back((One(values, "main_ns") - child.spawnNs) / 1e6);
            program.kb.push_back(One(values, "peak_start_up_kb"));
        }
    }
    const Started& quiz = started[0];
    const Started& empty = started[1];
    const Started& label = started[2];

    std::fprintf(stderr, "run_benchmarks: secondary windows ...\n");
    const auto windows = ParseProbe(RunToEnd({probe, "windows", std::to_string(runs)}));

    std::fprintf(stderr, "run_benchmarks: %d cycles of the catalogue windows ...\n",
                 options.cycles);
    const auto cycles = ParseProbe(RunToEnd({probe, "cycles", std::to_string(options.cycles)}));

    std::fprintf(stderr, "run_benchmarks: core verbs ...\n");
    // At least two repetitions, also in the smoke run, so that the JSON always holds the
    // aggregates that Google Benchmark adds to repetitions and the table skips.
    std::vector<std::string> coreArgs{
        coreBench, "--benchmark_format=json",
        "--benchmark_repetitions=" + std::to_string(std::max(runs, 2))};
    coreArgs.push_back(options.smoke ? "--benchmark_min_time=0" : "--benchmark_min_time=0.05");
    const std::vector<CoreRun> core = ParseCoreJson(RunToEnd(coreArgs));
    EndServers();

    // ---- The table ----
    std::printf(
        "Kvarcelot benchmarks: release build, Xvfb %s 1280x1024x24, %s, %s, %d runs per "
        "figure\n",
        display.c_str(), options.windowManager ? "openbox" : "no window manager", where.c_str(),
        runs);
    std::printf(
        "Each ratio is taken pair by pair (the two measured in turn) and then summarised.\n");
    std::printf("  %s %-5s %10s %10s %10s   %s\n", Padded("", kLabelWidth).c_str(), "", "median",
                "min", "max", "target");

    Heading("Start-up: process start (before posix_spawn) to the main window's first frame");
    const Summary startRatio = Summarise(Ratios(quiz.ms, empty.ms));
    Row("kvarcelot", "ms", Summarise(quiz.ms), 1);
    Row("  of which before main()", "ms", Summarise(quiz.mainMs), 1);
    Row("bare Qt window, empty", "ms", Summarise(empty.ms), 1);
    Row("  of which before main()", "ms", Summarise(empty.mainMs), 1);
    Row("bare Qt window with one label", "ms", Summarise(label.ms), 1);
    Row("ratio kvarcelot / empty window", "x", startRatio, 2, "<= 1.15", startRatio.median <= 1.15);
    const Summary startUpRatio = Summarise(Ratios(quiz.ms, label.ms));
    Row("ratio kvarcelot / window with one label", "x", startUpRatio, 2,
        GoalText("<=", kStartUpGoal, kStartUpBefore, 2), startUpRatio.median <= kStartUpGoal);

    Heading("Peak resident memory (VmHWM)");
    const Summary memoryRatio = Summarise(Ratios(quiz.kb, empty.kb));
    Row("kvarcelot after start-up", "MiB", Summarise(Scaled(quiz.kb, 1.0 / 1024)), 1);
    Row("bare Qt window, empty", "MiB", Summarise(Scaled(empty.kb, 1.0 / 1024)), 1);
    Row("bare Qt window with one label", "MiB", Summarise(Scaled(label.kb, 1.0 / 1024)), 1);
    Row("ratio kvarcelot / empty window", "x", memoryRatio, 2, "<= 1.2", memoryRatio.median <= 1.2);
    Row("ratio kvarcelot / window with one label", "x", Summarise(Ratios(quiz.kb, label.kb)), 2);
    Row("kvarcelot, every secondary window open once", "MiB",
        Summarise({One(windows, "peak_all_windows_kb") / 1024}), 1);

    Heading("Opening a secondary window: button click() to its first frame, a new instance each");
    // Each catalogue window's ratio against its empty window, with its caption and its figure
    // before, for the goals below.
    struct CatalogueOpening {
        std::string caption;
        Summary ratio;
        double before;
    };
    std::vector<CatalogueOpening> catalogueOpenings;
    for (const kvarcelot::designs::SecondaryWindowDesign& window :
         kvarcelot::designs::kSecondaryWindowDesigns) {
        const std::string key(window.name);
        const std::vector<double> open = Scaled(All(windows, "open_ns " + key), 1e-6);
        const std::vector<double> empty = Scaled(All(windows, "empty_ns " + key), 1e-6);
        const Summary ratio = Summarise(Ratios(open, empty));
        // The goal is set on the catalogue windows.
        const bool catalogue = kvarcelot::IsCatalogueWindow(window.window);
        const double before = catalogue ? CatalogueOpenBeforeOf(window.window) : 0;
        Row(std::string(window.frame.caption), "ms", Summarise(open), 2);
        if (window.kind == kvarcelot::designs::WindowKind::Catalogue) {
            Row("  built hidden by a level's selection, shown", "ms",
                Summarise(Scaled(All(windows, "show_built_ns " + key), 1e-6)), 2);
        }
        Row("  first open in the process", "ms",
            Summarise({One(windows, "first_open_ns " + key) / 1e6}), 2);
        Row("  empty QWidget of the same size and place", "ms", Summarise(empty), 2);
        Row("  ratio window / empty", "x", ratio, 2,
            catalogue ? GoalText("<=", kCatalogueOpenGoal, before, 2) : "",
            catalogue ? std::optional<bool>(ratio.median <= kCatalogueOpenGoal) : std::nullopt);
        if (catalogue) {
            catalogueOpenings.push_back({std::string(window.frame.caption), ratio, before});
        }
    }

    Heading("Resident memory (VmRSS) over " + std::to_string(options.cycles) +
            " open-close cycles of both catalogue windows, one process");
    const double beforeKb = One(cycles, "rss_before_cycles_kb");
    const double afterKb = One(cycles, "rss_after_cycles_kb");
    const Summary growth = Summarise({Megabytes(afterKb - beforeKb)});
    Row("before the first cycle", "MiB", Summarise({beforeKb / 1024}), 1);
    Row("after the first cycle", "MiB", Summarise({One(cycles, "rss_after_first_cycle_kb") / 1024}),
        1);
    Row("after the last cycle", "MiB", Summarise({afterKb / 1024}), 1);
    Row("growth, before the first to after the last", "MB", growth, 2,
        GoalText("<=", kCycleGrowthGoalMb, kCycleGrowthBeforeMb, 1, " MB"),
        growth.median <= kCycleGrowthGoalMb);

    Heading("Core verbs (core_bench), per call");
    for (const CoreRun& run : core) {
        const Summary ns = Summarise(run.ns);
        const Summary allocations = Summarise(run.allocations);
        const bool selectLevel = run.name == "SelectLevel";
        Row(run.name, "ns", ns, 1, selectLevel ? "< 1000" : "",
            selectLevel ? std::optional<bool>(ns.median < 1000) : std::nullopt);
        Row("  heap allocations", "", allocations, 2, "0", allocations.max == 0);
    }

    // The goals of the desktop program, each measured above in this run.
    Heading(
        "Goals of the desktop program (medians of this run; \"was\": the program before "
        "its windows were drawn from copies)");
    for (const CatalogueOpening& opening : catalogueOpenings) {
        Row("\"" + opening.caption + "\" opened / an empty window", "x", opening.ratio, 2,
            GoalText("<=", kCatalogueOpenGoal, opening.before, 2),
            opening.ratio.median <= kCatalogueOpenGoal);
    }
    Row("resident memory growth over the cycles", "MB", growth, 2,
        GoalText("<=", kCycleGrowthGoalMb, kCycleGrowthBeforeMb, 1, " MB"),
        growth.median <= kCycleGrowthGoalMb);
    Row("start-up to first frame / one-label window", "x", startUpRatio, 2,
        GoalText("<=", kStartUpGoal, kStartUpBefore, 2), startUpRatio.median <= kStartUpGoal);
    return 0;
}
