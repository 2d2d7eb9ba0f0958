#include "model/FileSearch.h"

#include <QFile>
#include <QHash>

#include <algorithm>

namespace {
bool isAscii(QByteArrayView bytes)
{
    return std::all_of(bytes.begin(), bytes.end(), [](char c) { return uchar(c) < 0x80; });
}

char asciiLower(char c)
{
    return c >= 'A' && c <= 'Z' ? char(c - 'A' + 'a') : c;
}

// Whether `text` holds `lowerNeedle` (ASCII, lowered), ignoring ASCII case.
bool containsIgnoringAsciiCase(QByteArrayView text, QByteArrayView lowerNeedle)
{
    for (qsizetype start = 0; start + lowerNeedle.size() <= text.size(); ++start) {
        qsizetype i = 0;
        while (i < lowerNeedle.size() && asciiLower(text[start + i]) == lowerNeedle[i])
            ++i;
        if (i == lowerNeedle.size())
            return true;
    }
    return false;
}

// Whether a file's name holds the search text, ignoring case. Most names and searches are
// ASCII, where case folding stays within ASCII: those are compared byte by byte, with no
// text decoded for each of millions of files; any other name is decoded and folded.
class NameMatcher {
public:
    explicit NameMatcher(const QString& text) : m_text(text)
    {
        if (isAscii(text.toUtf8()))
            m_lowerAscii = text.toLatin1().toLower();
    }
    bool matches(QByteArrayView name) const
    {
        if (!m_lowerAscii.isEmpty() && isAscii(name))
            return containsIgnoringAsciiCase(name, m_lowerAscii);
        return QFile::decodeName(name.toByteArray()).contains(m_text, Qt::CaseInsensitive);
    }

private:
    QString m_text;
    QByteArray m_lowerAscii; // empty: the text is not ASCII
};
} // namespace

FileList filterFiles(const FileList& files, const QString& searchText)
{
    if (searchText.isEmpty())
        return files;
    FileList out;
    // Every file of a folder whose path contains the text matches; test each folder once.
    QHash<const FolderNode*, bool> folderMatches;
    // Only a text with a '/' can match across the one between folder and name: without one,
    // the folder and the name alone decide, and no file's whole path is built.
    const bool mayCrossSeparator = searchText.contains(u'/');
    const NameMatcher name(searchText);
    for (const FileItem& item : files) {
        if (name.matches(item.name())) {
            out.append(item);
            continue;
        }
        const FolderNode* folder = item.folder();
        auto it = folderMatches.constFind(folder);
        if (it == folderMatches.cend()) {
            const QString folderPath = QFile::decodeName(folder->pathWith(""));
            it = folderMatches.insert(folder, folderPath.contains(searchText, Qt::CaseInsensitive));
        }
        if (*it || (mayCrossSeparator && QFile::decodeName(item.path()).contains(searchText, Qt::CaseInsensitive)))
            out.append(item);
    }
    return out;
}
