// SPDX-License-Identifier: GPL-3.0-or-later
// Hand-written JSON output, because the report of a big scan does not fit in memory as a
// document: `scan --json` of 414,458 files built through QJsonObject and QJsonDocument
// peaked at 885 MiB (2.2 KB a file, 58 MiB without JSON) and took 12-13 s against 1 s
// for the scan; at 5,000,000 files 7.2 GiB and 114-119 s. Reading JSON stays with Qt.
#include "cli/JsonWriter.h"

#include "platform/Processors.h"

#include <QDateTime>
#include <QJsonArray>
#include <QJsonObject>
#include <QVariant>

#include <array>
#include <charconv>
#include <chrono>
#include <condition_variable>
#include <mutex>
#include <thread>
#include <vector>

namespace {

constexpr char kHexDigits[] = "0123456789abcdef";

// Escapes for the bytes below 0x20, '"' and '\\', as QJsonDocument writes them; 0 for a
// byte written as it is.
constexpr std::array<char, 256> escapeTable()
{
    std::array<char, 256> table{};
    for (int byte = 0; byte < 0x20; ++byte)
        table[byte] = 'u';
    table['\b'] = 'b';
    table['\f'] = 'f';
    table['\n'] = 'n';
    table['\r'] = 'r';
    table['\t'] = 't';
    table['"'] = '"';
    table['\\'] = '\\';
    return table;
}
constexpr std::array<char, 256> kEscapes = escapeTable();

// `value` in `width` decimal digits at `out`.
void putDigits(char* out, int value, int width)
{
    for (int i = width - 1; i >= 0; --i) {
        out[i] = char('0' + value % 10);
        value /= 10;
    }
}

} // namespace

JsonWriter::JsonWriter(Sink sink) : m_sink(std::move(sink))
{
    m_text.resize(kFlushBytes + 64 * 1024);
}

void JsonWriter::grow(qsizetype bytes)
{
    m_text.resize(std::max(m_text.size() * 2, m_size + bytes));
}

JsonWriter JsonWriter::elementsOf(int depth, bool continued)
{
    JsonWriter writer;
    writer.restartElements(depth, continued);
    return writer;
}

void JsonWriter::restartElements(int depth, bool continued)
{
    m_size = 0;
    m_depth = depth;
    m_nonEmpty = continued ? levelBit() : 0;
    m_afterKey = false;
}

void JsonWriter::indent(int depth)
{
    static constexpr qsizetype kMostSpaces = 4 * 16;
    static const QByteArray spaces(kMostSpaces, ' ');
    for (qsizetype left = 4 * depth; left > 0; left -= kMostSpaces)
        put(spaces.constData(), std::min(left, kMostSpaces));
}

void JsonWriter::beforeValue()
{
    if (m_afterKey) {
        m_afterKey = false;
        return;
    }
    if (m_depth == 0)
        return;
    if (m_nonEmpty & levelBit())
        put(",\n", 2);
    m_nonEmpty |= levelBit();
    indent(m_depth);
}

void JsonWriter::open(char bracket)
{
    beforeValue();
    Q_ASSERT(m_depth < 63);
    put(bracket);
    put('\n');
    ++m_depth;
    m_nonEmpty &= ~levelBit();
}

void JsonWriter::close(char bracket)
{
    Q_ASSERT(m_depth > 0 && !m_afterKey);
    if (m_nonEmpty & levelBit())
        put('\n');
    m_nonEmpty &= ~levelBit();
    --m_depth;
    indent(m_depth);
    put(bracket);
    maybeFlush();
}

void JsonWriter::beginObject()
{
    open('{');
}

void JsonWriter::endObject()
{
    close('}');
}

void JsonWriter::beginArray()
{
    open('[');
}

void JsonWriter::endArray()
{
    close(']');
}

void JsonWriter::key(QByteArrayView name)
{
    beforeValue();
    put('"');
    put(name.data(), name.size());
    put("\": ", 3);
    m_afterKey = true;
}

void JsonWriter::base64Key(QByteArrayView name)
{
    beforeValue();
    put('"');
    put(name.data(), name.size());
    put("Base64\": ", 9);
    m_afterKey = true;
}

void JsonWriter::integer(qint64 value)
{
    beforeValue();
    char digits[24];
    const std::to_chars_result end = std::to_chars(digits, digits + sizeof digits, value);
    put(digits, end.ptr - digits);
    maybeFlush();
}

void JsonWriter::number(double value)
{
    beforeValue();
    if (qIsFinite(value))
        put(QByteArray::number(value, 'g', QLocale::FloatingPointShortest));
    else
        put("null", 4); // JSON has no infinities, as QJsonDocument
    maybeFlush();
}

void JsonWriter::boolean(bool value)
{
    beforeValue();
    if (value)
        put("true", 4);
    else
        put("false", 5);
    maybeFlush();
}

void JsonWriter::null()
{
    beforeValue();
    put("null", 4);
    maybeFlush();
}

void JsonWriter::text(const QString& value)
{
    utf8Text(value.toUtf8());
}

