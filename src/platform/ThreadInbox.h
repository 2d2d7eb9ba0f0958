#pragma once

#include <QObject>

#include <functional>
#include <memory>
#include <mutex>

// The one hand-off from background work to the thread of an owner object (the model's,
// which is the main thread). Nothing else posts to the main thread by hand.
//
// Background tasks hold the inbox by shared pointer; the owner closes it in its destructor,
// after which nothing posted runs. So a task may outlive the object it reports to.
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

private:
    std::mutex m_mutex;
    QObject* m_owner;
};

using ThreadInboxPtr = std::shared_ptr<ThreadInbox>;
