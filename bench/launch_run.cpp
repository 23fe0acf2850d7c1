// Whole-process start-up figures: runs the program's start-up harness and a
// bare Qt program of the same shape side by side and prints, as ratios of
// the program to the bare one, the instructions and the peak memory each
// needs until its first dialog is painted, and the wall times.  At the
// scale factor of its environment (QT_SCALE_FACTOR).  Prints figures only.
//
//   launch_run RUNS STARTUP_RUN BARE_WINDOW [CALLGRIND_RUNS]
//
// Times and memory: the launcher reads CLOCK_MONOTONIC immediately before
// posix_spawn(); the child reads the same machine-wide clock at its show
// event and after its first paint, prints both and _exit()s.  The
// difference covers exec, dynamic loading of Qt, static initialisation and
// everything up to the window being on the screen, and nothing of the
// tear-down.  Peak memory is the child's ru_maxrss as wait4() reports it.
// RUNS rounds, medians.
//
// Instructions: each child runs again under valgrind's callgrind, which
// counts every instruction from exec to the _exit() after the first paint
// (CALLGRIND_RUNS rounds, 3 unless given, medians; skipped when valgrind is
// not installed).  Where the program's instructions go is read from its
// last count with callgrind_annotate, and the PNG files it decoded are
// counted there too, apart from the program's own note of the picture
// files it read.
//
// The two programs take turns, so that a load change on the machine falls
// on both alike; one unmeasured round first warms the file cache.
#include <spawn.h>
#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <cctype>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <ctime>
#include <fstream>
#include <map>
#include <regex>
#include <string>
#include <vector>

extern char **environ;

