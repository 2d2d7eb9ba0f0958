// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QList>
#include <QMetaMethod>
#include <QObject>

#include <functional>
#include <utility>

// The one way the state objects change what they publish. A step opens a Change, assigns every
// field it changes through it, and the change signals go out when the outermost Change of the
// step ends: each once, in the order its field was first assigned. Whoever receives any of them
// reads the new value of every field of every state object, never a mix of new and old. A
// published field has no setter without a Change, so no step can assign and forget to announce.
// Main thread only.
class Publisher {
public:
    class Change {
    public:
        explicit Change(Publisher& publisher) : m_publisher(publisher), m_outermost(!publisher.m_open)
        {
            publisher.m_open = true;
        }
        ~Change() { m_publisher.close(m_outermost); }
        Change(const Change&) = delete;
        Change& operator=(const Change&) = delete;

        // `signal` of `sender` goes out when the step ends.
        template <typename Sender>
        void announce(Sender* sender, void (Sender::*signal)())
        {
            const int index = QMetaMethod::fromSignal(signal).methodIndex();
            m_publisher.add(sender, index, [sender, signal] { Q_EMIT(sender->*signal)(); });
        }

    private:
        Publisher& m_publisher;
        bool m_outermost;
    };

    Publisher() = default;
    Publisher(const Publisher&) = delete;
    Publisher& operator=(const Publisher&) = delete;

private:
    struct Pending {
        const QObject* sender;
        int signalIndex;
        std::function<void()> emit;
    };

    void add(const QObject* sender, int signalIndex, std::function<void()> emit);
    void close(bool outermost);

    bool m_open = false;
    QList<Pending> m_pending;
};

// A field that a state object publishes, with the change signal that announces it.
template <typename T>
class Published {
public:
    template <typename Sender>
    Published(Sender* sender, void (Sender::*signal)(), T initial = T())
        : m_value(std::move(initial)),
          m_announce([sender, signal](Publisher::Change& change) { change.announce(sender, signal); })
    {
    }

    const T& get() const { return m_value; }

    template <typename V>
    void set(Publisher::Change& change, V&& value)
    {
        m_value = std::forward<V>(value);
        m_announce(change);
    }

    // For a change in place (a list that grows by a batch); announced like an assignment.
    T& edit(Publisher::Change& change)
    {
        m_announce(change);
        return m_value;
    }

private:
    T m_value;
    std::function<void(Publisher::Change&)> m_announce;
};
