// SPDX-License-Identifier: GPL-3.0-or-later
#include "support/JsonPaths.h"

#include <QJsonArray>
#include <QJsonValue>

namespace testsupport {

// Turns one member of a JSON report into exact path bytes. Each entry comes from the matching
// element of the "Base64" sibling when that element is a string, and from the UTF-8 of the plain
// string otherwise.
QByteArrayList exactPaths(const QJsonObject& object, const QString& member)
{
    const QJsonValue value = object.value(member);
    const QJsonValue base64 = object.value(member + QStringLiteral("Base64"));
    // A single value is treated as a one-element list, so "a" and ["a"] give the same result.
    const QJsonArray strings = value.isArray() ? value.toArray() : QJsonArray{value};
    const QJsonArray exact = base64.isArray() ? base64.toArray() : QJsonArray{base64};
    // The output is a single marker entry, so that a comparison with the expected paths fails
    // visibly.
    if (!base64.isUndefined() && exact.size() != strings.size())
        return {"<" + member.toUtf8() + "Base64 does not match " + member.toUtf8() + ">"};
    QByteArrayList out;
    for (qsizetype i = 0; i < strings.size(); ++i)
        out << (exact.at(i).isString() ? QByteArray::fromBase64(exact.at(i).toString().toLatin1())
                                       : strings.at(i).toString().toUtf8());
    return out;
}

} // namespace testsupport