namespace {

struct Run {
    double mainMs = 0;
    double shownMs = 0;
    double paintedMs = 0;
    double maxRssMiB = 0;
    int controls = 0;
    std::string pictures; // the program's note of the picture files it read
};

long long MonotonicNs()
{
    timespec now{};
    clock_gettime(CLOCK_MONOTONIC, &now);
    return static_cast<long long>(now.tv_sec) * 1'000'000'000LL + now.tv_nsec;
}

long long Field(const std::string &output, const char *name)
{
    const std::string key = std::string(name) + ' ';
    const auto at = output.find(key);
    return at == std::string::npos ? -1 : std::atoll(output.c_str() + at + key.size());
}

std::string TextField(const std::string &output, const char *name)
{
    const std::string key = std::string("\n") + name + ' ';
    const auto at = ("\n" + output).find(key);
    if (at == std::string::npos)
        return std::string();
    const std::size_t from = at + key.size() - 1;
    return output.substr(from, output.find('\n', from) - from);
}

// Starts `args`, collects what it prints, and waits for it.  False when it
// failed or printed no figures.
bool Launch(const std::vector<std::string> &args, Run &run)
{
    int out[2];
    if (pipe(out) != 0)
        return false;
    posix_spawn_file_actions_t actions;
    posix_spawn_file_actions_init(&actions);
    // Its messages too, shown only when it fails.
    posix_spawn_file_actions_adddup2(&actions, out[1], STDOUT_FILENO);
    posix_spawn_file_actions_adddup2(&actions, out[1], STDERR_FILENO);
    posix_spawn_file_actions_addclose(&actions, out[0]);
    posix_spawn_file_actions_addclose(&actions, out[1]);
    std::vector<char *> argv;
    for (const std::string &arg : args)
        argv.push_back(const_cast<char *>(arg.c_str()));
    argv.push_back(nullptr);

    pid_t pid = 0;
    const long long startNs = MonotonicNs();
    const int spawned = posix_spawnp(&pid, argv[0], &actions, nullptr, argv.data(), environ);
    posix_spawn_file_actions_destroy(&actions);
    close(out[1]);
    if (spawned != 0) {
        close(out[0]);
        std::fprintf(stderr, "launch_run: cannot start %s: %s\n", argv[0], std::strerror(spawned));
        return false;
    }
    std::string output;
    char buffer[256];
    for (ssize_t n; (n = read(out[0], buffer, sizeof buffer)) > 0;)
        output.append(buffer, std::size_t(n));
    close(out[0]);
    int status = 0;
    rusage usage{};
    wait4(pid, &status, 0, &usage);

    const long long mainAt = Field(output, "main_ns");
    const long long shown = Field(output, "shown_ns");
    const long long painted = Field(output, "painted_ns");
    if (!WIFEXITED(status) || WEXITSTATUS(status) != 0 || mainAt < 0 || shown < 0 || painted < 0) {
        std::fprintf(stderr, "launch_run: %s ended without figures:\n%s\n", argv[0], output.c_str());
        return false;
    }
    run.mainMs = double(mainAt - startNs) / 1e6;
    run.shownMs = double(shown - startNs) / 1e6;
    run.paintedMs = double(painted - startNs) / 1e6;
    run.maxRssMiB = double(usage.ru_maxrss) / 1024.0; // kilobytes on Linux
    run.controls = int(Field(output, "controls"));
    run.pictures = TextField(output, "pictures");
    return true;
}

double Median(std::vector<double> values)
{
    std::sort(values.begin(), values.end());
    const std::size_t n = values.size();
    return n == 0 ? 0 : n % 2 ? values[n / 2] : (values[n / 2 - 1] + values[n / 2]) / 2;
}

struct Medians {
    double main, shown, painted, maxRss;
};

Medians Summarise(const std::vector<Run> &runs)
{
    std::vector<double> mainAt, shown, painted, rss;
    for (const Run &run : runs) {
        mainAt.push_back(run.mainMs);
        shown.push_back(run.shownMs);
        painted.push_back(run.paintedMs);
        rss.push_back(run.maxRssMiB);
    }
    return {Median(mainAt), Median(shown), Median(painted), Median(rss)};
}

double Ratio(double x, double y)
{
    return y > 0 ? x / y : 0.0;
}

bool OnPath(const char *tool)
{
    const std::string command = std::string("command -v ") + tool + " >/dev/null 2>&1";
    return std::system(command.c_str()) == 0;
}

// The instructions of one callgrind profile: its "summary:" (or "totals:")
// line.
long long CountedInstructions(const std::string &profile)
{
    std::ifstream in(profile);
    long long total = -1;
    for (std::string line; std::getline(in, line);) {
        if (line.rfind("summary:", 0) == 0 || (total < 0 && line.rfind("totals:", 0) == 0))
            total = std::atoll(line.c_str() + line.find(':') + 1);
    }
    return total;
}

// How often each function was called, by name, from the call records of a
// callgrind profile (function names are compressed to "(id)" after their
// first mention).
std::map<std::string, long long> CallCounts(const std::string &profile)
{
    std::ifstream in(profile);
    const std::regex named(R"(^c?fn=\((\d+)\)(?: (.*))?$)");
    std::map<std::string, std::string> names;
    std::map<std::string, long long> calls;
    std::string callee;
    for (std::string line; std::getline(in, line);) {
        std::smatch m;
        if (std::regex_match(line, m, named)) {
            if (m[2].matched)
                names[m[1]] = m[2];
            if (line[0] == 'c')
                callee = names[m[1]];
        } else if (line.rfind("calls=", 0) == 0 && !callee.empty()) {
            calls[callee] += std::atoll(line.c_str() + 6);
            callee.clear();
        }
    }
    return calls;
}

// Inclusive instructions of a few telling functions of the program, from
// callgrind_annotate: where the instructions went.
void PrintBreakdown(const std::string &profile, long long total)
{
    struct Part {
        const char *label;
        const char *function; // a unique piece of the function's name
    };
    const Part parts[] = {
        {"loading and linking the libraries", "_dl_start "},
        {"fontconfig's font list (shared)", "QFontDatabasePrivate::ensureFontDatabase()"},
        {"creating the welcome dialog", "Startup::Windows::Windows("},
        {"  font engines set up", "QFontconfigDatabase::fontEngine(QFontDef"},
        {"  fontconfig fallback walks", "QFontconfigDatabase::fallbacksForFamily("},
        {"  text measured for fitted labels", "look::Fit(QLabel*) ["},
        {"PNG decoding", "png_read_image"},
        {"per-pixel colour loops", "QImage::setPixelColor("},
        {"icon files added (Qt's own icons too)", "QPixmapIconEngine::addFile("},
        {"welcome dialog shown and painted", "Startup::Start("},
    };
    const std::string command = "callgrind_annotate --inclusive=yes --threshold=100 '" + profile + "' 2>/dev/null";
    FILE *pipe = popen(command.c_str(), "r");
    if (!pipe)
        return;
    std::string annotated;
    char buffer[4096];
    for (std::size_t n; (n = fread(buffer, 1, sizeof buffer, pipe)) > 0;)
        annotated.append(buffer, n);
    pclose(pipe);

    std::printf("  where the program's instructions go (callgrind, inclusive; indented parts overlap):\n");
    for (const Part &part : parts) {
        long long cost = 0;
        std::size_t from = 0;
        // The first line that names the function holds its inclusive cost.
        while ((from = annotated.find(part.function, from)) != std::string::npos) {
            const std::size_t begin = annotated.rfind('\n', from) + 1;
            std::string number;
            for (std::size_t i = begin; i < from
                                        && (std::isdigit(static_cast<unsigned char>(annotated[i]))
                                            || annotated[i] == ',' || annotated[i] == ' ');
                 ++i)
                if (annotated[i] != ',' && annotated[i] != ' ')
                    number += annotated[i];
            if (!number.empty()) {
                cost = std::atoll(number.c_str());
                break;
            }
            from += 1;
        }
        std::printf("    %-40s %8.1f M  %5.1f %%\n", part.label, double(cost) / 1e6,
                    total > 0 ? 100.0 * double(cost) / double(total) : 0.0);
    }
}

} // namespace

