#include "platform/sound/audio_speaker.hpp"

#include <fcntl.h>
#include <poll.h>
#include <signal.h>
#include <spawn.h>
#include <sys/socket.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cerrno>
#include <chrono>

#include "platform/program_folder.hpp"

namespace bm::platform {
namespace {

// How long the game waits on the player at most: for its answer when it
// starts, for room to send the next pitch, and for it to close its device at
// the end. A player slower than that is taken for hung, and killed.
constexpr int ANSWER_WAIT_MS = 2000;
constexpr int SEND_WAIT_MS = 250;
constexpr int EXIT_WAIT_MS = 1000;
constexpr int EXIT_CHECK_MS = 5;

// False when the time ran out first; the game's own signals (a resize, say)
// do not cut the wait short.
bool waitFor(int fd, short events, int ms) {
    using Clock = std::chrono::steady_clock;
    const Clock::time_point deadline = Clock::now() + std::chrono::milliseconds(ms);
    for (;;) {
        // Rounded up, so that a wait that times out has reached its deadline.
        const auto left = std::chrono::ceil<std::chrono::milliseconds>(deadline - Clock::now());
        pollfd p{fd, events, 0};
        const int ready = poll(&p, 1, left.count() > 0 ? static_cast<int>(left.count()) : 0);
        if (ready > 0) return true;
        if (ready == 0 || errno != EINTR) return false;
    }
}

int msUntil(std::chrono::steady_clock::time_point t) {
    const auto left = std::chrono::ceil<std::chrono::milliseconds>(t - std::chrono::steady_clock::now());
    return left.count() > 0 ? static_cast<int>(left.count()) : 0;
}

// The player is looked for beside the game's own program (the build tree),
// then where the installation puts it, never through PATH or the environment.
std::string findPlayer() {
    const std::string folder = programFolder();
    if (folder.empty()) return {};
    const std::string beside = folder + "/brindlemoor-sound";
    if (access(beside.c_str(), X_OK) == 0) return beside;
    return folder + "/" BM_PLAYER_FROM_PROGRAM "/brindlemoor-sound";
}

// The player talks through its standard input and output, which are its end
// of the socket; it gets no other file of the game's, and its errors go
// nowhere (the terminal belongs to the game, and the sound libraries may
// complain about missing devices). Its signals start as a new program's.
pid_t spawnPlayer(const std::string& player, int end) {
    posix_spawn_file_actions_t files;
    posix_spawn_file_actions_init(&files);
    posix_spawn_file_actions_adddup2(&files, end, STDIN_FILENO);
    posix_spawn_file_actions_adddup2(&files, end, STDOUT_FILENO);
    posix_spawn_file_actions_addopen(&files, STDERR_FILENO, "/dev/null", O_WRONLY, 0);
    posix_spawn_file_actions_addclosefrom_np(&files, STDERR_FILENO + 1);
    posix_spawnattr_t attributes;
    posix_spawnattr_init(&attributes);
    sigset_t none;
    sigset_t all;
    sigemptyset(&none);
    sigfillset(&all);
    posix_spawnattr_setsigmask(&attributes, &none);
    posix_spawnattr_setsigdefault(&attributes, &all);
    posix_spawnattr_setflags(&attributes, POSIX_SPAWN_SETSIGMASK | POSIX_SPAWN_SETSIGDEF);

    char* argv[] = {const_cast<char*>(player.c_str()), nullptr};
    pid_t pid = -1;
    const int failed = posix_spawn(&pid, player.c_str(), &files, &attributes, argv, environ);
    posix_spawnattr_destroy(&attributes);
    posix_spawn_file_actions_destroy(&files);
    return failed != 0 ? -1 : pid;
}

// Waits for the player to end, and kills it when it takes longer than graceMs.
void reap(pid_t player, int graceMs) {
    for (int waited = 0; waited < graceMs; waited += EXIT_CHECK_MS) {
        if (waitpid(player, nullptr, WNOHANG) != 0) return;
        poll(nullptr, 0, EXIT_CHECK_MS);
    }
    kill(player, SIGKILL);
    while (waitpid(player, nullptr, 0) < 0 && errno == EINTR) {
    }
}

}  // namespace

AudioSpeaker::AudioSpeaker() : AudioSpeaker(findPlayer()) {}

AudioSpeaker::AudioSpeaker(const std::string& player) {
    int ends[2];
    if (socketpair(AF_UNIX, SOCK_SEQPACKET | SOCK_CLOEXEC, 0, ends) != 0) return;
    socket_ = ends[0];
    player_ = spawnPlayer(player, ends[1]);
    close(ends[1]);
    answerDue_ = std::chrono::steady_clock::now() + std::chrono::milliseconds(ANSWER_WAIT_MS);
    if (player_ < 0) stop(0);
}

// A player still starting is given its time to play what was sent; one
// that is overdue, or was sent nothing, is killed rather than waited for.
AudioSpeaker::~AudioSpeaker() {
    takeAnswer(sent_ ? msUntil(answerDue_) : 0);
    stop(answered_ ? EXIT_WAIT_MS : 0);
}

// '1': the player has opened a sound device and plays; anything else, or
// no answer in time, and it is stopped.
void AudioSpeaker::takeAnswer(int waitMs) const {
    if (answered_ || socket_ < 0) return;
    if (!waitFor(socket_, POLLIN, waitMs)) {
        if (std::chrono::steady_clock::now() >= answerDue_) stop(0);
        return;
    }
    answered_ = true;
    char answer = 0;
    if (recv(socket_, &answer, 1, MSG_DONTWAIT) != 1 || answer != '1') {
        stop(EXIT_WAIT_MS);
    }
}

bool AudioSpeaker::audible() const {
    takeAnswer(msUntil(answerDue_));
    return socket_ >= 0;
}

// A player that has died or cannot keep up leaves the speaker silent; with
// MSG_NOSIGNAL a dead one costs the game no SIGPIPE. Pitches sent before the
// answer wait in the socket for the player.
void AudioSpeaker::send(int32_t hz) {
    takeAnswer(0);
    if (socket_ < 0) return;
    sent_ = true;
    for (;;) {
        if (::send(socket_, &hz, sizeof hz, MSG_NOSIGNAL | MSG_DONTWAIT) == sizeof hz) return;
        if (errno == EINTR) continue;
        if (errno != EAGAIN || !waitFor(socket_, POLLOUT, SEND_WAIT_MS)) break;
    }
    stop(0);
}

// The end of its input tells the player to close its device and end.
void AudioSpeaker::stop(int graceMs) const {
    if (socket_ >= 0) close(socket_);
    socket_ = -1;
    if (player_ > 0) reap(player_, graceMs);
    player_ = -1;
}

}  // namespace bm::platform
