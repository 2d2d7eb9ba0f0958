// SPDX-License-Identifier: GPL-3.0-or-later
#include "duplicates/KeeperOrder.h"

#include "platform/Paths.h"

#include <QFile>

#include <QTextBoundaryFinder>
#include <algorithm>
#include <vector>

namespace {
// User-perceived characters; for an ASCII path this is its byte count.
qsizetype graphemeCount(const QByteArray& path)
{
    // When every byte is below 0x80 each byte is one character, so the byte count is returned
    // without decoding.
    const bool ascii = std::all_of(path.begin(), path.end(), [](char c) { return uchar(c) < 0x80; });
    if (ascii)
        return path.size();
    // Other paths are decoded with the local file-name encoding and counted by grapheme
    // boundaries, so a letter with combining marks counts once.
    const QString text = QFile::decodeName(path);
    QTextBoundaryFinder finder(QTextBoundaryFinder::Grapheme, text);
    qsizetype count = 0;
    while (finder.toNextBoundary() != -1)
        ++count;
    return count;
}
} // namespace

int keeperScore(const FileItem& item)
{
    const QByteArray p = paths::asciiLower(item.path());
    // The user's own folders by whatever name the desktop gives them, as the scan that
    // found the item knew them.
    const FolderNode* folder = item.folder();
    // Without a folder or its facts, the default FolderFacts applies and only the path's own names
    // can favour or penalise it.
    const FolderFacts facts = folder && folder->hasFacts ? folder->facts : FolderFacts();
    int score = (p.contains("/documents/") || p.contains("/desktop/") || facts.keeperFavoured) ? 30 : 0;
    if (p.contains("/downloads/") || facts.inDownloads)
        score -= 10;
    if (p.contains("/cache") || p.contains("/tmp/"))
        score -= 30;
    // Length costs one point per 20 characters of the lowered path, at most 20:
    // "/home/u/documents/a.txt" has 23, so 30 - 1 = 29; paths of 400 characters or more lose the
    // full 20.
    score -= int(std::min<qsizetype>(graphemeCount(p) / 20, 20));
    return score;
}

FileList keeperOrder(const FileList& group)
{
    std::vector<std::pair<int, qsizetype>> keys;
    keys.reserve(size_t(group.size()));
    for (qsizetype i = 0; i < group.size(); ++i)
        keys.emplace_back(-keeperScore(group[i]), i);
    // The comparison looks only at the score, so the stable sort keeps tied members in group order
    // and the earliest of them becomes the keeper.
    std::stable_sort(keys.begin(), keys.end(), [](const auto& a, const auto& b) { return a.first < b.first; });
    FileList out;
    out.reserve(group.size());
    for (const auto& key : keys)
        out.append(group[key.second]);
    return out;
}

FileList duplicateCopies(const FileList& group, const VerifiedIdentities& identities)
{
    FileList copies;
    if (group.size() < 2)
        return copies;
    // The keeper is dropped by slicing off the first member; any other copy whose move would free
    // no space is also left out.
    for (const FileItem& member : keeperOrder(group).sliced(1)) {
        if (!freesNoSpace(member, identities))
            copies.append(member);
    }
    return copies;
}

FileList duplicateCopies(const QList<FileList>& groups, const VerifiedIdentities& identities)
{
    FileList copies;
    for (const FileList& group : groups)
        copies.append(duplicateCopies(group, identities));
    return copies;
}
