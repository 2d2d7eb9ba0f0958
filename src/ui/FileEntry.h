// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "model/FileItem.h"
#include "model/ItemRules.h"

#include <QCoreApplication>
#include <QObject>
#include <QString>
#include <QtQmlIntegration>

// One file as a row shows it: the item plus the texts and flags the row needs, computed when
// read. A plain value handed to QML through list models and back to row actions.
class FileEntry {
    Q_GADGET
    QML_VALUE_TYPE(fileEntry)
    Q_DECLARE_TR_FUNCTIONS(FileEntry)
    Q_PROPERTY(bool valid READ isValid CONSTANT)
    Q_PROPERTY(QString fileId READ fileId CONSTANT)
    Q_PROPERTY(QString name READ name CONSTANT)
    Q_PROPERTY(QString folder READ folder CONSTANT)
    Q_PROPERTY(QString sizeText READ sizeText CONSTANT)
    Q_PROPERTY(QString modifiedText READ modifiedText CONSTANT)
    Q_PROPERTY(QString spokenName READ spokenName CONSTANT)
    Q_PROPERTY(double bytes READ bytesValue CONSTANT)
    Q_PROPERTY(bool restricted READ restricted CONSTANT)
    Q_PROPERTY(QString restriction READ restriction CONSTANT)
    Q_PROPERTY(QString reason READ reason CONSTANT)
    Q_PROPERTY(QString automaticBadge READ automaticBadge CONSTANT)
    Q_PROPERTY(QString trashIcon READ trashIcon CONSTANT)
    Q_PROPERTY(QString trashHelp READ trashHelp CONSTANT)
    Q_PROPERTY(QString confirmTitle READ confirmTitle CONSTANT)
    Q_PROPERTY(QString confirmMessage READ confirmMessage CONSTANT)

public:
    FileEntry() = default;
    // `duplicateCopy`: the item is a verified duplicate copy (not the keeper).
    FileEntry(FileItem item, const HomePaths& home, const ScanCutoffs& cutoffs, bool duplicateCopy);

    static QString duplicateReason();
    static QString freesNoSpaceReason();

    // A duplicate copy whose file has another name: moving it frees nothing, as its reason says.
    void markFreesNoSpace() { m_freesNoSpace = true; }

    const FileItem& item() const { return m_item; }
    bool isValid() const { return !m_item.isNull(); }
    QString fileId() const;
    QString name() const;   // last path component
    QString folder() const; // the containing folder's path
    QString sizeText() const;
    // The day it was last modified, in the user's short date format, local time; "—" when unknown.
    QString modifiedText() const;
    // What a screen reader says for the row: "report.pdf, 2.1 MB, in Documents".
    QString spokenName() const;
    double bytesValue() const { return isValid() ? double(m_item.bytes()) : 0.0; }
    bool restricted() const { return m_restriction != Restriction::None; }
    QString restriction() const; // empty when the item may be moved
    // Why the item is safe to delete: its own reason, else the duplicate-copy reason; else empty.
    // A copy that frees no space says so instead.
    QString reason() const;
    QString automaticBadge() const; // "SAFE" when the item is marked safe
    QString trashIcon() const;      // symbol of the move-to-Trash button
    QString trashHelp() const;
    QString confirmTitle() const;
    QString confirmMessage() const;

    friend bool operator==(const FileEntry& a, const FileEntry& b)
    {
        return a.m_item == b.m_item && a.m_restriction == b.m_restriction && a.m_safeReason == b.m_safeReason &&
               a.m_duplicateCopy == b.m_duplicateCopy && a.m_freesNoSpace == b.m_freesNoSpace;
    }
    friend bool operator!=(const FileEntry& a, const FileEntry& b) { return !(a == b); }

private:
    FileItem m_item;
    Restriction m_restriction = Restriction::None;
    SafeReason m_safeReason = SafeReason::None;
    bool m_duplicateCopy = false;
    bool m_freesNoSpace = false;
};

Q_DECLARE_METATYPE(FileEntry)