void JsonWriter::utf8Text(QByteArrayView utf8)
{
    beforeValue();
    put('"');
    escaped(utf8);
    put('"');
    maybeFlush();
}

void JsonWriter::optionalText(const std::optional<QString>& value)
{
    if (value)
        text(*value);
    else
        null();
}

void JsonWriter::value(const QJsonValue& value)
{
    switch (value.type()) {
    case QJsonValue::Null:
    case QJsonValue::Undefined: null(); return;
    case QJsonValue::Bool: boolean(value.toBool()); return;
    case QJsonValue::Double:
        // QJsonValue keeps integers apart from doubles; QJsonDocument writes them as such.
        if (value.toVariant().typeId() == QMetaType::LongLong)
            integer(value.toInteger());
        else
            number(value.toDouble());
        return;
    case QJsonValue::String: text(value.toString()); return;
    case QJsonValue::Array:
        beginArray();
        for (const QJsonValue& element : value.toArray())
            this->value(element);
        endArray();
        return;
    case QJsonValue::Object: {
        const QJsonObject object = value.toObject();
        beginObject();
        for (auto member = object.begin(); member != object.end(); ++member) {
            key(member.key().toUtf8());
            this->value(member.value());
        }
        endObject();
        return;
    }
    }
}

void JsonWriter::escapedText(QByteArrayView quoted)
{
    beforeValue();
    put(quoted.data(), quoted.size());
    maybeFlush();
}

QByteArray JsonWriter::escapedString(const QString& value)
{
    JsonWriter writer;
    writer.text(value);
    return writer.text().toByteArray();
}

void JsonWriter::utcTime(qint64 msSinceEpoch)
{
    using namespace std::chrono;
    const sys_time<milliseconds> time{milliseconds(msSinceEpoch)};
    const sys_days day = floor<days>(time);
    const year_month_day date{day};
    const int year = int(date.year());
    if (year < 1000 || year > 9999) {
        // Rare dates keep exactly the form Qt gives them (it has its own rules outside
        // four-digit years).
        text(QDateTime::fromMSecsSinceEpoch(msSinceEpoch, Qt::UTC).toString(Qt::ISODateWithMs));
        return;
    }
    const hh_mm_ss<milliseconds> clock{time - day};
    char out[] = "\"YYYY-MM-DDTHH:MM:SS.mmmZ\"";
    putDigits(out + 1, year, 4);
    putDigits(out + 6, int(unsigned(date.month())), 2);
    putDigits(out + 9, int(unsigned(date.day())), 2);
    putDigits(out + 12, int(clock.hours().count()), 2);
    putDigits(out + 15, int(clock.minutes().count()), 2);
    putDigits(out + 18, int(clock.seconds().count()), 2);
    putDigits(out + 21, int(clock.subseconds().count()), 3);
    beforeValue();
    put(out, sizeof out - 1);
    maybeFlush();
}

void JsonWriter::escaped(QByteArrayView utf8)
{
    const char* run = utf8.data();
    const char* const end = run + utf8.size();
    for (const char* at = run; at != end; ++at) {
        const char escape = kEscapes[uchar(*at)];
        if (escape == 0)
            continue;
        put(run, at - run);
        run = at + 1;
        const char pair[2] = {'\\', escape};
        put(pair, 2);
        if (escape == 'u') {
            const char code[4] = {'0', '0', kHexDigits[uchar(*at) >> 4], kHexDigits[uchar(*at) & 0xf]};
            put(code, 4);
        }
    }
    put(run, end - run);
}

bool JsonWriter::pathText(QByteArrayView path)
{
    if (path.isValidUtf8()) {
        utf8Text(path);
        return isExactText(path);
    }
    utf8Text(QString::fromUtf8(path).toUtf8()); // each invalid byte becomes U+FFFD
    return false;
}

bool JsonWriter::isExactText(QByteArrayView path)
{
    // A string that begins with a byte order mark loses it in Qt's parser (QString::fromUtf8
    // drops it), so such a name needs its bytes beside it too.
    return path.isValidUtf8() && !path.startsWith("\xef\xbb\xbf");
}

void JsonWriter::base64Text(QByteArrayView bytes)
{
    utf8Text(bytes.toByteArray().toBase64());
}

void JsonWriter::pathMember(QByteArrayView name, QByteArrayView path)
{
    key(name);
    if (pathText(path))
        return;
    base64Key(name);
    base64Text(path);
}

void JsonWriter::pathsMember(QByteArrayView name, qsizetype count, const PathAt& path)
{
    key(name);
    beginArray();
    std::atomic<bool> exact = true;
    writeElementsInParallel(*this, count, [&] {
        return [&, bytes = QByteArray()](JsonWriter& json, qsizetype i) mutable {
            path(i, bytes);
            if (!json.pathText(bytes))
                exact = false;
        };
    });
    endArray();
    if (exact)
        return;
    base64Key(name);
    beginArray();
    QByteArray bytes;
    for (qsizetype i = 0; i < count; ++i) {
        path(i, bytes);
        if (isExactText(bytes))
            null();
        else
            base64Text(bytes);
    }
    endArray();
}

