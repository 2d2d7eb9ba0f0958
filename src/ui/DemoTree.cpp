// SPDX-License-Identifier: GPL-3.0-or-later
#include "DemoTree.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>

#include <algorithm>

namespace {
// One file of the demo tree: its path, its apparent size, and how many days before `now` its
// modification time lies.
struct DemoFile {
    const char* path; // below the home folder
    qint64 bytes;
    int ageDays;
};

// The units are decimal, so 5 * GB + 870 * MB is 5 870 000 000 bytes.
constexpr qint64 KB = 1000;
constexpr qint64 MB = 1000 * KB;
constexpr qint64 GB = 1000 * MB;

// These files are written sparse, and their listed sizes cost almost no disk. An age of 140 days
// puts the modification time 140 days before `now`.
const DemoFile kDemoFiles[] = {
    {"Downloads/code_1.86.2-1707854558_amd64.deb", 96 * MB + 311 * KB, 140},
    {"Downloads/google-chrome-stable_current_x86_64.rpm", 105 * MB + 120 * KB, 400},
    {"Downloads/Krita-5.2.2-x86_64.AppImage", 182 * MB + 40 * KB, 200},
    {"Downloads/linux-6.7.4.tar.xz", 140 * MB + 230 * KB, 90},
    {"Downloads/Design Assets 2023.zip", 1 * GB + 310 * MB, 420},
    {"Downloads/ubuntu-24.04-desktop-amd64.iso", 5 * GB + 870 * MB, 200},
    {"Downloads/obsidian_1.5.3_amd64.deb", 95 * MB + 40 * KB, 5},
    {"Downloads/Meeting Recording.webm", 241 * MB + 7 * KB, 10},
    {"Downloads/Tax Return 2024.pdf", 2 * MB + 130 * KB, 60},
    {"Downloads/Conference Slides.odp", 18 * MB + 300 * KB, 45},
    {"Downloads/IMG_2041 copy.jpg", 4 * MB + 211 * KB, 35},
    {"Documents/Thesis Final.pdf", 14 * MB + 15 * KB, 800},
    {"Documents/Budget 2025.ods", 420 * KB, 30},
    {"Documents/Letters/Cover Letter.odt", 36 * KB, 240},
    {"Documents/Notes/Ideas.md", 12 * KB, 500},
    {"Documents/Archive/Old Projects.tar.gz", 640 * MB + 17 * KB, 900},
    {"Documents/Scans/Passport.pdf", 3 * MB + 40 * KB, 700},
    {"Pictures/IMG_2041.jpg", 4 * MB + 211 * KB, 380},
    {"Pictures/IMG_2042.jpg", 3 * MB + 870 * KB, 379},
    {"Pictures/Wallpapers/Aurora.webp", 2 * MB + 460 * KB, 90},
    {"Pictures/Screenshots/Screenshot from 2025-01-04 10-12-33.png", 2 * MB + 400 * KB, 160},
    {"Pictures/Vacation 2019/DSC_0001.raw", 48 * MB + 100 * KB, 1900},
    {"Pictures/Vacation 2019/DSC_0002.raw", 47 * MB + 900 * KB, 1900},
    {"Pictures/Vacation 2019/DSC_0003.raw", 49 * MB + 250 * KB, 1900},
    {"Videos/Family Reunion.mkv", 3 * GB + 420 * MB, 600},
    {"Videos/Screencasts/Screencast from 2025-02-03 14-20-11.webm", 780 * MB + 3 * KB, 20},
    {"Music/Podcasts/Episode 12.opus", 64 * MB + 12 * KB, 250},
    {"Music/Albums/Night Drive/01 Intro.flac", 31 * MB + 50 * KB, 1200},
    {"Music/Albums/Night Drive/02 Skyline.flac", 38 * MB + 70 * KB, 1200},
    {"Music/Albums/Night Drive/03 Tunnel.flac", 35 * MB + 90 * KB, 1200},
    {"Desktop/todo.txt", 1 * KB + 200, 3},
    // A snap's own data: visible in the home, managed by its application.
    {"snap/chromium/common/chromium/Default/Cache/Cache_Data/data_3", 230 * MB + 8 * KB, 2},
    {"Projects/website/index.html", 8 * KB + 300, 15},
    {"Projects/website/build/bundle.js", 3 * MB + 300 * KB, 15},
    {"Projects/website/node_modules/left-pad/index.js", 5 * KB + 100, 400},
    {"Projects/website/node_modules/left-pad/package.json", 1 * KB + 40, 400},
    // Exact duplicates (sparse files of one size have the same contents): a triple and a pair.
    {"Documents/Presentations/Launch Demo.mp4", 186 * MB + 420 * KB, 75},
    {"Desktop/Launch Demo.mp4", 186 * MB + 420 * KB, 70},
    {"Downloads/Launch Demo (1).mp4", 186 * MB + 420 * KB, 70},
    {"Music/Samples/Drum Loop.ogg", 12 * MB + 840 * KB, 300},
    {"Downloads/Drum Loop.ogg", 12 * MB + 840 * KB, 50},
    // Project dependencies, measured from the scan.
    {"Projects/dashboard/node_modules/@next/swc-linux-x64-gnu/next-swc.linux-x64-gnu.node", 118 * MB + 560 * KB, 20},
    {"Projects/dashboard/node_modules/typescript/lib/typescript.js", 9 * MB + 213 * KB, 20},
    {"Projects/dashboard/node_modules/react-dom/cjs/react-dom.development.js", 1 * MB + 87 * KB, 20},
    {"Projects/mobile-app/node_modules/react-native/sdks/hermes-engine.tar.gz", 61 * MB + 330 * KB, 90},
    {"Projects/mobile-app/node_modules/metro/src/index.js", 412 * KB + 10, 90},
};

// Package manager caches are measured on disk by their allocated size, so these files hold
// real bytes. They sit in hidden folders, which the scan does not list.
const DemoFile kDemoCacheFiles[] = {
    {".cache/pip/http-v2/4/f/3/a/9/4f3a9c1e0b7d", 6 * MB, 12},
    {".cache/pip/wheels/7c/e0/41/numpy-1.26.4-cp311-linux_x86_64.whl", 3 * MB + 200 * KB, 12},
    {".cargo/registry/cache/index.crates.io-6f17d22bba15001f/serde-1.0.197.crate", 5 * MB, 30},
    {".cargo/registry/src/index.crates.io-6f17d22bba15001f/tokio-1.36.0/src/lib.rs", 4 * MB + 500 * KB, 30},
    {".m2/repository/org/springframework/spring-core/6.1.4/spring-core-6.1.4.jar", 8 * MB, 60},
    {".npm/_cacache/content-v2/sha512/1f/a3/9c1e", 4 * MB, 12},
    {".npm/_cacache/index-v5/3e/7a/8d90", 40 * KB, 12},
    {".gradle/caches/modules-2/files-2.1/com.squareup.okhttp3/okhttp-4.12.0.jar", 3 * MB, 30},
};

// The desktop's names for the user's folders, as a fresh English desktop writes them.
constexpr char kUserDirs[] = "XDG_DESKTOP_DIR=\"$HOME/Desktop\"\n"
                             "XDG_DOWNLOAD_DIR=\"$HOME/Downloads\"\n"
                             "XDG_TEMPLATES_DIR=\"$HOME/Templates\"\n"
                             "XDG_PUBLICSHARE_DIR=\"$HOME/Public\"\n"
                             "XDG_DOCUMENTS_DIR=\"$HOME/Documents\"\n"
                             "XDG_MUSIC_DIR=\"$HOME/Music\"\n"
                             "XDG_PICTURES_DIR=\"$HOME/Pictures\"\n"
                             "XDG_VIDEOS_DIR=\"$HOME/Videos\"\n";

// Creates the parent folders, truncates any existing file and extends it to `bytes` without
// writing data. On file systems with holes the file reads back as zeros and takes almost no
// blocks. Any failing step returns false.
bool writeSparseFile(const QString& path, qint64 bytes, const QDateTime& modified)
{
    // mkpath also succeeds when the folder already exists, so rewriting a tree over an old one
    // works.
    if (!QDir().mkpath(QFileInfo(path).path()))
        return false;
    QFile file(path);
    if (!file.open(QIODevice::WriteOnly | QIODevice::Truncate) || !file.resize(bytes))
        return false;
    // The time is set last, because resizing would update the modification time and lose the age.
    return file.setFileTime(modified, QFileDevice::FileModificationTime);
}

// Writes real bytes, so the allocated size matches the apparent size that the cache measurement
// reads.
bool writeFilledFile(const QString& path, qint64 bytes, const QDateTime& modified)
{
    if (!QDir().mkpath(QFileInfo(path).path()))
        return false;
    QFile file(path);
    if (!file.open(QIODevice::WriteOnly | QIODevice::Truncate))
        return false;
    // The buffer is min(bytes, MB). A 40 000-byte file is one write, and a 4 500 000-byte file is
    // four writes of 1 000 000 and one of 500 000.
    const QByteArray chunk(qsizetype(std::min<qint64>(bytes, MB)), 'x');
    for (qint64 written = 0; written < bytes;) {
        const qint64 n = std::min<qint64>(chunk.size(), bytes - written);
        // A short or failed write ends the file with false.
        if (file.write(chunk.constData(), n) != n)
            return false;
        written += n;
    }
    // Again set after the data, so the writes do not overwrite the chosen age.
    return file.setFileTime(modified, QFileDevice::FileModificationTime);
}
} // namespace

