#include "platform/ThreadInbox.h"

#include <QMetaObject>
#include <QThread>

#include <future>

void ThreadInbox::close()
{
    std::lock_guard lock(m_mutex);
    m_owner = nullptr;
}

bool ThreadInbox::post(std::function<void()> fn)
{
    std::lock_guard lock(m_mutex);
    if (!m_owner)
        return false;
    // The owner is alive while the lock is held; Qt drops events still queued when it dies.
    return QMetaObject::invokeMethod(m_owner, std::move(fn), Qt::QueuedConnection);
}

namespace {
// Completes the waiter when the posted call ran, or when it was dropped unrun.
struct Completion {
    std::promise<bool> promise;
    bool ran = false;
    ~Completion()
    {
        if (!ran)
            promise.set_value(false);
    }
};
} // namespace

bool ThreadInbox::postAndWait(std::function<void()> fn)
{
    {
        std::lock_guard lock(m_mutex);
        if (!m_owner)
            return false;
        if (QThread::currentThread() == m_owner->thread()) {
            fn();
            return true;
        }
    }
    auto completion = std::make_shared<Completion>();
    std::future<bool> result = completion->promise.get_future();
    const bool posted = post([fn = std::move(fn), completion]() {
        fn();
        completion->ran = true;
        completion->promise.set_value(true);
    });
    if (!posted)
        return false;
    completion.reset();
    return result.get();
}
