#include "platform/BackgroundTask.h"

#include <chrono>
#include <condition_variable>
#include <mutex>
#include <sys/resource.h>
#include <sys/syscall.h>
#include <thread>
#include <unistd.h>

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
void lowerCurrentThreadPriority(TaskPriority priority)
{
    // Linux applies nice values per thread.
    const int niceness = priority == TaskPriority::Utility ? 10 : 2;
    ::setpriority(PRIO_PROCESS, pid_t(::syscall(SYS_gettid)), niceness);
}
} // namespace

TaskHandle startBackgroundTask(TaskPriority priority, std::function<void(std::stop_token)> work)
{
    TaskHandle handle;
    handle.m_state = std::make_shared<TaskHandle::State>();
    std::thread([state = handle.m_state, priority, work = std::move(work)] {
        lowerCurrentThreadPriority(priority);
        work(state->stop.get_token());
        {
            std::lock_guard lock(state->mutex);
            state->finished = true;
        }
        state->finishedChanged.notify_all();
    }).detach();
    return handle;
}
