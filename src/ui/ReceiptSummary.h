// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "cleanup/CleanupRunner.h"

#include <QCoreApplication>
#include <QObject>
#include <QString>
#include <QtQmlIntegration>

#include <optional>

// The texts of the cleanup receipt sheet for one receipt (invalid: no receipt to show).
class ReceiptSummary {
    // A gadget value type whose properties are all CONSTANT, since every getter derives from the
    // receipt fixed at construction; showing another receipt means assigning a new summary, as the
    // sheet's "receipt" property is.
    Q_GADGET
    QML_VALUE_TYPE(receiptSummary)
    Q_DECLARE_TR_FUNCTIONS(ReceiptSummary)
    Q_PROPERTY(bool valid READ isValid CONSTANT)
    Q_PROPERTY(bool movedAny READ movedAny CONSTANT)
    Q_PROPERTY(QString icon READ icon CONSTANT)
    Q_PROPERTY(QString movedBytesText READ movedBytesText CONSTANT)
    Q_PROPERTY(QString movedCountText READ movedCountText CONSTANT)
    Q_PROPERTY(bool hasFailures READ hasFailures CONSTANT)
    Q_PROPERTY(QString failedText READ failedText CONSTANT)
    Q_PROPERTY(QString title READ title CONSTANT)
    Q_PROPERTY(QString footnote READ footnote CONSTANT)
    Q_PROPERTY(bool canPutBack READ canPutBack CONSTANT)
    Q_PROPERTY(QString putBackTitle READ putBackTitle CONSTANT)
    Q_PROPERTY(QString putBackMessage READ putBackMessage CONSTANT)

public:
    // Without a receipt isValid(), movedAny(), hasFailures() and canPutBack() are false, and
    // title() and footnote() fall back to the cleanup wording.
    ReceiptSummary() = default;
    explicit ReceiptSummary(std::optional<CleanupReceipt> receipt) : m_receipt(std::move(receipt)) {}

    bool isValid() const { return m_receipt.has_value(); }
    bool movedAny() const { return m_receipt && m_receipt->movedCount > 0; }
    QString icon() const;
    QString movedBytesText() const;
    QString movedCountText() const;
    bool hasFailures() const { return m_receipt && m_receipt->failedCount > 0; }
    QString failedText() const;
    QString title() const;
    QString footnote() const;
    // "Put Back": whether there is anything to put back, and the texts of its confirmation.
    bool canPutBack() const { return m_receipt && !m_receipt->inTrash.isEmpty(); }
    QString putBackTitle() const;
    QString putBackMessage() const;

    // Two summaries are equal when their optional receipts compare equal, and two with no receipt
    // are equal.
    friend bool operator==(const ReceiptSummary&, const ReceiptSummary&) = default;

private:
    // Every put-back text branches on this, and it is false without a receipt.
    bool isPutBack() const { return m_receipt && m_receipt->kind == CleanupReceipt::Kind::PutBack; }

    // The only state; every text is rebuilt from it on each read.
    std::optional<CleanupReceipt> m_receipt;
};

// Lets a summary travel in a QVariant, which is how it is set on the receipt sheet.
Q_DECLARE_METATYPE(ReceiptSummary)
