// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QAbstractListModel>
#include <QColor>
#include <QRectF>
#include <QtQmlIntegration>

// One text drawn over a treemap cell.
struct TreemapLabel {
    QRectF rect;
    QString text;
    bool onColour = false; // over a file's colour rather than a folder's label strip
    QColor ink;

    friend bool operator==(const TreemapLabel&, const TreemapLabel&) = default;
};

// The labels of a treemap as rows for a Repeater. A new set changes the rows in place and
// adds or removes only the difference at the end, so opening a folder reuses the text items
// already made instead of making them all again. Main thread only.
class TreemapLabels : public QAbstractListModel {
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("Made by the treemap")

public:
    enum Role { RectRole = Qt::UserRole + 1, TextRole, OnColourRole, InkRole };

    explicit TreemapLabels(QObject* parent = nullptr);

    void setLabels(QList<TreemapLabel> labels);
    const QList<TreemapLabel>& labels() const { return m_labels; }

    int rowCount(const QModelIndex& parent = QModelIndex()) const override;
    QVariant data(const QModelIndex& index, int role) const override;
    QHash<int, QByteArray> roleNames() const override;

private:
    QList<TreemapLabel> m_labels;
};
