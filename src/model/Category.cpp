// SPDX-License-Identifier: GPL-3.0-or-later
#include "model/Category.h"

#include <QCoreApplication>

#include <vector>

namespace {
struct ExtensionList {
    Category category;
    std::initializer_list<const char*> extensions;
};

// The original extensions first in each list, then the common formats of a Linux desktop.
const ExtensionList kExtensionLists[] = {
    {Category::Photos, {"jpg", "jpeg", "png", "heic", "gif", "tiff", "raw", "webp", "avif", "heif", "bmp"}},
    {Category::Videos, {"mov", "mp4", "mkv", "avi", "m4v", "webm", "ogv", "mpg", "mpeg", "wmv", "flv"}},
    {Category::Audio, {"mp3", "m4a", "wav", "flac", "aac", "ogg", "oga", "opus", "wma"}},
    {Category::Archives,
     {"zip", "dmg", "pkg", "iso", "tar", "gz", "7z", "deb", "rpm", "flatpak", "snap", "xz", "bz2", "zst", "tgz", "txz",
      "rar"}},
    {Category::Documents,
     {"pdf", "doc", "docx", "txt", "md", "pages", "xls", "xlsx", "csv", "odt", "ods", "odp", "rtf", "epub", "ppt",
      "pptx"}},
    {Category::Applications, {"app", "appimage"}},
};
} // namespace

namespace {
// An extension of up to eight bytes as one integer, so that matching a file's extension is a
// few integer compares instead of a string compare per listed extension.
constexpr qsizetype kPackedLength = 8;

// Puts byte i of the extension at bits 8*i, lowering only ASCII A to Z, so "GZ" and "gz" both give
// 0x7A67. The caller must keep the view to eight bytes or fewer, or the shift runs past 64 bits.
quint64 packLowered(QByteArrayView ext)
{
    quint64 packed = 0;
    for (qsizetype i = 0; i < ext.size(); ++i) {
        const char c = ext[i];
        packed |= quint64(quint8((c >= 'A' && c <= 'Z') ? char(c - 'A' + 'a') : c)) << (8 * i);
    }
    return packed;
}

// One row of the lookup table: a packed extension and the category that claims it.
struct PackedExtension {
    quint64 packed;
    Category category;
};

// Every listed extension, in the lists' order (the first list that holds one decides).
const std::vector<PackedExtension>& packedExtensions()
{
    // Built on the first call only, since the function-local static is initialised once. Every
    // later lookup walks this same vector.
    static const std::vector<PackedExtension> table = [] {
        std::vector<PackedExtension> out;
        for (const ExtensionList& list : kExtensionLists) {
            for (const char* extension : list.extensions) {
                const QByteArrayView view(extension);
                // Guards packLowered's eight-byte limit for the listed extensions.
                Q_ASSERT(view.size() <= kPackedLength);
                out.push_back({packLowered(view), list.category});
            }
        }
        return out;
    }();
    return table;
}
} // namespace

Category categoryOfName(QByteArrayView name)
{
    // A dot at position 0 (".bashrc") or no dot at all (-1) gives no extension. For
    // "backup.tar.gz" the last dot picks "gz", which makes it an archive.
    const qsizetype dot = name.lastIndexOf('.');
    if (dot <= 0)
        return Category::Other;
    const QByteArrayView ext = name.sliced(dot + 1);
    // "name." leaves an empty extension, and anything over eight bytes can match no listed entry.
    // Both stop here, before packLowered could overflow its shift.
    if (ext.isEmpty() || ext.size() > kPackedLength)
        return Category::Other;
    const quint64 packed = packLowered(ext);
    // Linear scan in list order, so if an extension were listed twice, the earlier list would win.
    for (const PackedExtension& entry : packedExtensions()) {
        if (entry.packed == packed)
            return entry.category;
    }
    return Category::Other;
}

QString categoryName(Category category)
{
    // These English names are fixed and untranslated, because categoryFromName matches against
    // them exactly.
    switch (category) {
    case Category::Photos: return QStringLiteral("Photos");
    case Category::Videos: return QStringLiteral("Videos");
    case Category::Audio: return QStringLiteral("Audio");
    case Category::Archives: return QStringLiteral("Archives");
    case Category::Documents: return QStringLiteral("Documents");
    case Category::Applications: return QStringLiteral("Applications");
    // Other breaks out to the shared return below, which also answers any value outside the enum.
    case Category::Other: break;
    }
    return QStringLiteral("Other");
}

QString categoryTitle(Category category)
{
    switch (category) {
    case Category::Photos: return QCoreApplication::translate("Category", "Photos");
    case Category::Videos: return QCoreApplication::translate("Category", "Videos");
    case Category::Audio: return QCoreApplication::translate("Category", "Audio");
    case Category::Archives: return QCoreApplication::translate("Category", "Archives");
    case Category::Documents: return QCoreApplication::translate("Category", "Documents");
    case Category::Applications: return QCoreApplication::translate("Category", "Applications");
    case Category::Other: break;
    }
    return QCoreApplication::translate("Category", "Other");
}

std::optional<Category> categoryFromName(const QString& name)
{
    // The match is exact and case-sensitive: "photos" finds nothing and gives nullopt, while
    // "Photos" gives Category::Photos.
    for (Category c : kAllCategories) {
        if (categoryName(c) == name)
            return c;
    }
    return std::nullopt;
}

QString categoryColor(Category category)
{
    // Each category maps to one fixed colour token; Other and any unlisted value fall through to
    // gray.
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
