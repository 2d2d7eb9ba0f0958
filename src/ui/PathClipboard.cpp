// SPDX-License-Identifier: GPL-3.0-or-later
#include "PathClipboard.h"

#include <QClipboard>
#include <QFile>
#include <QGuiApplication>
#include <QMimeData>

QMimeData* pathMimeData(const QByteArray& path)
{
    auto* data = new QMimeData;
    data->setText(QFile::decodeName(path));
    // RFC 2483: one URI per line, each line ended by CR LF.
    data->setData(QStringLiteral("text/uri-list"), "file://" + path.toPercentEncoding("/") + "\r\n");
    return data;
}

void copyPathToClipboard(const QByteArray& path)
{
    QGuiApplication::clipboard()->setMimeData(pathMimeData(path));
}
