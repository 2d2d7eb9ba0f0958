// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QByteArray>
#include <QByteArrayList>
#include <QByteArrayView>
#include <QJsonValue>
#include <QString>

#include <cstring>
#include <functional>
#include <optional>

// Writes JSON text as it goes, in the layout of QJsonDocument::Indented (four spaces a level,
// "key": value, an empty container as "[\n" and its closing bracket on the next line), so that
// a report of millions of files is never a document in memory.
//
// The caller writes members in the order they are to appear; the reports keep the order
// QJsonObject gave them (member names sorted). Text is appended to a buffer that, with a sink,
// is handed to it whenever it has grown past kFlushBytes after a value; without one the
// caller takes the text (a part of a list formatted on another thread).
//
// Not thread-safe: one writer belongs to one thread at a time.
class JsonWriter {
public:
    using Sink = std::function<void(QByteArrayView)>;
    static constexpr qsizetype kFlushBytes = 256 * 1024;

    explicit JsonWriter(Sink sink = {});
    // A writer for elements of a list that another writer has open `depth` levels deep:
    // `continued` when elements come before these. The text it makes is the list's elements
    // as that writer would have written them; hand it over with appendElements().
    static JsonWriter elementsOf(int depth, bool continued);

    void beginObject();
    void endObject();
    void beginArray();
    void endArray();

    // The name of the next member; ASCII without characters that need escaping.
    void key(QByteArrayView name);

    void integer(qint64 value);
    void number(double value); // as QJsonDocument writes a double
    void boolean(bool value);
    void null();
    void text(const QString& value);
    void utf8Text(QByteArrayView utf8); // bytes that are valid UTF-8
    void optionalText(const std::optional<QString>& value);
    // A value of a small document built with QJsonObject (its members come in the order of
    // their names, as QJsonDocument writes them).
    void value(const QJsonValue& value);
    // A string already escaped and quoted by escapedString() (texts repeated many times).
    void escapedText(QByteArrayView quoted);
    // The ISO 8601 form in UTC with milliseconds ("2026-12-18T01:02:03.456Z"), as
    // QDateTime::toString(Qt::ISODateWithMs) writes it.
    void utcTime(qint64 msSinceEpoch);

    // Paths: the member's string shows the path (bytes that are not valid UTF-8 become
    // replacement characters); when the string is not exact (isExactText), `<name>Base64`
    // follows with the base64 of the bytes, so that every path can be recovered exactly.
    void pathMember(QByteArrayView name, QByteArrayView path);
    // A list of paths under `name`; when any string is not exact, `<name>Base64` follows with
    // one entry per path: the base64 of its bytes, or null where the string is exact.
    // `path(i, out)` puts the i-th of `count` paths into `out` (called twice for each when that
    // list is needed); the strings are formatted on several threads, so it must be safe to call
    // on any thread.
    using PathAt = std::function<void(qsizetype index, QByteArray& out)>;
    void pathsMember(QByteArrayView name, qsizetype count, const PathAt& path);
    void pathsMember(QByteArrayView name, const QByteArrayList& paths);
    // One path as a string element or value; false when the string is not exact.
    bool pathText(QByteArrayView path);
    // Whether a JSON reader gets these bytes back from their string: they are valid UTF-8 and
    // do not begin with a byte order mark.
    static bool isExactText(QByteArrayView path);
    void base64Text(QByteArrayView bytes);

    // Elements formatted by a writer from elementsOf(): `count` of them, `text` their text.
    void appendElements(QByteArrayView text, qsizetype count);
    // Makes this writer one from elementsOf(depth, continued), its text empty.
    void restartElements(int depth, bool continued);

    // Closes the document (a newline after the last brace, as QJsonDocument) and hands the
    // rest of the text to the sink.
    void finish();

    // The text not yet handed to a sink.
    QByteArrayView text() const { return QByteArrayView(m_text.constData(), m_size); }
    void clearText() { m_size = 0; }
    // Whether the current list or object has had an element.
    bool hasElements() const { return m_nonEmpty & levelBit(); }
    // How many lists and objects are open.
    int depth() const { return m_depth; }

    // `"text"`, escaped: for texts written many times.
    static QByteArray escapedString(const QString& value);

private:
    void base64Key(QByteArrayView name); // `<name>Base64`
    void beforeValue();
    void open(char bracket);
    void close(char bracket);
    void indent(int depth);
    void escaped(QByteArrayView utf8);
    void maybeFlush();
    // Appends to the text: the buffer's size is its capacity, m_size what is used of it.
    void put(const char* bytes, qsizetype count)
    {
        if (m_size + count > m_text.size())
            grow(count);
        std::memcpy(m_text.data() + m_size, bytes, size_t(count));
        m_size += count;
    }
    void put(QByteArrayView bytes) { put(bytes.data(), bytes.size()); }
    void put(char byte) { put(&byte, 1); }
    void grow(qsizetype bytes);
    quint64 levelBit() const { return quint64(1) << m_depth; }

    Sink m_sink;
    QByteArray m_text;
    qsizetype m_size = 0;
    int m_depth = 0;
    quint64 m_nonEmpty = 0; // bit d: the container open at depth d has an element
    bool m_afterKey = false;
};

// Formats one element of a list: the element at `index`, written to `json`.
using ElementFormatter = std::function<void(JsonWriter& json, qsizetype index)>;

// Writes `count` elements into the list that `json` has open, in order, formatted in chunks
// on up to kMostJsonThreads threads (as many as the process may use). Each thread formats with
// a formatter of its own from `makeFormatter` (called on that thread); the formatters read
// what they format on those threads. At most two chunks per thread wait to be written, so the
// text in memory is bounded however long the list: about 6 MiB at eight threads.
void writeElementsInParallel(JsonWriter& json, qsizetype count, const std::function<ElementFormatter()>& makeFormatter);
inline constexpr int kMostJsonThreads = 8;
