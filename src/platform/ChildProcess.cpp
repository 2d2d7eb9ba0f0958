// SPDX-License-Identifier: GPL-3.0-or-later
#include "platform/ChildProcess.h"

#include "platform/Descriptor.h"
#include "platform/SystemError.h"

#include <QFile>

#include <cerrno>
#include <csignal>
#include <fcntl.h>
#include <poll.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>
#include <vector>

extern char** environ;

namespace {

constexpr int kPollIntervalMs = 100;

// Spawn attributes that give the child a clean signal state, whatever this thread blocked
// or the process ignores.
class SpawnSetup {
public:
    SpawnSetup(int outputFd, bool& ok)
    {
        ok = ::posix_spawn_file_actions_init(&m_actions) == 0 && ::posix_spawnattr_init(&m_attributes) == 0;
        if (!ok)
            return;
        sigset_t none;
        sigemptyset(&none);
        sigset_t defaults;
        sigemptyset(&defaults);
        sigaddset(&defaults, SIGPIPE);
        sigaddset(&defaults, SIGINT);
        sigaddset(&defaults, SIGTERM);
        ok = ::posix_spawn_file_actions_addopen(&m_actions, STDIN_FILENO, "/dev/null", O_RDONLY, 0) == 0 &&
             ::posix_spawn_file_actions_adddup2(&m_actions, outputFd, STDOUT_FILENO) == 0 &&
             ::posix_spawn_file_actions_adddup2(&m_actions, outputFd, STDERR_FILENO) == 0 &&
             ::posix_spawnattr_setsigmask(&m_attributes, &none) == 0 &&
             ::posix_spawnattr_setsigdefault(&m_attributes, &defaults) == 0 &&
             ::posix_spawnattr_setflags(&m_attributes, POSIX_SPAWN_SETSIGMASK | POSIX_SPAWN_SETSIGDEF) == 0;
    }
    ~SpawnSetup()
    {
        ::posix_spawn_file_actions_destroy(&m_actions);
        ::posix_spawnattr_destroy(&m_attributes);
    }
    SpawnSetup(const SpawnSetup&) = delete;
    SpawnSetup& operator=(const SpawnSetup&) = delete;

    const posix_spawn_file_actions_t* actions() const { return &m_actions; }
    const posix_spawnattr_t* attributes() const { return &m_attributes; }

private:
    posix_spawn_file_actions_t m_actions;
    posix_spawnattr_t m_attributes;
};

// Reads what is available now; false at end of file or on a read error.
bool readAvailable(int fd, QByteArray& output)
{
    char buffer[65536];
    for (;;) {
        const ssize_t n = ::read(fd, buffer, sizeof buffer);
        if (n > 0) {
            output.append(buffer, n);
            continue;
        }
        if (n < 0 && errno == EINTR)
            continue;
        if (n < 0 && (errno == EAGAIN || errno == EWOULDBLOCK))
            return true;
        return false;
    }
}

// Waits for the child; with `block` false, returns false while it still runs.
bool reap(pid_t pid, bool block, int& waitStatus)
{
    for (;;) {
        const pid_t done = ::waitpid(pid, &waitStatus, block ? 0 : WNOHANG);
        if (done == pid)
            return true;
        if (done == 0)
            return false;
        if (errno != EINTR)
            return true; // nothing left to wait for
    }
}

// Drains the pipe while the child runs. A descendant that keeps the pipe open after the
// child exited (a daemon it started) does not keep us waiting: once the child is gone,
// what is buffered is read and the rest is left. Returns the wait status, -1 when unknown.
int collectOutput(pid_t pid, int fd, QByteArray& output)
{
    int waitStatus = -1;
    for (;;) {
        pollfd entry{fd, POLLIN, 0};
        const int ready = ::poll(&entry, 1, kPollIntervalMs);
        if (ready < 0 && errno != EINTR)
            break;
        if (ready > 0 && !readAvailable(fd, output))
            break;
        if (ready == 0 && reap(pid, false, waitStatus)) {
            readAvailable(fd, output);
            return waitStatus;
        }
    }
    reap(pid, true, waitStatus);
    return waitStatus;
}

} // namespace

ChildProcessResult runChildProcess(const QByteArray& executable, const QByteArrayList& arguments)
{
    ChildProcessResult result;
    int pipeFds[2];
    if (::pipe2(pipeFds, O_CLOEXEC) != 0) {
        result.launchError = systemErrorText(errno);
        return result;
    }
    Descriptor readEnd(pipeFds[0]);
    Descriptor writeEnd(pipeFds[1]);

    bool ready = false;
    SpawnSetup setup(writeEnd.get(), ready);
    if (!ready) {
        result.launchError = QStringLiteral("Could not prepare to launch %1.").arg(QFile::decodeName(executable));
        return result;
    }

    std::vector<char*> argv;
    QByteArray program = executable;
    QByteArrayList args = arguments;
    argv.push_back(program.data());
    for (QByteArray& argument : args)
        argv.push_back(argument.data());
    argv.push_back(nullptr);

    pid_t pid = 0;
    const int spawnError =
        ::posix_spawn(&pid, program.constData(), setup.actions(), setup.attributes(), argv.data(), environ);
    writeEnd.reset(); // the child holds its own copy; end of file comes when it closes it
    if (spawnError != 0) {
        result.launchError =
            QStringLiteral("Could not launch %1: %2").arg(QFile::decodeName(executable), systemErrorText(spawnError));
        return result;
    }

    ::fcntl(readEnd.get(), F_SETFL, ::fcntl(readEnd.get(), F_GETFL) | O_NONBLOCK);
    const int waitStatus = collectOutput(pid, readEnd.get(), result.output);
    if (WIFEXITED(waitStatus)) {
        result.exitedNormally = true;
        result.exitStatus = WEXITSTATUS(waitStatus);
    } else if (WIFSIGNALED(waitStatus)) {
        result.exitStatus = WTERMSIG(waitStatus);
    }
    return result;
}