int main(int argc, char **argv)
{
    if (argc != 4 && argc != 5) {
        std::fprintf(stderr, "usage: launch_run RUNS STARTUP_RUN BARE_WINDOW [CALLGRIND_RUNS]\n");
        return 2;
    }
    const int runs = std::max(1, std::atoi(argv[1]));
    const int countedRuns = argc == 5 ? std::max(0, std::atoi(argv[4])) : 3;
    // Both programs draw into memory, not onto a display, unless a platform
    // is named.
    setenv("QT_QPA_PLATFORM", "offscreen", 0);
    const char *scale = std::getenv("QT_SCALE_FACTOR");

    const std::vector<std::string> program{argv[2]};
    const std::vector<std::string> bare{argv[3]};
    Run first, warm;
    if (!Launch(program, first) || !Launch(bare, warm))
        return 0;

    std::vector<Run> programRuns, bareRuns;
    for (int i = 0; i < runs; ++i) {
        Run run;
        if (Launch(program, run))
            programRuns.push_back(run);
        if (Launch(bare, run))
            bareRuns.push_back(run);
    }
    const Medians p = Summarise(programRuns);
    const Medians b = Summarise(bareRuns);

    std::printf("Start-up to the first painted frame of the first dialog, QT_QPA_PLATFORM=%s, QT_SCALE_FACTOR=%s\n",
                std::getenv("QT_QPA_PLATFORM"), scale && *scale ? scale : "1");
    std::printf("(program: %d controls in the windows made by then; bare reference: %d controls)\n", first.controls,
                warm.controls);

    std::printf("  %-44s %12s %12s %9s\n", "", "program", "bare", "ratio");
    if (countedRuns > 0 && OnPath("valgrind")) {
        char folder[] = "/tmp/launch_run.XXXXXX";
        if (!mkdtemp(folder)) {
            std::fprintf(stderr, "launch_run: no temporary folder\n");
            return 0;
        }
        std::vector<double> programCounts, bareCounts;
        std::string lastProgramProfile, lastBareProfile;
        for (int i = 0; i < countedRuns; ++i) {
            for (int which = 0; which < 2; ++which) {
                const std::string profile = std::string(folder) + (which ? "/bare." : "/program.") + std::to_string(i);
                std::vector<std::string> args{"valgrind", "--tool=callgrind", "--callgrind-out-file=" + profile};
                args.push_back(which ? argv[3] : argv[2]);
                Run run;
                if (!Launch(args, run))
                    continue;
                const long long counted = CountedInstructions(profile);
                if (counted <= 0)
                    continue;
                (which ? bareCounts : programCounts).push_back(double(counted));
                (which ? lastBareProfile : lastProgramProfile) = profile;
            }
        }
        const double pi = Median(programCounts);
        const double bi = Median(bareCounts);
        std::printf("  %-44s %10.1f M %10.1f M %8.2fx   (callgrind, medians of %zu and %zu runs)\n", "instructions",
                    pi / 1e6, bi / 1e6, Ratio(pi, bi), programCounts.size(), bareCounts.size());
        if (!lastProgramProfile.empty() && !lastBareProfile.empty()) {
            // Qt decodes a few images of its own (the menu bar's extension
            // arrow), in both programs alike.
            auto decoded = [](const std::string &profile) {
                const auto calls = CallCounts(profile);
                const auto at = calls.find("png_read_image");
                return at == calls.end() ? 0LL : at->second;
            };
            std::printf("  %-44s %12lld %12lld\n", "PNG images decoded (callgrind)", decoded(lastProgramProfile),
                        decoded(lastBareProfile));
            PrintBreakdown(lastProgramProfile, (long long)pi);
        }
        for (int i = 0; i < countedRuns; ++i) {
            std::remove((std::string(folder) + "/program." + std::to_string(i)).c_str());
            std::remove((std::string(folder) + "/bare." + std::to_string(i)).c_str());
        }
        rmdir(folder);
    } else if (countedRuns > 0) {
        std::printf("  instructions: not counted (valgrind is not installed; `make bench` installs it)\n");
    }
    std::printf("  %-44s %10.1f MiB %8.1f MiB %8.2fx   (medians of %zu and %zu runs)\n", "peak RSS", p.maxRss, b.maxRss,
                Ratio(p.maxRss, b.maxRss), programRuns.size(), bareRuns.size());
    std::printf("  %-44s %10.1f ms %9.1f ms %8.2fx\n", "wall time to the first painted frame", p.painted, b.painted,
                Ratio(p.painted, b.painted));
    std::printf("  %-44s %10.1f ms %9.1f ms %8.2fx\n", "  of which until main()", p.main, b.main,
                Ratio(p.main, b.main));
    std::printf("  picture files the program read by then: %s\n",
                first.pictures.empty() ? "(not reported)" : first.pictures.c_str());
    return 0;
}
