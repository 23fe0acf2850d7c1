// Whole-process start-up figures: runs the program's start-up harness and a
// bare Qt window side by side, several times each, and prints the medians of
// the time from process start to main() (loading and static
// initialisation), to the window's show event and to its first paint, and
// of the peak memory, with their ratios.  Prints figures only.
//
//   launch_run RUNS STARTUP_RUN BARE_WINDOW
//
// Method: the launcher reads CLOCK_MONOTONIC immediately before
// posix_spawn(); the child reads the same machine-wide clock at its show
// event and after its first paint, prints both and _exit()s.  The
// difference covers exec, dynamic loading of Qt, static initialisation and
// everything up to the window being on the screen, and nothing of the
// tear-down that an external wall-clock timer would add.  Peak memory is the
// child's ru_maxrss as wait4() reports it.  The two programs take turns, so
// that a load change on the machine falls on both alike; one unmeasured
// round first warms the file cache.
#include <spawn.h>
#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <ctime>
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

// Starts `argv`, collects what it prints, and waits for it.  False when it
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
    const int spawned = posix_spawn(&pid, argv[0], &actions, nullptr, argv.data(), environ);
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

} // namespace

int main(int argc, char **argv)
{
    if (argc != 4) {
        std::fprintf(stderr, "usage: launch_run RUNS STARTUP_RUN BARE_WINDOW\n");
        return 2;
    }
    const int runs = std::max(1, std::atoi(argv[1]));
    // Both programs draw into memory, not onto a display.
    setenv("QT_QPA_PLATFORM", "offscreen", 0);

    // The program's first run tells how many controls the bare window gets.
    Run first;
    if (!Launch({argv[2]}, first))
        return 0;
    const std::vector<std::string> program{argv[2]};
    const std::vector<std::string> bare{argv[3], std::to_string(first.controls)};
    Run warm;
    if (!Launch(bare, warm))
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
    auto ratio = [](double x, double y) { return y > 0 ? x / y : 0.0; };

    std::printf("Start-up to the welcome dialog (offscreen; medians of %zu and %zu runs; %d controls each)\n",
                programRuns.size(), bareRuns.size(), first.controls);
    std::printf("  %-16s %10s %10s %10s %12s\n", "", "main()", "shown", "painted", "peak RSS");
    std::printf("  %-16s %7.1f ms %7.1f ms %7.1f ms %8.1f MiB\n", "program", p.main, p.shown, p.painted, p.maxRss);
    std::printf("  %-16s %7.1f ms %7.1f ms %7.1f ms %8.1f MiB\n", "bare Qt window", b.main, b.shown, b.painted,
                b.maxRss);
    std::printf("  %-16s %9.2fx %9.2fx %9.2fx %11.2fx\n", "ratio", ratio(p.main, b.main), ratio(p.shown, b.shown),
                ratio(p.painted, b.painted), ratio(p.maxRss, b.maxRss));
    return 0;
}
