// SPDX-License-Identifier: GPL-3.0-or-later
#include "DemoTree.h"
#include "state/ScanModel.h"
#include "support/TestSupport.h"

#include <QTest>

#include <algorithm>

using namespace testsupport;

namespace {
// Collects the files' names as bytes and sorts them, so the checks below do not depend on the
// order in which the model lists its files.
QByteArrayList namesOf(const FileList& items)
{
    QByteArrayList names;
    for (const FileItem& item : items)
        names.append(item.name().toByteArray());
    std::sort(names.begin(), names.end());
    return names;
}
} // namespace

// The home the screenshots show is a Linux home: what the rules find there is what the
// pictures must show.
class DemoHomeTest : public QObject {
    Q_OBJECT

private Q_SLOTS:
    void aLinuxHomeFillsEveryRecommendation()
    {
        TestHome home;
        // Builds the demo tree under the test home and passes the home's own clock, so file ages
        // are measured against it rather than the real time.
        QVERIFY(writeDemoHome(home.path(), home.now()));
        ScanModel model(home.services());
        QVERIFY(scanAndWait(model, home.path()));

        // The old downloaded packages, not the recent one and not the AppImage.
        QCOMPARE(namesOf(model.safeFiles()),
                 (QByteArrayList{"code_1.86.2-1707854558_amd64.deb", "google-chrome-stable_current_x86_64.rpm"}));
        const QByteArrayList planLarge = namesOf(model.planLargeFiles());
        QVERIFY(planLarge.contains("Family Reunion.mkv"));
        QVERIFY(planLarge.contains("Screencast from 2025-02-03 14-20-11.webm"));
        QVERIFY(namesOf(model.quickWins()).contains("linux-6.7.4.tar.xz"));
        QVERIFY(!namesOf(model.quickWins()).contains("Krita-5.2.2-x86_64.AppImage"));

        // A snap's data is its application's to manage.
        const FileItem snapCache = *std::find_if(model.files().begin(), model.files().end(), [](const FileItem& f) {
            return f.name() == QByteArrayView("data_3");
        });
        QVERIFY(model.cleanupRestriction(snapCache).has_value());
        QVERIFY(!model.isPlanEligible(snapCache));

        // Looking up a category with a default of zero makes a missing category fail the same way
        // an empty one does, and the category's name is printed.
        const CategoryBytes& bytes = model.categoryBytes();
        for (Category category : {Category::Photos, Category::Videos, Category::Audio, Category::Archives,
                                  Category::Documents, Category::Applications})
            QVERIFY2(bytes.value(category, 0) > 0, qPrintable(categoryName(category)));

        // Developer storage is analysed separately from the scan and finishes later, so the test
        // polls for up to 60000 ms before failing.
        model.analyzeDeveloperStorage();
        QVERIFY(waitUntil([&] { return model.developerAnalyzed(); }, 60000));
        QSet<QString> kinds;
        // Kinds go into a set, so several targets of one kind count once; each expected kind only
        // has to appear.
        for (const DeveloperCleanupTarget& target : model.developerTargets())
            kinds.insert(rawValue(target.kind));
        for (const char* kind :
             {"pipCache", "cargoRegistry", "mavenRepository", "npmCache", "gradleCache", "nodeModules"})
            QVERIFY2(kinds.contains(QString::fromLatin1(kind)), kind);
    }
};

// The GUI-less main needs no window, since this test reads only the model.
QTEST_GUILESS_MAIN(DemoHomeTest)
#include "DemoHomeTest.moc"
