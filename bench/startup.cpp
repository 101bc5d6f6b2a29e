// Times whole processes from start to their first window shown and back out,
// and reads their peak memory, against a baseline program in the same run.
//
//   zarnu_bench_startup [--goals START MEMORY] RUNS PRELOAD BASELINE=PROGRAM OTHER=PROGRAM...
//
// PRELOAD (libzarnu_bench_quit_when_shown.so) ends each program once its first
// window is painted. The programs take turns, run after run, so that a change
// in the machine's load falls on all of them alike; two warm-up runs each go
// first and are not counted. Prints medians and each program's ratio to the
// baseline, and with --goals whether each program keeps within those ratios.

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

} // namespace

int main(int argc, char *argv[])
{
    double startGoal = 0;
    double memoryGoal = 0;
    int first = 1;
    if (argc > 3 && std::strcmp(argv[1], "--goals") == 0) {
        startGoal = std::atof(argv[2]);
        memoryGoal = std::atof(argv[3]);
        first = 4;
    }
    if (argc - first < 4) {
        std::fprintf(stderr,
                     "usage: %s [--goals START MEMORY] RUNS PRELOAD BASELINE=PROGRAM "
                     "OTHER=PROGRAM...\n",
                     argv[0]);
        return 2;
    }
    const int runs = std::atoi(argv[first]);
    const std::string preload = argv[first + 1];
    std::vector<Program> programs;
    for (int i = first + 2; i < argc; ++i) {
        const char *equals = std::strchr(argv[i], '=');
        if (!equals) {
            std::fprintf(stderr, "not LABEL=PROGRAM: %s\n", argv[i]);
            return 2;
        }
        programs.push_back({std::string(argv[i], std::size_t(equals - argv[i])), equals + 1, {}, {}, {}});
    }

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

    const Program &baseline = programs.front();
    const double baseWall = median(baseline.wallMs);
    const double baseCpu = median(baseline.cpuMs);
    const double basePeak = median(baseline.peakMiB);
    std::printf("%-22s %10s %8s %10s %8s %13s %8s\n", "program (median of runs)", "start ms",
                "ratio", "CPU ms", "ratio", "peak RSS MiB", "ratio");
    for (const Program &program : programs) {
        const double wall = median(program.wallMs);
        const double cpu = median(program.cpuMs);
        const double peak = median(program.peakMiB);
        std::printf("%-22s %10.1f %7.2fx %10.1f %7.2fx %13.1f %7.2fx\n", program.label.c_str(),
                    wall, wall / baseWall, cpu, cpu / baseCpu, peak, peak / basePeak);
    }
    std::printf("%d runs each, alternating, after 2 warm-up runs; start ms is wall time from "
                "spawn to exit, the first window painted in between\n",
                runs);
    if (startGoal > 0) {
        for (std::size_t i = 1; i < programs.size(); ++i) {
            const double start = median(programs[i].wallMs) / baseWall;
            const double peak = median(programs[i].peakMiB) / basePeak;
            std::printf("%s: start-up %.2fx (goal %.2fx) %s, peak memory %.2fx (goal %.2fx) %s\n",
                        programs[i].label.c_str(), start, startGoal,
                        start <= startGoal ? "met" : "MISSED", peak, memoryGoal,
                        peak <= memoryGoal ? "met" : "MISSED");
        }
    }
    return 0;
}
