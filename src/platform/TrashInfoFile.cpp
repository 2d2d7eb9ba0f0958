#include "platform/TrashInfoFile.h"

#include <QByteArrayList>

std::optional<TrashInfoFields> parseTrashInfo(QByteArrayView text)
{
    const QByteArrayList lines = text.toByteArray().split('\n');
    qsizetype first = 0;
    while (first < lines.size() && (lines[first].trimmed().isEmpty() || lines[first].startsWith('#')))
        ++first;
    if (first == lines.size() || lines[first].trimmed() != "[Trash Info]")
        return std::nullopt;
    TrashInfoFields fields;
    int pathLines = 0;
    for (qsizetype i = first + 1; i < lines.size(); ++i) {
        const QByteArray& line = lines[i];
        if (line.startsWith('['))
            break; // another group
        if (line.startsWith("Path=")) {
            fields.path = QByteArray::fromPercentEncoding(line.sliced(5));
            ++pathLines;
        } else if (line.startsWith("DeletionDate=")) {
            fields.deletionDate = line.sliced(13).trimmed();
        }
    }
    if (pathLines != 1 || fields.path.isEmpty() || fields.path.contains('\0'))
        return std::nullopt;
    return fields;
}
