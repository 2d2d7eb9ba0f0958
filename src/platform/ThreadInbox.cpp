// SPDX-License-Identifier: GPL-3.0-or-later
#include "platform/ThreadInbox.h"

#include <QElapsedTimer>
#include <QMetaObject>
#include <QThread>
#include <QTimer>

#include <future>

void ThreadInbox::close()
{
    std::deque<std::function<void()>> dropped;
    std::lock_guard lock(m_mutex);
    m_owner = nullptr;
    dropped.swap(m_waiting); // freed after the lock, on the owner's thread
}

bool ThreadInbox::post(std::function<void()> fn)
{
    std::lock_guard lock(m_mutex);
    if (!m_owner)
        return false;
    m_waiting.push_back(std::move(fn));
    if (m_turnAsked)
        return true;
    // The owner is alive while the lock is held; Qt drops events still queued when it dies,
    // and the owner (which holds this inbox) lives until then.
    m_turnAsked = QMetaObject::invokeMethod(
        m_owner, [this] { runTurn(); }, Qt::QueuedConnection);
    return m_turnAsked;
}

void ThreadInbox::runTurn()
{
    QElapsedTimer turn;
    turn.start();
    for (;;) {
        std::function<void()> fn;
        {
            std::lock_guard lock(m_mutex);
            if (!m_owner || m_waiting.empty()) {
                m_turnAsked = false;
                return;
            }
            if (turn.elapsed() >= kTurnMs) {
                // A timer, not a posted event: the event loop drains posted events in one go.
                QTimer::singleShot(0, m_owner, [this] { runTurn(); });
                return;
            }
            fn = std::move(m_waiting.front());
            m_waiting.pop_front();
        }
        fn();
    }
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
