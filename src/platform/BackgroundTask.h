// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <functional>
#include <memory>
#include <stop_token>

// Priorities of background work. Both run off the main thread; utility work runs at a
// lower operating-system priority than user-initiated work.
enum class TaskPriority { Utility, UserInitiated };

// Handle of a detached background task: a stop source plus a way to wait for its end.
// Copies share the same task. A default-constructed handle refers to no task.
class TaskHandle {
public:
    TaskHandle() = default;

    bool isValid() const { return m_state != nullptr; }
    void cancel();
    bool isCancelled() const;
    std::stop_token stopToken() const;

    // Waits until the task's function has returned; false when `timeoutMs` passed first.
    bool wait(int timeoutMs = -1) const;
    bool isFinished() const;

    // A handle for work that is not a thread of its own (a consumer on the main thread):
    // it ends when markFinished() is called.
    static TaskHandle manual();
    void markFinished() const;

private:
    friend TaskHandle startBackgroundTask(TaskPriority, std::function<void(std::stop_token)>);
    struct State;
    std::shared_ptr<State> m_state;
};

// Runs `work` on a new detached thread. The task tests the token it is given for stop.
TaskHandle startBackgroundTask(TaskPriority priority, std::function<void(std::stop_token)> work);

// Dropping the last reference to a big value frees every record it holds, which can take
// longer than a frame: the value is dropped on a background task instead.
template <typename T>
void releaseInBackground(T value)
{
    startBackgroundTask(TaskPriority::Utility, [value = std::move(value)](std::stop_token) mutable { value = T(); });
}

// Waits until every task started with startBackgroundTask has ended, at most `timeoutMs`;
// true when none is left. For a process about to exit: its tasks were asked to stop and
// release what they hold before it goes. Any thread but a task's own.
bool waitForBackgroundTasks(int timeoutMs);
