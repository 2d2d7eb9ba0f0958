// SPDX-License-Identifier: GPL-3.0-or-later
#include "platform/ThreadInbox.h"

#include <QElapsedTimer>
#include <QTest>
#include <QThread>
#include <QTimer>

#include <thread>

class ThreadInboxTest : public QObject {
    Q_OBJECT

private Q_SLOTS:
    // Work that piled up runs in order, in turns: a timer due meanwhile fires between them
    // rather than after all of them.
    void pendingWorkRunsInOrderInTurns()
    {
        QObject owner;
        const auto inbox = std::make_shared<ThreadInbox>(&owner);
        constexpr int kItems = 40; // 2 ms each: 80 ms of work, ten turns
        QList<int> ran;
        std::thread producer([&] {
            for (int i = 0; i < kItems; ++i)
                inbox->post([&ran, i] {
                    QThread::msleep(2);
                    ran.append(i);
                });
        });
        producer.join();
        int ranWhenTimerFired = -1;
        QTimer::singleShot(0, &owner, [&] { ranWhenTimerFired = int(ran.size()); });
        QElapsedTimer waited;
        waited.start();
        while (ran.size() < kItems && waited.elapsed() < 10000)
            QCoreApplication::processEvents(QEventLoop::AllEvents, 50);
        QCOMPARE(ran.size(), kItems);
        for (int i = 0; i < kItems; ++i)
            QCOMPARE(ran[i], i);
        QVERIFY2(ranWhenTimerFired >= 0 && ranWhenTimerFired < kItems,
                 qPrintable(QStringLiteral("the timer fired after %1 of %2").arg(ranWhenTimerFired).arg(kItems)));
    }

    // Closed, nothing still waiting runs, and a waiter on the background thread is released.
    void closingDropsWhatWaits()
    {
        QObject owner;
        const auto inbox = std::make_shared<ThreadInbox>(&owner);
        bool ran = false;
        QVERIFY(inbox->post([&ran] { ran = true; }));
        bool waited = true;
        std::thread waiter([&] { waited = inbox->postAndWait([&ran] { ran = true; }); });
        QThread::msleep(50); // the waiter has posted; nothing ran, since no events were processed
        inbox->close();
        waiter.join();
        QCoreApplication::processEvents();
        QVERIFY(!ran);
        QVERIFY(!waited);
        QVERIFY(!inbox->post([] {}));
    }
};

QTEST_GUILESS_MAIN(ThreadInboxTest)
#include "ThreadInboxTest.moc"
