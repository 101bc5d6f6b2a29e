// Times whole processes from start to their first window shown and back out,
// and reads their peak memory, against reference programs in the same run.
//
//   zarnu_bench_startup RUNS PRELOAD LABEL=PROGRAM [--goals START MEMORY] LABEL=REFERENCE...
//
// PRELOAD (libzarnu_bench_quit_when_shown.so) ends each program once its first
// window is painted. The program and its references take turns, run after
// run, so that a change in the machine's load falls on all of them alike; two
// warm-up runs each go first and are not counted. Prints medians, then the
// program against each reference: the ratio and the extra milliseconds and
// MiB. --goals sets the largest ratios, start-up and peak memory, allowed
// against the reference that follows it; "-" is no goal.
//
// Every program inherits this one's environment, D-Bus session bus included;
// the table says which bus that was.

#include <spawn.h>
#include <sys/resource.h>
#include <sys/wait.h>
#include <fcntl.h>
#include <unistd.h>

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <string>
#include <vector>

extern char **environ;

namespace {

struct Program
{
    std::string label;
    std::string path;
    double startGoal = 0; // largest ratio of the program to this one; 0: none
    double memoryGoal = 0;
    std::vector<double> wallMs;
    std::vector<double> cpuMs;
    std::vector<double> peakMiB;
};

struct Sample
{
    double wallMs;
    double cpuMs;
    double peakMiB;
};

double median(std::vector<double> values)
{
    std::sort(values.begin(), values.end());
    const std::size_t n = values.size();
    return n % 2 ? values[n / 2] : (values[n / 2 - 1] + values[n / 2]) / 2;
}

// One run of the program with the preload; exits the benchmark if it fails.
Sample runOnce(const Program &program, const std::string &preload)
{
    std::vector<std::string> environment;
    for (char **entry = environ; *entry; ++entry) {
        if (std::strncmp(*entry, "LD_PRELOAD=", 11) != 0)
            environment.emplace_back(*entry);
    }
    environment.push_back("LD_PRELOAD=" + preload);
    std::vector<char *> envp;
    for (std::string &entry : environment)
        envp.push_back(entry.data());
    envp.push_back(nullptr);

    std::string path = program.path;
    char *argv[] = {path.data(), nullptr};

    // Qt's chatter would interleave with the table.
    posix_spawn_file_actions_t actions;
    posix_spawn_file_actions_init(&actions);
    posix_spawn_file_actions_addopen(&actions, STDOUT_FILENO, "/dev/null", O_WRONLY, 0);
    posix_spawn_file_actions_addopen(&actions, STDERR_FILENO, "/dev/null", O_WRONLY, 0);

    const auto start = std::chrono::steady_clock::now();
    pid_t pid = 0;
    if (const int error = posix_spawn(&pid, path.c_str(), &actions, nullptr, argv, envp.data())) {
        std::fprintf(stderr, "cannot start %s: %s\n", path.c_str(), std::strerror(error));
        std::exit(1);
    }
    int status = 0;
    rusage usage{};
    if (wait4(pid, &status, 0, &usage) != pid) {
        std::perror("wait4");
        std::exit(1);
    }
    const auto end = std::chrono::steady_clock::now();
    posix_spawn_file_actions_destroy(&actions);
    if (!WIFEXITED(status) || WEXITSTATUS(status) != 0) {
        std::fprintf(stderr, "%s ended with status %d; run it by hand to see why\n",
                     path.c_str(), status);
        std::exit(1);
    }
    auto ms = [](const timeval &t) { return t.tv_sec * 1e3 + t.tv_usec / 1e3; };
    return {std::chrono::duration<double, std::milli>(end - start).count(),
            ms(usage.ru_utime) + ms(usage.ru_stime), usage.ru_maxrss / 1024.0};
}

double goalArgument(const char *text)
{
    return std::strcmp(text, "-") == 0 ? 0 : std::atof(text);
}

int usage(const char *self)
{
    std::fprintf(stderr,
                 "usage: %s RUNS PRELOAD LABEL=PROGRAM [--goals START MEMORY] "
                 "LABEL=REFERENCE...\n",
                 self);
    return 2;
}

void printGoal(const char *what, double ratio, double goal, const std::string &reference)
{
    if (goal > 0)
        std::printf("  %s within %.2fx the %s: %.2fx, %s\n", what, goal, reference.c_str(),
                    ratio, ratio <= goal ? "met" : "MISSED");
}

} // namespace

