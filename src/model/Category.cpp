#include "model/Category.h"

#include <cstring>

namespace {
struct ExtensionList {
    Category category;
    std::initializer_list<const char*> extensions;
};

const ExtensionList kExtensionLists[] = {
    {Category::Photos, {"jpg", "jpeg", "png", "heic", "gif", "tiff", "raw"}},
    {Category::Videos, {"mov", "mp4", "mkv", "avi", "m4v"}},
    {Category::Audio, {"mp3", "m4a", "wav", "flac", "aac"}},
    {Category::Archives, {"zip", "dmg", "pkg", "iso", "tar", "gz", "7z"}},
    {Category::Documents, {"pdf", "doc", "docx", "txt", "md", "pages", "xls", "xlsx", "csv"}},
    {Category::Applications, {"app"}},
};
} // namespace

Category categoryOfName(QByteArrayView name)
{
    const qsizetype dot = name.lastIndexOf('.');
    if (dot <= 0)
        return Category::Other;
    const QByteArrayView ext = name.sliced(dot + 1);
    if (ext.isEmpty() || ext.size() > 5)
        return Category::Other;
    char lower[6];
    for (qsizetype i = 0; i < ext.size(); ++i) {
        const char c = ext[i];
        lower[i] = (c >= 'A' && c <= 'Z') ? char(c - 'A' + 'a') : c;
    }
    lower[ext.size()] = 0;
    for (const ExtensionList& list : kExtensionLists) {
        for (const char* candidate : list.extensions) {
            if (std::strcmp(lower, candidate) == 0)
                return list.category;
        }
    }
    return Category::Other;
}

QString categoryName(Category category)
{
    switch (category) {
    case Category::Photos: return QStringLiteral("Photos");
    case Category::Videos: return QStringLiteral("Videos");
    case Category::Audio: return QStringLiteral("Audio");
    case Category::Archives: return QStringLiteral("Archives");
    case Category::Documents: return QStringLiteral("Documents");
    case Category::Applications: return QStringLiteral("Applications");
    case Category::Other: break;
    }
    return QStringLiteral("Other");
}

std::optional<Category> categoryFromName(const QString& name)
{
    for (Category c : kAllCategories) {
        if (categoryName(c) == name)
            return c;
    }
    return std::nullopt;
}

QString categoryColor(Category category)
{
    switch (category) {
    case Category::Photos: return QStringLiteral("pink");
    case Category::Videos: return QStringLiteral("purple");
    case Category::Audio: return QStringLiteral("orange");
    case Category::Archives: return QStringLiteral("teal");
    case Category::Documents: return QStringLiteral("blue");
    case Category::Applications: return QStringLiteral("indigo");
    case Category::Other: break;
    }
    return QStringLiteral("gray");
}
