// pty_session: plays a program on an 80 x 25 pseudo-terminal the way a player
// does, a key at a time, and reports what went over the wire.
//
//   pty_session [--title TEXT] [--quiet MS] [--idle S] SCRIPT PROGRAM [ARGS...]
//
// SCRIPT: its first line answers the program's first question, each further
// line is a command. Every key of a command is sent alone; the program has
// answered when it has sent nothing for --quiet ms (default 40). After the
// last command the program is left waiting for --idle seconds (default 3),
// its wake-ups counted, and then ended with SIGTERM. Printed, one line:
//   title_ms=... keys=... key_bytes=... commands=... answer_bytes=...
//   total_bytes=... echo_ms_median=... echo_ms_worst=... answer_ms_median=...
//   answer_ms_worst=... idle_wakeups_per_s=... max_rss_kib=...
// title_ms: from the start until TEXT has arrived (0 without --title). The
// latencies run from the key to the last byte of what it made the program
// send. Wake-ups: the context switches of all the program's threads.
#include <dirent.h>
#include <fcntl.h>
#include <poll.h>
#include <pty.h>
#include <signal.h>
#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <fstream>
#include <string>
#include <thread>
#include <vector>

namespace {

using Clock = std::chrono::steady_clock;

double msSince(Clock::time_point t) {
    return std::chrono::duration<double, std::milli>(Clock::now() - t).count();
}

int master = -1;
long totalBytes = 0;
std::string seen;  // everything received, for --title

// Reads what arrives until nothing has come for quietMs; the time of the
// last byte (from `from`) in ms, or -1 when nothing came.
double readAnswer(Clock::time_point from, int quietMs, long& bytes) {
    double last = -1;
    for (;;) {
        pollfd p{master, POLLIN, 0};
        if (poll(&p, 1, quietMs) <= 0) return last;
        char buffer[65536];
        const ssize_t n = read(master, buffer, sizeof buffer);
        if (n <= 0) return last;
        bytes += n;
        totalBytes += n;
        seen.append(buffer, static_cast<size_t>(n));
        last = msSince(from);
    }
}

long contextSwitches(pid_t pid) {
    long total = 0;
    const std::string tasks = "/proc/" + std::to_string(pid) + "/task";
    DIR* dir = opendir(tasks.c_str());
    if (dir == nullptr) return 0;
    while (dirent* entry = readdir(dir)) {
        if (entry->d_name[0] == '.') continue;
        std::ifstream status(tasks + "/" + entry->d_name + "/status");
        std::string line;
        while (std::getline(status, line)) {
            if (line.find("ctxt_switches:") != std::string::npos)
                total += std::atol(line.c_str() + line.find(':') + 1);
        }
    }
    closedir(dir);
    return total;
}

double median(std::vector<double> v) {
    if (v.empty()) return 0;
    std::sort(v.begin(), v.end());
    return v[v.size() / 2];
}

double worst(const std::vector<double>& v) { return v.empty() ? 0 : *std::max_element(v.begin(), v.end()); }

}  // namespace

int main(int argc, char** argv) {
    std::string title;
    int quietMs = 40;
    int idleS = 3;
    int arg = 1;
    for (; arg + 1 < argc && argv[arg][0] == '-'; arg += 2) {
        if (std::strcmp(argv[arg], "--title") == 0) title = argv[arg + 1];
        if (std::strcmp(argv[arg], "--quiet") == 0) quietMs = std::atoi(argv[arg + 1]);
        if (std::strcmp(argv[arg], "--idle") == 0) idleS = std::atoi(argv[arg + 1]);
    }
    if (argc - arg < 2) {
        std::fprintf(stderr,
                     "usage: pty_session [--title TEXT] [--quiet MS] [--idle S] SCRIPT PROGRAM [ARGS...]\n");
        return 2;
    }
    std::ifstream scriptFile(argv[arg]);
    std::vector<std::string> lines;
    for (std::string line; std::getline(scriptFile, line);)
        lines.push_back(line);
    if (lines.empty()) {
        std::fprintf(stderr, "pty_session: %s is empty\n", argv[arg]);
        return 2;
    }

    winsize size{};
    size.ws_row = 25;
    size.ws_col = 80;
    const Clock::time_point start = Clock::now();
    const pid_t child = forkpty(&master, nullptr, nullptr, &size);
    if (child < 0) {
        std::perror("forkpty");
        return 1;
    }
    if (child == 0) {
        execvp(argv[arg + 1], argv + arg + 1);
        std::perror(argv[arg + 1]);
        _exit(127);
    }

    double titleMs = 0;
    long startBytes = 0;
    if (!title.empty()) {
        while (seen.find(title) == std::string::npos && msSince(start) < 10000)
            readAnswer(start, 5, startBytes);
        titleMs = msSince(start);
    }
    readAnswer(start, quietMs * 5, startBytes);

    long keys = 0, keyBytes = 0, answerBytes = 0;
    std::vector<double> echoMs, answerMs;
    auto send = [](char c) { [[maybe_unused]] const ssize_t n = write(master, &c, 1); };
    for (size_t i = 0; i < lines.size(); ++i) {
        if (i > 0) {  // the first line only answers the first question
            for (char c : lines[i]) {
                const Clock::time_point sent = Clock::now();
                send(c);
                const double ms = readAnswer(sent, quietMs, keyBytes);
                if (ms >= 0) echoMs.push_back(ms);
                ++keys;
            }
        }
        const Clock::time_point sent = Clock::now();
        send('\r');
        const double ms = readAnswer(sent, quietMs * 3, answerBytes);
        if (i > 0 && ms >= 0) answerMs.push_back(ms);
    }

    const long before = contextSwitches(child);
    std::this_thread::sleep_for(std::chrono::seconds(idleS));
    const long after = contextSwitches(child);
    readAnswer(Clock::now(), 1, startBytes);

    kill(child, SIGTERM);
    // The program's last output is read, so that it never blocks on a full pty.
    int status = 0;
    rusage usage{};
    while (wait4(child, &status, WNOHANG, &usage) == 0)
        readAnswer(Clock::now(), 10, startBytes);

    const long commands = static_cast<long>(lines.size()) - 1;
    std::printf(
        "title_ms=%.2f keys=%ld key_bytes=%ld commands=%ld answer_bytes=%ld total_bytes=%ld "
        "echo_ms_median=%.3f echo_ms_worst=%.3f answer_ms_median=%.3f answer_ms_worst=%.3f "
        "idle_wakeups_per_s=%.2f max_rss_kib=%ld\n",
        titleMs, keys, keyBytes, commands, answerBytes, totalBytes, median(echoMs), worst(echoMs),
        median(answerMs), worst(answerMs), static_cast<double>(after - before) / idleS, usage.ru_maxrss);
    return 0;
}