int main(int argc, char *argv[])
{
    if (argc < 5)
        return usage(argv[0]);
    const int runs = std::atoi(argv[1]);
    const std::string preload = argv[2];
    std::vector<Program> programs; // the program first, then its references
    double startGoal = 0;
    double memoryGoal = 0;
    for (int i = 3; i < argc; ++i) {
        if (std::strcmp(argv[i], "--goals") == 0) {
            if (i + 2 >= argc || programs.empty())
                return usage(argv[0]);
            startGoal = goalArgument(argv[i + 1]);
            memoryGoal = goalArgument(argv[i + 2]);
            i += 2;
            continue;
        }
        const char *equals = std::strchr(argv[i], '=');
        if (!equals) {
            std::fprintf(stderr, "not LABEL=PROGRAM: %s\n", argv[i]);
            return 2;
        }
        programs.push_back({std::string(argv[i], std::size_t(equals - argv[i])), equals + 1,
                            startGoal, memoryGoal, {}, {}, {}});
        startGoal = memoryGoal = 0;
    }
    if (runs < 1 || programs.size() < 2)
        return usage(argv[0]);

    for (int warmUp = 0; warmUp < 2; ++warmUp) {
        for (const Program &program : programs)
            runOnce(program, preload);
    }
    for (int run = 0; run < runs; ++run) {
        for (Program &program : programs) {
            const Sample sample = runOnce(program, preload);
            program.wallMs.push_back(sample.wallMs);
            program.cpuMs.push_back(sample.cpuMs);
            program.peakMiB.push_back(sample.peakMiB);
        }
    }

    std::printf("%-28s %10s %10s %13s\n", "program (median of runs)", "start ms", "CPU ms",
                "peak RSS MiB");
    for (const Program &each : programs)
        std::printf("%-28s %10.1f %10.1f %13.1f\n", each.label.c_str(), median(each.wallMs),
                    median(each.cpuMs), median(each.peakMiB));
    std::printf("%d runs each, alternating, after 2 warm-up runs; start ms is wall time from "
                "spawn to exit, the first window painted in between\n",
                runs);
    const char *bus = std::getenv("DBUS_SESSION_BUS_ADDRESS");
    std::printf("D-Bus session bus, the same for every program: %s\n",
                bus && *bus ? bus : "none (DBUS_SESSION_BUS_ADDRESS unset)");

    const Program &program = programs.front();
    const double wall = median(program.wallMs);
    const double cpu = median(program.cpuMs);
    const double peak = median(program.peakMiB);
    std::printf("\n%-28s %17s %17s %19s\n", (program.label + " against").c_str(), "start-up",
                "CPU", "peak memory");
    for (std::size_t i = 1; i < programs.size(); ++i) {
        const Program &reference = programs[i];
        const double referenceWall = median(reference.wallMs);
        const double referenceCpu = median(reference.cpuMs);
        const double referencePeak = median(reference.peakMiB);
        std::printf("  %-26s %6.2fx %+6.1f ms %6.2fx %+6.1f ms %6.2fx %+6.1f MiB\n",
                    reference.label.c_str(), wall / referenceWall, wall - referenceWall,
                    cpu / referenceCpu, cpu - referenceCpu, peak / referencePeak,
                    peak - referencePeak);
    }
    const bool goals = std::any_of(programs.begin(), programs.end(), [](const Program &each) {
        return each.startGoal > 0 || each.memoryGoal > 0;
    });
    if (goals)
        std::printf("goals:\n");
    for (std::size_t i = 1; i < programs.size(); ++i) {
        const Program &reference = programs[i];
        printGoal("start-up", wall / median(reference.wallMs), reference.startGoal,
                  reference.label);
        printGoal("peak memory", peak / median(reference.peakMiB), reference.memoryGoal,
                  reference.label);
    }
    return 0;
}
