// SPDX-License-Identifier: GPL-3.0-or-later
#include "platform/BackgroundTask.h"

#include <chrono>
#include <condition_variable>
#include <mutex>
#include <sys/resource.h>
#include <sys/syscall.h>
#include <thread>
#include <unistd.h>

// Shared by every copy of a handle and by the task's own thread. The mutex guards only `finished`,
// and the condition variable is signalled when `finished` becomes true.
struct TaskHandle::State {
    std::stop_source stop;
    std::mutex mutex;
    std::condition_variable finishedChanged;
    bool finished = false;
};

void TaskHandle::cancel()
{
    if (m_state)
        m_state->stop.request_stop();
}

bool TaskHandle::isCancelled() const
{
    return m_state && m_state->stop.stop_requested();
}

std::stop_token TaskHandle::stopToken() const
{
    return m_state ? m_state->stop.get_token() : std::stop_token();
}

// A handle with no task counts as ended. A negative timeout waits without limit. The predicate
// also covers a task that finished before the wait began, and spurious wake-ups.
bool TaskHandle::wait(int timeoutMs) const
{
    if (!m_state)
        return true;
    std::unique_lock lock(m_state->mutex);
    if (timeoutMs < 0) {
        m_state->finishedChanged.wait(lock, [this] { return m_state->finished; });
        return true;
    }
    return m_state->finishedChanged.wait_for(lock, std::chrono::milliseconds(timeoutMs),
                                             [this] { return m_state->finished; });
}

bool TaskHandle::isFinished() const
{
    if (!m_state)
        return true;
    std::lock_guard lock(m_state->mutex);
    return m_state->finished;
}

TaskHandle TaskHandle::manual()
{
    TaskHandle handle;
    handle.m_state = std::make_shared<State>();
    return handle;
}

// The flag is set under the lock and the notify comes after the lock is released, so any woken
// waiter sees `finished` as true.
void TaskHandle::markFinished() const
{
    if (!m_state)
        return;
    {
        std::lock_guard lock(m_state->mutex);
        m_state->finished = true;
    }
    m_state->finishedChanged.notify_all();
}

namespace {
// Background threads still running, so that a process can let them end before it exits.
struct LiveThreads {
    std::mutex mutex;
    std::condition_variable allEnded;
    int count = 0;
};

LiveThreads& liveThreads()
{
    static LiveThreads* threads = new LiveThreads; // never destroyed: threads may outlive statics
    return *threads;
}

void lowerCurrentThreadPriority(TaskPriority priority)
{
    // Linux applies nice values per thread.
    const int niceness = priority == TaskPriority::Utility ? 10 : 2;
    ::setpriority(PRIO_PROCESS, pid_t(::syscall(SYS_gettid)), niceness);
}
} // namespace

// The live count is raised here, before the thread exists, so a waitForBackgroundTasks() call made
// right after cannot see zero while this task has not begun. The lambda keeps its own shared_ptr
// to the state, so the caller may drop every handle.
TaskHandle startBackgroundTask(TaskPriority priority, std::function<void(std::stop_token)> work)
{
    TaskHandle handle;
    handle.m_state = std::make_shared<TaskHandle::State>();
    {
        std::lock_guard lock(liveThreads().mutex);
        ++liveThreads().count;
    }
    std::thread([state = handle.m_state, priority, work = std::move(work)]() mutable {
        lowerCurrentThreadPriority(priority);
        work(state->stop.get_token());
        work = nullptr; // what the work captured is released before the thread counts as ended
        {
            std::lock_guard lock(state->mutex);
            state->finished = true;
        }
        state->finishedChanged.notify_all();
        // The count drops last, after `finished` is set and the work is released. A count of zero
        // therefore means every task has done all of that.
        LiveThreads& threads = liveThreads();
        std::lock_guard lock(threads.mutex);
        if (--threads.count == 0)
            threads.allEnded.notify_all();
    }).detach();
    return handle;
}

bool waitForBackgroundTasks(int timeoutMs)
{
    LiveThreads& threads = liveThreads();
    std::unique_lock lock(threads.mutex);
    // Returns at once when the count is already zero. Returns false when the timeout passes with
    // tasks still alive.
    return threads.allEnded.wait_for(lock, std::chrono::milliseconds(timeoutMs), [&] { return threads.count == 0; });
}
