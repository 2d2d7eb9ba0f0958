// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "FileEntry.h"
#include "OverviewState.h"
#include "ReceiptSummary.h"

#include <QColor>
#include <QObject>
#include <QPointer>
#include <QUrl>
#include <QtQmlIntegration>

class QJSEngine;
class QQmlEngine;
#include "platform/Workspace.h"
#include "state/ScanModel.h"

// What the main window's shell reads and calls (QML singleton "Shell"): the shared model,
// the sidebar table, the texts and enabled states of the progress row, the selection bar and
// its confirmation, the row actions, and the formatters every screen uses.
// One per window engine; main thread only.
class ShellState : public QObject {
    Q_OBJECT
    QML_NAMED_ELEMENT(Shell)
    QML_SINGLETON
    Q_PROPERTY(ScanModel* scan READ scan CONSTANT)
    Q_PROPERTY(OverviewState* overview READ overview CONSTANT)
    Q_PROPERTY(QStringList sections READ sections CONSTANT)
    // Progress row
    Q_PROPERTY(bool showsProgress READ showsProgress NOTIFY progressChanged)
    Q_PROPERTY(bool progressDeterminate READ progressDeterminate NOTIFY progressChanged)
    Q_PROPERTY(double progressFraction READ progressFraction NOTIFY progressChanged)
    Q_PROPERTY(QString progressText READ progressText NOTIFY progressChanged)
    Q_PROPERTY(bool showsStop READ showsStop NOTIFY progressChanged)
    // Selection bar and its confirmation
    Q_PROPERTY(bool showsSelectionBar READ showsSelectionBar NOTIFY selectionChanged)
    Q_PROPERTY(QString selectionCountText READ selectionCountText NOTIFY selectionChanged)
    Q_PROPERTY(QString selectionBytesText READ selectionBytesText NOTIFY selectionChanged)
    Q_PROPERTY(QString unsafeWarning READ unsafeWarning NOTIFY selectionChanged)
    Q_PROPERTY(bool canClearSelection READ canClearSelection NOTIFY selectionChanged)
    Q_PROPERTY(bool canCleanUp READ canCleanUp NOTIFY selectionChanged)
    Q_PROPERTY(QString cleanUpRefusal READ cleanUpRefusal NOTIFY selectionChanged)
    Q_PROPERTY(QString batchTitle READ batchTitle NOTIFY selectionChanged)
    Q_PROPERTY(QString batchMessage READ batchMessage NOTIFY selectionChanged)
    Q_PROPERTY(QString batchConfirmText READ batchConfirmText NOTIFY selectionChanged)
    // Rows
    Q_PROPERTY(bool rowActionsEnabled READ rowActionsEnabled NOTIFY progressChanged)
    Q_PROPERTY(bool canPutBack READ canPutBack NOTIFY progressChanged)
    // Receipt sheet
    Q_PROPERTY(ReceiptSummary receipt READ receipt NOTIFY receiptChanged)

public:
    ShellState(ScanModel* scan, Workspace* workspace, QObject* parent = nullptr);

    // The QML singleton: the shell registered for the engine (see attach()).
    static ShellState* create(QQmlEngine* engine, QJSEngine* scriptEngine);
    // Makes this shell the "Shell" singleton of `engine`. Call before loading any QML.
    void attach(QQmlEngine* engine);
    static ShellState* forEngine(QQmlEngine* engine);
    // The model of the engine that created `qmlObject` (the screens' shared model).
    static ScanModel* environmentModel(QObject* qmlObject);

    ScanModel* scan() const { return m_scan; }
    OverviewState* overview() const { return m_overview; }
    QStringList sections() const;

    bool showsProgress() const;
    bool progressDeterminate() const;
    double progressFraction() const; // 0 to 1, of a determinate progress
    QString progressText() const;
    bool showsStop() const;

    bool showsSelectionBar() const { return m_selectedCount > 0; }
    QString selectionCountText() const;
    QString selectionBytesText() const;
    QString unsafeWarning() const;
    bool canClearSelection() const;
    bool canCleanUp() const;
    // Why "Clean This Up" is disabled; empty while it is enabled.
    QString cleanUpRefusal() const;
    QString batchTitle() const;
    QString batchMessage() const;
    QString batchConfirmText() const;

    bool rowActionsEnabled() const;
    // The receipt's "Put Back" may start now.
    bool canPutBack() const;
    ReceiptSummary receipt() const;

    // Sidebar table
    Q_INVOKABLE QString sectionIcon(const QString& section) const;
    // The section's title as shown (translated); `section` stays the untranslated key.
    Q_INVOKABLE QString sectionTitle(const QString& section) const;
    Q_INVOKABLE QUrl sectionScreen(const QString& section) const;

    // Formatting shared by every screen
    Q_INVOKABLE QString bytes(double byteCount) const;
    Q_INVOKABLE QString count(double value) const;
    Q_INVOKABLE QUrl symbol(const QString& name, const QColor& color) const;
    Q_INVOKABLE QUrl gradientSymbol(const QString& name) const;

    // Shell actions
    Q_INVOKABLE void chooseFolder();
    // Scans the scanned folder again (F5); nothing before the first scan.
    Q_INVOKABLE void scanAgain();
    Q_INVOKABLE void scanDownloads();
    Q_INVOKABLE void scanHome();
    Q_INVOKABLE void scanRoot();
    Q_INVOKABLE void cancelWork();
    Q_INVOKABLE void clearSelection();
    Q_INVOKABLE void trashSelected();
    Q_INVOKABLE void dismissError();
    Q_INVOKABLE void dismissReceipt();
    Q_INVOKABLE void putBack();
    Q_INVOKABLE void openTrash();
    Q_INVOKABLE void openSettings();
    Q_INVOKABLE void openHomePage();

    // Row actions
    Q_INVOKABLE void toggleSelection(const FileEntry& entry);
    // The row's move-to-Trash button: true when the confirmation should open; for a
    // restricted item the restriction is shown in the error alert instead.
    Q_INVOKABLE bool requestTrash(const FileEntry& entry);
    Q_INVOKABLE void trash(const FileEntry& entry);
    Q_INVOKABLE void open(const FileEntry& entry);
    Q_INVOKABLE void reveal(const FileEntry& entry);
    // The file's path on the clipboard (see pathMimeData()).
    Q_INVOKABLE void copyPath(const FileEntry& entry);

    // The home trash's files folder (what "Open Trash" shows when the desktop has no Trash view).
    QByteArray homeTrashFiles() const;
    // The desktop the screens' own reveal buttons ask (null once it is gone).
    Workspace* workspace() const { return m_workspace; }

Q_SIGNALS:
    void progressChanged();
    void selectionChanged();
    void receiptChanged();
    void settingsRequested();

private:
    void refreshSelection();
    void reportUnhandled(Workspace::Request request, const QByteArray& path, Workspace::Failure failure);

    QPointer<ScanModel> m_scan;
    QPointer<Workspace> m_workspace;
    OverviewState* m_overview;
    qsizetype m_selectedCount = 0;
    qint64 m_selectedBytes = 0;
    int m_unsafeCount = 0;
    quint64 m_selectionSerial = 0; // sums of an older selection are dropped
};
