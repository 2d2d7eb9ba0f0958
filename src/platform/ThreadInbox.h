// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QObject>

#include <deque>
#include <functional>
#include <memory>
#include <mutex>

// The one hand-off from background work to the thread of an owner object (the model's,
// which is the main thread). Nothing else posts to the main thread by hand.
//
// Background tasks hold the inbox by shared pointer; the owner closes it in its destructor,
// after which nothing posted runs. So a task may outlive the object it reports to.
//
// What is posted runs in order, in turns of at most kTurn of the owner's thread: when a turn
// is over and more is waiting, the rest runs after the event loop has had its say (timers,
// input, a frame), so work that piles up while the owner's thread was busy (a scan's batches
// of millions of files) never holds it for longer than a frame.
class ThreadInbox {
public:
    explicit ThreadInbox(QObject* owner) : m_owner(owner) {}
    ThreadInbox(const ThreadInbox&) = delete;
    ThreadInbox& operator=(const ThreadInbox&) = delete;

    // Owner's thread: nothing posted afterwards, or still queued, will run.
    void close();

    // Any thread: queues `fn` to run on the owner's thread. False when closed.
    bool post(std::function<void()> fn);

    // Background thread: runs `fn` on the owner's thread and returns after it ran (true), or
    // when it can no longer run (false). Runs directly when called on the owner's thread.
    bool postAndWait(std::function<void()> fn);

    static constexpr int kTurnMs = 8;

private:
    void runTurn(); // owner's thread

    std::mutex m_mutex;
    QObject* m_owner;
    std::deque<std::function<void()>> m_waiting; // posted, not yet run
    bool m_turnAsked = false;                    // a turn is asked for the owner's thread
};

using ThreadInboxPtr = std::shared_ptr<ThreadInbox>;
