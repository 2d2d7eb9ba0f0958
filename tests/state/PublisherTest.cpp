// SPDX-License-Identifier: GPL-3.0-or-later
#include "state/ScanModel.h"
#include "state/StateContext.h"
#include "support/TestSupport.h"
#include "support/TrashHome.h"

#include <QTest>

using namespace testsupport;

// The one way published fields change: assigned through a change, announced when the
// outermost change of the step ends.
class PublisherTest : public QObject {
    Q_OBJECT

private Q_SLOTS:
    // Nothing is emitted while a Change is open. Status is set to "a" and then "b", and an error
    // is set through a nested Change. When the outer Change closes, exactly two signals go out:
    // status first, because it was assigned first, then error. Each handler already reads the
    // final pair, "b" and "e". A separate signal for "a", or one emitted when the inner Change
    // closed, would make `heard` longer.
    void signalsGoOutOnceWhenTheStepEnds()
    {
        TestHome home;
        StateContext context(home.services(), this);
        StatusLine& messages = context.messages;
        QStringList heard;
        // The handlers dereference messages.error() without checking it. This only works because
        // no signal goes out before the outer step ends, and by then the error holds "e".
        connect(&messages, &StatusLine::statusChanged, this, [&] {
            heard << QStringLiteral("status ") + messages.status() + QStringLiteral(" / ") + *messages.error();
        });
        connect(&messages, &StatusLine::errorChanged, this, [&] {
            heard << QStringLiteral("error ") + messages.status() + QStringLiteral(" / ") + *messages.error();
        });
        {
            // This is the outermost Change. Its destructor at the closing brace is the one point
            // where the queued signals are emitted.
            Publisher::Change step(context.publisher);
            messages.setStatus(step, QStringLiteral("a"));
            {
                // A step inside a step announces with the outer one.
                Publisher::Change inner(context.publisher);
                messages.setError(inner, QStringLiteral("e"));
            }
            messages.setStatus(step, QStringLiteral("b"));
            // Three assignments have been made, and none has been heard yet.
            QVERIFY(heard.isEmpty());
        }
        // Each once, in the order first assigned, every field read new.
        QCOMPARE(heard, (QStringList{"status b / e", "error b / e"}));
    }

    // A receiver opens its own Change while the outer step's signals are going out. Its setError
    // must still be announced. Exactly one errorChanged is expected, so it must be neither dropped
    // nor emitted twice.
    void whatAReceiverChangesIsAnnouncedToo()
    {
        TestHome home;
        StateContext context(home.services(), this);
        StatusLine& messages = context.messages;
        connect(&messages, &StatusLine::statusChanged, this, [&] {
            // This Change opens during the announcement of the outer step. The error it assigns
            // reads the status that was just announced, so the result is "heard x".
            Publisher::Change reaction(context.publisher);
            messages.setError(reaction, QStringLiteral("heard ") + messages.status());
        });
        int errors = 0;
        connect(&messages, &StatusLine::errorChanged, this, [&] { ++errors; });
        {
            Publisher::Change step(context.publisher);
            messages.setStatus(step, QStringLiteral("x"));
        }
        QCOMPARE(errors, 1);
        QCOMPARE(*messages.error(), QStringLiteral("heard x"));
    }

    // A finished move changes the results, the selection, the duplicate groups and the receipt
    // of four state objects: each of the model's signals finds all of them changed.
    void aFinishedMoveIsHeardWhenEverythingAgrees()
    {
        // The check below runs on seven of the model's signals. It only looks at states where no
        // cleanup is busy. It records "mixed" whenever the four facts disagree: the item is in the
        // results, the item is selected, there is no cleanup receipt, and duplicates are analyzed.
        TrashHome home(TrashHome::DataFolder::BesideHome);
        writeFile(home.file("Documents/a.txt"), 10);
        writeFile(home.file("Documents/b.txt"), 20);
        QVERIFY(home.scan(home.file("Documents")));
        ScanModel& model = home.model();
        const FileItem item = model.files().front();
        model.toggleSelection(item);
        // One duplicate group holding both files makes duplicatesAnalyzed true before the move.
        // The check then requires it to be false once the item has left the results.
        ScanModelTestAccess::setDuplicateGroups(model, {model.files()});

        QStringList mixed;
        const auto check = [&] {
            if (model.cleanupBusy())
                return;
            const bool inResults = model.files().contains(item);
            if (inResults != model.selectedIDs().contains(item.id()) ||
                inResults == model.cleanupReceipt().has_value() || inResults != model.duplicatesAnalyzed())
                mixed << QStringLiteral("mixed");
        };
        // If any one of these signals went out while only some of the state objects had changed,
        // the check would catch the mismatch.
        for (auto changed : {&ScanModel::filesChanged, &ScanModel::selectedIDsChanged,
                             &ScanModel::cleanupReceiptChanged, &ScanModel::duplicatesAnalyzedChanged,
                             &ScanModel::cleanupBusyChanged, &ScanModel::totalBytesChanged, &ScanModel::statusChanged})
            connect(&model, changed, this, check);

        model.trash(item);
        QVERIFY(waitUntil([&] { return !model.cleanupBusy(); }));
        QVERIFY(!model.files().contains(item));
        // The two files hold 10 and 20 bytes, so the remaining total is 20 or 10, depending on
        // which file is listed first.
        QCOMPARE(model.totalBytes(), 30 - item.bytes());
        QVERIFY(mixed.isEmpty());
    }
};

QTEST_MAIN(PublisherTest)
#include "PublisherTest.moc"