// Writes the sparse files, then the caches, then user-dirs.dirs. It stops at the first failure and
// returns false, and files written before it stay on disk.
bool writeDemoHome(const QByteArray& home, const QDateTime& now)
{
    // The home path arrives as local 8-bit bytes and is decoded to a QString before joining.
    const QString root = QFile::decodeName(home);
    for (const DemoFile& file : kDemoFiles) {
        const QString path = root + QLatin1Char('/') + QString::fromUtf8(file.path);
        // now.addDays(-ageDays) sets the age, so an entry of 400 days is dated 400 days before
        // `now`.
        if (!writeSparseFile(path, file.bytes, now.addDays(-file.ageDays)))
            return false;
    }
    for (const DemoFile& file : kDemoCacheFiles) {
        const QString path = root + QLatin1Char('/') + QString::fromUtf8(file.path);
        if (!writeFilledFile(path, file.bytes, now.addDays(-file.ageDays)))
            return false;
    }
    // The mkpath result is not checked. If the folder is missing, the open below fails and returns
    // false.
    QDir().mkpath(root + QStringLiteral("/.config"));
    QFile userDirs(root + QStringLiteral("/.config/user-dirs.dirs"));
    // sizeof counts the terminating NUL, so one is subtracted to compare with the text's length. A
    // partial write returns false. The file is closed when userDirs goes out of scope.
    return userDirs.open(QIODevice::WriteOnly | QIODevice::Truncate) &&
           userDirs.write(kUserDirs) == qint64(sizeof(kUserDirs) - 1);
}
