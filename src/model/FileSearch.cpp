// SPDX-License-Identifier: GPL-3.0-or-later
#include "model/FileSearch.h"

#include "model/SearchText.h"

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

// Whether a name or a path holds the search text, as searchFolded() compares them. The text
// is folded once per search. Most names are ASCII, where folding is lowering ASCII letters:
// those are compared byte by byte, with nothing decoded for each of millions of files, and
// an ASCII name cannot hold a text whose folded form is not ASCII. Any other name is decoded
// and folded once.
class TextMatcher {
public:
    explicit TextMatcher(const QString& text) : m_folded(searchFolded(text))
    {
        if (isAscii(m_folded.toUtf8()))
            m_asciiFolded = m_folded.toLatin1();
    }
    bool matches(QByteArrayView bytes) const
    {
        if (isAscii(bytes))
            return !m_asciiFolded.isEmpty() && containsIgnoringAsciiCase(bytes, m_asciiFolded);
        return containsFolded(searchFolded(QFile::decodeName(bytes.toByteArray())), m_folded);
    }

private:
    QString m_folded;
    QByteArray m_asciiFolded; // empty: the folded text is not ASCII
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
    const TextMatcher matcher(searchText);
    for (const FileItem& item : files) {
        if (matcher.matches(item.name())) {
            out.append(item);
            continue;
        }
        const FolderNode* folder = item.folder();
        auto it = folderMatches.constFind(folder);
        if (it == folderMatches.cend())
            it = folderMatches.insert(folder, matcher.matches(folder->pathWith("")));
        if (*it || (mayCrossSeparator && matcher.matches(item.path())))
            out.append(item);
    }
    return out;
}
