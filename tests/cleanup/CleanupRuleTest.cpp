// SPDX-License-Identifier: GPL-3.0-or-later
#include "cleanup/CleanupRunner.h"

#include <QTest>

namespace {

using Cause = CleanupRefusal::Cause;
// The expected value for the rows where cleanupRefusal gives no refusal, so those rows read as
// "may start" rather than as a bare nullopt.
constexpr std::optional<Cause> kMayStart = std::nullopt;

// Turns a row's activity text into a CleanupActivity; an empty or unknown name leaves every
// default in place, which the rows use as idle.
CleanupActivity activityNamed(const QString& name)
{
    CleanupActivity now;
    if (name == QStringLiteral("scanning"))
        now.scanning = true;
    else if (name == QStringLiteral("verifying"))
        now.verifyingDuplicates = true;
    else if (name == QStringLiteral("measuring"))
        now.measuringDeveloperStorage = true;
    else if (name == QStringLiteral("cleaning"))
        now.running = CleanupKind::Files;
    else if (name == QStringLiteral("putting back"))
        now.running = CleanupKind::PutBack;
    else if (name == QStringLiteral("asking the simulator tool"))
        now.running = CleanupKind::Simulators;
    else if (name == QStringLiteral("scanning and cleaning")) {
        // Scanning and running a cleanup at once: every row for this name expects CleanupRunning,
        // even for simulators, which a scan alone lets start, so the running cleanup's cause is
        // the one reported.
        now.scanning = true;
        now.running = CleanupKind::DeveloperFolders;
    }
    return now;
}

} // namespace

// Both types go into QTest data columns, which need them declared as metatypes for QFETCH.
Q_DECLARE_METATYPE(CleanupKind)
Q_DECLARE_METATYPE(std::optional<Cause>)

class CleanupRuleTest : public QObject {
    Q_OBJECT

private Q_SLOTS:
    void whenACleanupMayStart_data()
    {
        QTest::addColumn<QString>("activity");
        QTest::addColumn<CleanupKind>("kind");
        QTest::addColumn<int>("items");
        QTest::addColumn<std::optional<Cause>>("refusal");
        QTest::addColumn<QString>("text"); // checked when not empty

        // The text defaults to empty, so only the rows that give one compare it; the others only
        // require that some text is present.
        const auto row = [](const char* name, const char* activity, CleanupKind kind, int items,
                            std::optional<Cause> refusal, const char* text = "") {
            QTest::newRow(name) << QString::fromUtf8(activity) << kind << items << refusal << QString::fromUtf8(text);
        };
        using K = CleanupKind;
        row("idle: files", "", K::Files, 3, kMayStart);
        row("idle: a folder", "", K::Folder, 1, kMayStart);
        row("idle: developer folders", "", K::DeveloperFolders, 2, kMayStart);
        row("idle: put back", "", K::PutBack, 1, kMayStart);
        row("idle: simulators", "", K::Simulators, 1, kMayStart);

        // Zero items with nothing running is refused as NothingToMove, and the text depends on the
        // kind asked for: files and developer folders say different things.
        row("nothing selected", "", K::Files, 0, Cause::NothingToMove, "Select at least one removable item first.");
        row("no developer folder", "", K::DeveloperFolders, 0, Cause::NothingToMove,
            "There is no supported developer storage to clean up.");
        row("nothing to put back", "", K::PutBack, 0, Cause::NothingToMove);

        row("scanning: files", "scanning", K::Files, 3, Cause::Scanning, "Wait until the scan has finished.");
        row("scanning: a folder", "scanning", K::Folder, 1, Cause::Scanning);
        row("scanning: developer folders", "scanning", K::DeveloperFolders, 1, Cause::Scanning);
        row("scanning: put back", "scanning", K::PutBack, 1, Cause::Scanning);
        // Of the five kinds, only simulators may start during a scan, and during verification
        // below too.
        row("scanning: simulators", "scanning", K::Simulators, 1, kMayStart);
        // What runs comes before what was asked for: nothing selected while scanning says "wait".
        row("scanning: nothing selected", "scanning", K::Files, 0, Cause::Scanning);

        row("verifying: files", "verifying", K::Files, 3, Cause::VerifyingDuplicates,
            "Wait until duplicate verification has finished.");
        row("verifying: a folder", "verifying", K::Folder, 1, Cause::VerifyingDuplicates);
        row("verifying: developer folders", "verifying", K::DeveloperFolders, 1, Cause::VerifyingDuplicates);
        row("verifying: put back", "verifying", K::PutBack, 1, Cause::VerifyingDuplicates);
        row("verifying: simulators", "verifying", K::Simulators, 1, kMayStart);

        // Measuring reads the files but does not publish them: only its own folders wait.
        row("measuring: files", "measuring", K::Files, 3, kMayStart);
        // A folder, files and Put Back all start while developer storage is measured; only
        // developer folders are refused.
        row("measuring: a folder", "measuring", K::Folder, 1, kMayStart);
        row("measuring: developer folders", "measuring", K::DeveloperFolders, 1, Cause::MeasuringDeveloperStorage,
            "Wait until developer storage has been measured.");
        row("measuring: put back", "measuring", K::PutBack, 1, kMayStart);

        // One cleanup at a time, of whatever kind.
        for (const char* running : {"cleaning", "putting back", "asking the simulator tool", "scanning and cleaning"}) {
            // Four running activities times five kinds make twenty rows, named with the kind's
            // integer value; their text is empty, so each only has to carry some text.
            for (K kind : {K::Files, K::Folder, K::DeveloperFolders, K::PutBack, K::Simulators})
                QTest::addRow("%s: kind %d", running, int(kind))
                    << QString::fromUtf8(running) << kind << 1 << std::optional<Cause>(Cause::CleanupRunning)
                    << QString();
        }
        // Both rows ask for files, yet their texts differ: the text follows the cleanup that is
        // running, not the one asked for.
        row("cleaning says so", "cleaning", K::Files, 1, Cause::CleanupRunning,
            "Wait until the running cleanup has finished.");
        row("putting back says so", "putting back", K::Files, 1, Cause::CleanupRunning,
            "Wait until Put Back has finished.");
    }

    void whenACleanupMayStart()
    {
        QFETCH(QString, activity);
        QFETCH(CleanupKind, kind);
        QFETCH(int, items);
        QFETCH(std::optional<Cause>, refusal);
        QFETCH(QString, text);
        const std::optional<CleanupRefusal> answer = cleanupRefusal(activityNamed(activity), kind, items);
        // Presence is compared first, so a row expecting a refusal fails here before refusal is
        // dereferenced below.
        QCOMPARE(answer.has_value(), refusal.has_value());
        if (!answer)
            return;
        QCOMPARE(answer->cause, *refusal);
        // Every refusal carries a text, even in the rows that leave the exact wording unchecked.
        QVERIFY(!answer->text.isEmpty());
        if (!text.isEmpty())
            QCOMPARE(answer->text, text);
    }
};

// The rules need no window system, so the test runs without a QGuiApplication.
QTEST_GUILESS_MAIN(CleanupRuleTest)
#include "CleanupRuleTest.moc"