void JsonWriter::pathsMember(QByteArrayView name, const QByteArrayList& paths)
{
    pathsMember(name, paths.size(), [&paths](qsizetype i, QByteArray& out) { out = paths[i]; });
}

void JsonWriter::appendElements(QByteArrayView text, qsizetype count)
{
    Q_ASSERT(!m_afterKey && m_depth > 0);
    if (count == 0)
        return;
    m_nonEmpty |= levelBit();
    if (m_sink && text.size() >= kFlushBytes / 4) {
        // Big enough to go out as it is, without a copy.
        m_sink(this->text());
        m_size = 0;
        m_sink(text);
        return;
    }
    put(text.data(), text.size());
    maybeFlush();
}

void JsonWriter::finish()
{
    Q_ASSERT(m_depth == 0);
    put('\n');
    if (m_sink) {
        m_sink(text());
        m_size = 0;
    }
}

void JsonWriter::maybeFlush()
{
    if (m_sink && m_size >= kFlushBytes) {
        m_sink(text());
        m_size = 0;
    }
}

namespace {

// The chunks of one list between the threads that format them and the one that writes them.
// Chunk c is formatted into slot c % slots.size(), once the chunk before it in that slot has
// been written (a thread that took a later chunk of the same slot waits for its own turn).
class ChunkQueue {
public:
    static constexpr qsizetype kChunkElements = 1024;

    ChunkQueue(qsizetype count, int depth, bool continued, int threads)
        : m_count(count), m_chunks((count + kChunkElements - 1) / kChunkElements), m_depth(depth),
          m_continued(continued), m_slots(size_t(2 * threads))
    {
    }

    qsizetype chunks() const { return m_chunks; }

    // A formatting thread: formats chunks until none is left.
    void format(const ElementFormatter& formatter)
    {
        for (;;) {
            Slot* slot = nullptr;
            qsizetype chunk = 0;
            {
                std::unique_lock lock(m_mutex);
                if (m_nextChunk == m_chunks)
                    return;
                chunk = m_nextChunk++;
                slot = &slotOf(chunk);
                m_slotFree.wait(lock, [&] { return chunk < m_written + qsizetype(m_slots.size()); });
                slot->chunk = chunk;
                slot->ready = false;
            }
            slot->text.restartElements(m_depth, m_continued || chunk > 0);
            const qsizetype end = std::min(m_count, (chunk + 1) * kChunkElements);
            for (qsizetype i = chunk * kChunkElements; i < end; ++i)
                formatter(slot->text, i);
            {
                std::lock_guard lock(m_mutex);
                slot->ready = true;
            }
            m_chunkReady.notify_all();
        }
    }

    // The writing thread: hands each chunk to `json` in order.
    void writeTo(JsonWriter& json)
    {
        for (qsizetype chunk = 0; chunk < m_chunks; ++chunk) {
            Slot& slot = slotOf(chunk);
            {
                std::unique_lock lock(m_mutex);
                m_chunkReady.wait(lock, [&] { return slot.chunk == chunk && slot.ready; });
            }
            const qsizetype elements = std::min(m_count, (chunk + 1) * kChunkElements) - chunk * kChunkElements;
            json.appendElements(slot.text.text(), elements);
            {
                std::lock_guard lock(m_mutex);
                slot.chunk = -1;
                m_written = chunk + 1;
            }
            m_slotFree.notify_all();
        }
    }

private:
    struct Slot {
        JsonWriter text;
        qsizetype chunk = -1; // the chunk it holds or is being formatted into; -1: free
        bool ready = false;
    };
    Slot& slotOf(qsizetype chunk) { return m_slots[size_t(chunk % qsizetype(m_slots.size()))]; }

    const qsizetype m_count;
    const qsizetype m_chunks;
    const int m_depth;      // of the list the elements go into
    const bool m_continued; // the list had elements before these
    std::vector<Slot> m_slots;
    std::mutex m_mutex;
    std::condition_variable m_slotFree;
    std::condition_variable m_chunkReady;
    qsizetype m_nextChunk = 0;
    qsizetype m_written = 0; // the chunks before this one have been written
};

} // namespace

void writeElementsInParallel(JsonWriter& json, qsizetype count, const std::function<ElementFormatter()>& makeFormatter)
{
    const int threads =
        int(std::min<qsizetype>({usableProcessorCount(), kMostJsonThreads,
                                 (count + ChunkQueue::kChunkElements - 1) / ChunkQueue::kChunkElements}));
    if (threads <= 1) {
        const ElementFormatter format = makeFormatter();
        for (qsizetype i = 0; i < count; ++i)
            format(json, i);
        return;
    }
    ChunkQueue queue(count, json.depth(), json.hasElements(), threads);
    std::vector<std::jthread> formatting;
    for (int i = 0; i < threads; ++i)
        formatting.emplace_back([&queue, &makeFormatter] { queue.format(makeFormatter()); });
    queue.writeTo(json);
}
