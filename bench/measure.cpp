// measure: runs a program again and again with the same input and reports its
// wall-clock time and its peak resident set size.
//
//   measure RUNS INPUT PROGRAM [ARGS...]
//
// Every run reads INPUT on stdin and writes to /dev/null. Printed, one line:
//   min_ms=... median_ms=... max_rss_kib=...
// The peak RSS is the largest ru_maxrss that wait4 reports for the child.
#include <fcntl.h>
#include <spawn.h>
#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <vector>

extern char** environ;

namespace {

struct Run {
    double ms;
    long maxRssKib;
};

Run runOnce(const char* input, char** argv) {
    posix_spawn_file_actions_t actions;
    posix_spawn_file_actions_init(&actions);
    posix_spawn_file_actions_addopen(&actions, 0, input, O_RDONLY, 0);
    posix_spawn_file_actions_addopen(&actions, 1, "/dev/null", O_WRONLY, 0);
    posix_spawn_file_actions_addopen(&actions, 2, "/dev/null", O_WRONLY, 0);
    const auto start = std::chrono::steady_clock::now();
    pid_t pid = 0;
    if (posix_spawn(&pid, argv[0], &actions, nullptr, argv, environ) != 0) {
        std::perror(argv[0]);
        std::exit(1);
    }
    int status = 0;
    rusage usage{};
    wait4(pid, &status, 0, &usage);
    const auto end = std::chrono::steady_clock::now();
    posix_spawn_file_actions_destroy(&actions);
    if (!WIFEXITED(status) || WEXITSTATUS(status) != 0) {
        std::fprintf(stderr, "measure: %s ended with status %d\n", argv[0], status);
        std::exit(1);
    }
    return {std::chrono::duration<double, std::milli>(end - start).count(), usage.ru_maxrss};
}

}  // namespace

int main(int argc, char** argv) {
    if (argc < 4) {
        std::fprintf(stderr, "usage: measure RUNS INPUT PROGRAM [ARGS...]\n");
        return 2;
    }
    const int runs = std::max(1, std::atoi(argv[1]));
    std::vector<double> times;
    long maxRss = 0;
    for (int i = 0; i < runs; ++i) {
        const Run r = runOnce(argv[2], argv + 3);
        times.push_back(r.ms);
        maxRss = std::max(maxRss, r.maxRssKib);
    }
    std::sort(times.begin(), times.end());
    std::printf("min_ms=%.3f median_ms=%.3f max_rss_kib=%ld\n", times.front(), times[times.size() / 2],
                maxRss);
    return 0;
}
