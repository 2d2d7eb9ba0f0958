#!/usr/bin/env python3
# SPDX-License-Identifier: GPL-3.0-or-later
"""Generates a home-like folder tree for the scan benchmark.

    gen_tree.py ROOT [--files N] [--seed S] [--sparse-content]

About N files (default 500,000) in nested folders, shaped like a developer's home folder:
hidden folders and dotfiles (.git, .cache, .config, .npm, .DS_Store), node_modules trees
with many small files (some nested), Documents / Desktop / Pictures / Movies / Music /
Downloads with realistic names and extensions, old installers in Downloads with old
modification times, sparse big files, a few application bundles with contents, names with
spaces, non-ASCII names and one name that is not valid UTF-8, and a Library folder.

File contents are 0-4 KB, except sparse files, whose size costs no disk blocks. With
--sparse-content every file gets its size by truncation alone, so no file costs a data
block (on tmpfs: only its inode): the same names, sizes and shape, for trees of millions of
files that would not fit with their contents. The same
arguments always give the same names and sizes; modification times are relative to the
moment of generation. A stamp file in ROOT records the arguments, so a second run with the
same arguments exits at once; with other arguments the old tree is removed first.
"""

import argparse
import json
import os
import random
import shutil
import sys
import time

STAMP_NAME = b".lumivane-bench-tree"
GENERATOR_VERSION = 1
DAY = 86400
YEAR = 365 * DAY

CONTENT = bytes(random.Random(0).getrandbits(8) for _ in range(4096))


class Budget:
    """How many files one part of the tree may still create."""

    def __init__(self, count):
        self.left = count

    def take(self):
        if self.left <= 0:
            return False
        self.left -= 1
        return True


class TreeWriter:
    """Creates folders and files below the root with as few system calls as possible."""

    def __init__(self, root, rng, now, sparse_content=False):
        self.root = root
        self.sparse_content = sparse_content
        self.rng = rng
        self.now = now
        self.folders = set()
        self.hidden_folders = {}
        self.files = 0
        self.hidden_files = 0
        self.sparse_files = 0
        self.big_files = 0

    def folder(self, rel):
        if rel not in self.folders:
            os.makedirs(os.path.join(self.root, rel), exist_ok=True)
            self.folders.add(rel)
        return rel

    def small_size(self):
        # Mostly small, like source files and metadata; a few empty files.
        roll = self.rng.random()
        if roll < 0.08:
            return 0
        if roll < 0.55:
            return self.rng.randint(1, 600)
        if roll < 0.85:
            return self.rng.randint(600, 2048)
        return self.rng.randint(2048, 4096)

    def file(self, budget, folder, name, size=None, mtime=None):
        """Writes one small file if the budget allows; returns False when it is spent."""
        if not budget.take():
            return False
        self.folder(folder)
        path, fd = self.create(folder, name)
        size = self.small_size() if size is None else size
        try:
            if size and self.sparse_content:
                os.ftruncate(fd, size)
            elif size:
                os.write(fd, CONTENT[:size])
        finally:
            os.close(fd)
        if mtime is not None:
            os.utime(path, (mtime, mtime))
        self.count(folder, name)
        return True

    def sparse(self, budget, folder, name, size, mtime=None):
        """A file of `size` bytes that takes (almost) no disk blocks."""
        if not budget.take():
            return False
        self.folder(folder)
        path, fd = self.create(folder, name)
        try:
            if not self.sparse_content:
                os.write(fd, CONTENT[:512])
            os.ftruncate(fd, size)
        finally:
            os.close(fd)
        if mtime is not None:
            os.utime(path, (mtime, mtime))
        self.count(folder, name)
        self.sparse_files += 1
        if size >= 100_000_000:
            self.big_files += 1
        return True

    def create(self, folder, name):
        """Opens a new file; a name already taken gets a number, as a file manager does."""
        prefix = self.root + b"/" + folder + b"/" if folder else self.root + b"/"
        try:
            return prefix + name, os.open(prefix + name, os.O_WRONLY | os.O_CREAT | os.O_EXCL, 0o644)
        except FileExistsError:
            pass
        stem, dot, extension = split_extension(name)
        for copy in range(2, 1000):
            path = prefix + b"%s %d%s%s" % (stem, copy, dot, extension)
            try:
                return path, os.open(path, os.O_WRONLY | os.O_CREAT | os.O_EXCL, 0o644)
            except FileExistsError:
                pass
        raise FileExistsError(path)

    def symlink(self, folder, name, target):
        self.folder(folder)
        path = os.path.join(self.root, folder, name)
        if not os.path.lexists(path):
            os.symlink(target, path)

    def count(self, folder, name):
        self.files += 1
        hidden = self.hidden_folders.get(folder)
        if hidden is None:
            hidden = any(part.startswith(b".") for part in folder.split(b"/") if part)
            self.hidden_folders[folder] = hidden
        if hidden or name.startswith(b"."):
            self.hidden_files += 1

    def days_ago(self, low_days, high_days):
        return self.now - self.rng.uniform(low_days, high_days) * DAY


def b(text):
    return text.encode("utf-8")


def split_extension(name):
    if name.startswith(b".") or b"." not in name:
        return name, b"", b""
    if name.endswith(b".tar.gz"):
        return name[:-7], b".", b"tar.gz"
    return name.rpartition(b".")


# Names of files without an extension; none of them is ever a folder name.
BARE_NAMES = ("README", "Makefile", "LICENSE", "TODO", "Procfile", "Brewfile", "CHANGES",
              "AUTHORS", "Vagrantfile", "id_ed25519_old", "Untitled", "INSTALL")


def file_name(rng, extension):
    """A document's name; without an extension it comes from BARE_NAMES."""
    if not extension:
        name = rng.choice(BARE_NAMES)
        return b(name if rng.random() < 0.5 else "%s-%d" % (name, rng.randint(1, 99)))
    return words_name(rng, extension)


def hexname(rng, length):
    return b"%0*x" % (length, rng.getrandbits(length * 4))


def pick(rng, options):
    return b(rng.choice(options))


WORDS = ("report budget invoice notes draft final summary plan meeting agenda contract "
         "letter resume photo scan receipt statement proposal review slides minutes "
         "schedule checklist outline chapter thesis lecture homework recipe travel "
         "insurance lease taxes payslip brochure manual backup export archive").split()

PROJECT_NAMES = ("webshop dashboard blog-engine mobile-app api-server design-system "
                 "chat-widget landing-page admin-panel data-pipeline cli-tools "
                 "photo-gallery game-prototype portfolio docs-site").split()

NPM_PACKAGES = ("react react-dom lodash express webpack babel-core typescript eslint "
                "jest prettier axios moment chalk commander debug semver uuid yargs "
                "rxjs core-js tslib postcss autoprefixer vite rollup esbuild "
                "@babel/parser @babel/types @types/node @types/react @jest/core "
                "minimist glob rimraf mkdirp inherits ms safe-buffer source-map "
                "acorn ajv json5 picomatch micromatch readable-stream string-width "
                "strip-ansi ansi-styles supports-color color-convert has-flag").split()

ARTISTS = ("The Beatles", "Miles Davis", "Björk", "Sigur Rós", "坂本龍一", "Daft Punk",
           "Nina Simone", "Radiohead", "Motörhead", "Ludovico Einaudi", "Beyoncé",
           "Buena Vista Social Club", "Kraftwerk", "Ólafur Arnalds")

APPS = ("Slack", "Visual Studio Code", "Firefox", "Spotify", "Zoom", "Notion",
        "Docker", "Google Chrome", "Affinity Photo", "Keynote")

INSTALLERS = ("Zoom", "Slack", "Firefox", "GoogleChrome", "VSCode-darwin", "Docker",
              "Spotify", "VLC", "OBS-Studio", "Audacity", "GIMP", "Inkscape",
              "Steam", "Dropbox", "Skype", "TeamViewer", "Blender", "LibreOffice",
              "Postman", "iTerm2", "Xcode", "Python", "node", "Java", "R")


def words_name(rng, extension, spaces=True):
    count = rng.randint(1, 3)
    chosen = [rng.choice(WORDS) for _ in range(count)]
    if spaces and rng.random() < 0.5:
        stem = " ".join(word.capitalize() for word in chosen)
    else:
        stem = "-".join(chosen)
    if rng.random() < 0.4:
        stem += " %d" % rng.randint(2012, 2024) if spaces else "-%d" % rng.randint(1, 99)
    return b(stem + ("." + extension if extension else ""))


# --- Hidden parts ---------------------------------------------------------------------

def build_git(w, budget, project):
    rng = w.rng
    git = project + b"/.git"
    for name in (b"HEAD", b"config", b"description", b"index", b"packed-refs", b"ORIG_HEAD"):
        w.file(budget, git, name)
    for hook in (b"pre-commit.sample", b"pre-push.sample", b"commit-msg.sample", b"update.sample"):
        w.file(budget, git + b"/hooks", hook)
    w.file(budget, git + b"/refs/heads", b"main")
    w.file(budget, git + b"/logs", b"HEAD")
    pack = hexname(rng, 40)
    while budget.left > 2:
        digest = hexname(rng, 40)
        w.file(budget, git + b"/objects/" + digest[:2], digest[2:])
    w.file(budget, git + b"/objects/pack", b"pack-" + pack + b".idx")
    w.file(budget, git + b"/objects/pack", b"pack-" + pack + b".pack")


def build_cache(w, budget):
    rng = w.rng
    while budget.left > 0:
        kind = rng.random()
        if kind < 0.35:
            folder = b".cache/pip/http/" + b"/".join(hexname(rng, 1) for _ in range(5))
            w.file(budget, folder, hexname(rng, 56))
        elif kind < 0.6:
            w.file(budget, b".cache/thumbnails/normal", hexname(rng, 32) + b".png")
        elif kind < 0.85:
            folder = b".cache/mozilla/firefox/x7k2p9qa.default-release/cache2/entries"
            w.file(budget, folder, hexname(rng, 40).upper())
        else:
            folder = b".npm/_cacache/content-v2/sha512/" + hexname(rng, 2) + b"/" + hexname(rng, 2)
            w.file(budget, folder, hexname(rng, 124))


def build_config(w, budget):
    rng = w.rng
    for name in (b".bashrc", b".zshrc", b".profile", b".gitconfig", b".vimrc", b".npmrc",
                 b".bash_history", b".zsh_history", b".lesshst", b".DS_Store", b".CFUserTextEncoding"):
        w.file(budget, b"", name)
    apps = (b"Code/User", b"gh", b"fish", b"htop", b"nvim/lua", b"git", b"pulse", b"dconf")
    while budget.left > 0:
        if rng.random() < 0.5:
            folder = b".config/" + rng.choice(apps)
            w.file(budget, folder, file_name(rng, rng.choice(("json", "yml", "conf", ""))))
        elif rng.random() < 0.7:
            folder = b".local/share/" + rng.choice((b"recently-used", b"Trash/files", b"nvim/site",
                                                    b"fonts", b"applications"))
            w.file(budget, folder, file_name(rng, rng.choice(("desktop", "ttf", "txt", ""))))
        else:
            w.file(budget, b".Trash", words_name(rng, rng.choice(("pdf", "jpg", "zip", "txt"))))


# --- Developer parts ------------------------------------------------------------------

def build_package(w, budget, folder, name, depth):
    rng = w.rng
    pkg = folder + b"/" + name
    for meta in (b"package.json", b"README.md", b"LICENSE", b"index.js", b"CHANGELOG.md"):
        if not w.file(budget, pkg, meta):
            return
    for _ in range(rng.randint(0, 40)):
        sub = rng.choice((b"lib", b"dist", b"src", b"lib/utils", b"dist/esm", b"types", b"bin"))
        stem = words_name(rng, "", spaces=False)
        ext = rng.choice((b".js", b".js", b".js", b".d.ts", b".js.map", b".mjs", b".cjs", b".json"))
        if not w.file(budget, pkg + b"/" + sub, stem + ext):
            return
    if depth < 2 and rng.random() < 0.2:
        nested = pkg + b"/node_modules"
        for _ in range(rng.randint(1, 4)):
            build_package(w, budget, nested, pick(rng, NPM_PACKAGES), depth + 1)


def build_node_modules(w, budget, project):
    rng = w.rng
    modules = project + b"/node_modules"
    w.symlink(modules + b"/.bin", b"tsc", b"../typescript/bin/tsc")
    w.symlink(modules + b"/.bin", b"eslint", b"../eslint/bin/eslint.js")
    serial = 0
    while budget.left > 0:
        name = pick(rng, NPM_PACKAGES)
        if serial >= len(NPM_PACKAGES) // 2:
            name = name + b"-" + b(str(serial))
        serial += 1
        build_package(w, budget, modules, name, 0)


def build_sources(w, budget, project):
    rng = w.rng
    for name in (b"package.json", b"package-lock.json", b"README.md", b"tsconfig.json",
                 b"Makefile", b"Dockerfile"):
        w.file(budget, project, name)
    w.file(budget, project, b".gitignore")
    w.file(budget, project, b".env")
    while budget.left > 0:
        sub = rng.choice((b"src", b"src/components", b"src/pages", b"src/lib", b"test",
                          b"public", b"scripts", b"docs", b"src/components/forms"))
        ext = rng.choice((b".ts", b".tsx", b".js", b".css", b".md", b".test.ts", b".svg", b".json"))
        w.file(budget, project + b"/" + sub, words_name(rng, "", spaces=False) + ext)


def build_projects(w, node_files, source_files, git_files):
    rng = w.rng
    names = list(PROJECT_NAMES)
    rng.shuffle(names)
    weights = [rng.uniform(0.3, 2.0) for _ in names]
    for name, weight in zip(names, weights):
        project = b"Projects/" + b(name)
        share = weight / sum(weights)
        build_sources(w, Budget(int(source_files * share)), project)
        build_git(w, Budget(int(git_files * share)), project)
        build_node_modules(w, Budget(int(node_files * share)), project)


def build_apps(w, files):
    rng = w.rng
    for app in APPS:
        budget = Budget(files // len(APPS))
        bundle = b"Applications/" + b(app) + b".app/Contents"
        w.file(budget, bundle, b"Info.plist")
        w.file(budget, bundle, b"PkgInfo")
        w.sparse(budget, bundle + b"/MacOS", b(app.replace(" ", "")), rng.randint(20, 180) * 1_000_000)
        while budget.left > 0:
            sub = rng.choice((b"Resources", b"Resources/en.lproj", b"Resources/de.lproj",
                              b"Frameworks/Electron Framework.framework/Versions/A/Resources",
                              b"Resources/app/node_modules/" + pick(rng, NPM_PACKAGES)))
            ext = rng.choice((b".png", b".icns", b".strings", b".nib", b".js", b".pak", b".json"))
            w.file(budget, bundle + b"/" + sub, words_name(rng, "", spaces=False) + ext)
    # An unpacked app left in Downloads.
    loose = Budget(2)
    w.file(loose, b"Downloads/Obsidian.app/Contents", b"Info.plist")
    w.file(loose, b"Downloads/Obsidian.app/Contents/MacOS", b"Obsidian")


# --- Personal folders -----------------------------------------------------------------

def build_pictures(w, budget):
    rng = w.rng
    total = budget.left
    while budget.left > 0:
        year = rng.randint(2012, 2024)
        month, day = rng.randint(1, 12), rng.randint(1, 28)
        when = time.mktime((year, month, day, 12, 0, 0, 0, 0, -1))
        event = b"%d/%d-%02d-%02d %s" % (year, year, month, day,
                                         pick(rng, ("Birthday", "Holiday", "Hike", "Wedding",
                                                    "Family", "Weekend", "Concert", "Garden")))
        for _ in range(rng.randint(5, 120)):
            stem = b"IMG_%04d" % rng.randint(1, 9999)
            ext = rng.choice((b".JPG", b".JPG", b".HEIC", b".PNG", b".CR2", b".jpeg", b".MOV"))
            w.file(budget, b"Pictures/" + event, stem + ext, mtime=min(when, w.now))
        if budget.left < total * 0.05:
            break
    while budget.left > 0:
        stamp = time.localtime(w.days_ago(1, 4 * 365))
        name = time.strftime("Screen Shot %Y-%m-%d at %H.%M.%S.png", stamp)
        w.file(budget, b"Pictures/Screenshots", b(name))
    w.file(budget, b"Pictures", b".DS_Store")


def build_music(w, budget):
    rng = w.rng
    while budget.left > 0:
        artist = pick(rng, ARTISTS)
        album = words_name(rng, "").title()
        folder = b"Music/" + artist + b"/" + album
        ext = rng.choice((b".mp3", b".m4a", b".flac"))
        for track in range(1, rng.randint(6, 18)):
            title = words_name(rng, "").title()
            if not w.file(budget, folder, b"%02d %s%s" % (track, title, ext)):
                return
        w.file(budget, folder, b"cover.jpg")


def build_movies(w, budget):
    rng = w.rng
    big = ((b"Family Trip 2019.mov", 2_300_000_000), (b"Screen Recording 2023-02-11.mp4", 180_000_000),
           (b"Wedding Video Final.mkv", 4_100_000_000), (b"Drone footage/DJI_0042.MP4", 850_000_000))
    for name, size in big:
        folder, _, base = (b"Movies/" + name).rpartition(b"/")
        w.sparse(budget, folder, base, size, mtime=w.days_ago(60, 6 * 365))
    while budget.left > 0:
        folder = rng.choice((b"Movies", b"Movies/iMovie Library Exports", b"Movies/Clips"))
        ext = rng.choice(("mp4", "mov", "m4v", "srt", "avi"))
        w.file(budget, folder, words_name(rng, ext))


DOC_EXTENSIONS = ("pdf", "pdf", "docx", "xlsx", "pptx", "txt", "md", "pages", "numbers",
                  "key", "csv", "rtf", "odt", "jpg", "png", "zip", "tar.gz", "")
DOC_FOLDERS = ("Work", "Work/Clients", "Work/Reports", "Taxes", "Finance", "School",
               "Recipes", "Travel", "Notes", "House", "Health", "Archive/Old", "Scans")


def build_documents(w, budget):
    rng = w.rng
    w.sparse(budget, b"Documents/Virtual Machines", b"Ubuntu 22.04.vdi", 21_000_000_000,
             mtime=w.days_ago(400, 900))
    w.sparse(budget, b"Documents/Scans", b"scan archive 2015.pdf", 120_000_000, mtime=w.days_ago(3000, 3300))
    w.sparse(budget, b"Documents/Work", b"presentation-assets.zip", 99_999_999, mtime=w.days_ago(40, 300))
    for name in ("Café menu.pdf", "Über uns.docx", "日本語メモ.txt", "Résumé 2023.pdf",
                 "заметки.md", "naïve plan (final) [v2].txt"):
        w.file(budget, b"Documents/Notes", b(name))
    # One name in Latin-1, so not valid UTF-8.
    w.file(budget, b"Documents/Notes", b"caf\xe9 old latin1 notes.txt")
    for name in (b"README", b"Makefile", b"TODO", b"LICENSE", b"INSTALL"):
        w.file(budget, b"Documents/Work", name)
    while budget.left > 0:
        folder = b"Documents/" + pick(rng, DOC_FOLDERS)
        if rng.random() < 0.5:
            folder += b"/%d" % rng.randint(2012, 2024)
        if rng.random() < 0.2:
            folder += b"/" + words_name(rng, "")
        mtime = w.days_ago(1, 10 * 365) if rng.random() < 0.3 else None
        w.file(budget, folder, file_name(rng, rng.choice(DOC_EXTENSIONS)), mtime=mtime)
        if rng.random() < 0.01:
            w.file(budget, folder, b".DS_Store")


def build_desktop(w, budget):
    rng = w.rng
    w.file(budget, b"Desktop", b".localized", size=0)
    while budget.left > 0:
        folder = rng.choice((b"Desktop", b"Desktop", b"Desktop/untitled folder", b"Desktop/To sort"))
        if rng.random() < 0.4:
            name = time.strftime("Screenshot %Y-%m-%d at %H.%M.%S.png", time.localtime(w.days_ago(1, 900)))
            w.file(budget, folder, b(name))
        else:
            w.file(budget, folder, file_name(rng, rng.choice(DOC_EXTENSIONS)))


def build_downloads(w, budget):
    rng = w.rng
    big = ((b"ubuntu-22.04.3-desktop-amd64.iso", 4_900_000_000, 700),
           (b"Xcode_14.3.xip", 7_400_000_000, 500),
           (b"Docker.dmg", 610_000_000, 420),
           (b"Windows11_InsiderPreview.iso", 5_800_000_000, 1200),
           (b"LibreOffice_7.5.2_MacOS_x86-64.dmg", 300_000_000, 90),
           (b"InstallAssistant.pkg", 12_200_000_000, 10))
    for name, size, age_days in big:
        w.sparse(budget, b"Downloads", name, size, mtime=w.now - age_days * DAY)
    # Installers of every age over several years, most older than a month.
    installers = max(budget.left // 4, 1)
    for _ in range(installers):
        app = rng.choice(INSTALLERS)
        version = "%d.%d.%d" % (rng.randint(1, 30), rng.randint(0, 12), rng.randint(0, 9))
        ext = rng.choice(("dmg", "dmg", "pkg", "zip", "iso", "zip"))
        name = b("%s-%s.%s" % (app, version, ext)) if rng.random() < 0.7 else b("%s %s.%s" % (app, version, ext))
        if not w.file(budget, b"Downloads", name, mtime=w.days_ago(1, 7 * YEAR / DAY)):
            break
    while budget.left > 0:
        folder = b"Downloads" if rng.random() < 0.8 else b"Downloads/" + words_name(rng, "")
        ext = rng.choice(("pdf", "jpg", "png", "torrent", "tar.gz", "csv", "docx", "epub", "mp3", ""))
        w.file(budget, folder, file_name(rng, ext), mtime=w.days_ago(1, 5 * YEAR / DAY))


def build_library(w, budget):
    rng = w.rng
    w.sparse(budget, b"Library/Containers/com.docker.docker/Data/vms/0/data", b"Docker.raw", 64_000_000_000)
    bundle_ids = (b"com.apple.Safari", b"com.spotify.client", b"com.microsoft.VSCode", b"com.tinyspeck.slackmacgap",
                  b"org.mozilla.firefox", b"com.google.Chrome", b"us.zoom.xos", b"notion.id")
    while budget.left > 0:
        kind = rng.random()
        bundle_id = rng.choice(bundle_ids)
        if kind < 0.35:
            folder = b"Library/Caches/" + bundle_id + b"/Cache.db-" + hexname(rng, 1)
            w.file(budget, folder, hexname(rng, 16))
        elif kind < 0.6:
            app = b(rng.choice(APPS))
            folder = b"Library/Application Support/" + app + b"/" + rng.choice((b"IndexedDB", b"Local Storage/leveldb",
                                                                                  b"Service Worker/CacheStorage", b"GPUCache"))
            w.file(budget, folder, hexname(rng, 6) + rng.choice((b".ldb", b".log", b"", b"_0")))
        elif kind < 0.8:
            account = b"%08X-4A1B-9C3D-%012X" % (rng.randint(1, 3), rng.randint(1, 3))
            mailbox = rng.choice((b"INBOX", b"Sent Messages", b"Archive", b"Newsletters"))
            folder = b"Library/Mail/V9/" + account + b"/" + mailbox + b".mbox/Messages"
            w.file(budget, folder, b"%d.emlx" % rng.randint(1, 999999))
        elif kind < 0.92:
            folder = b"Library/Containers/" + bundle_id + b"/Data/Library/Preferences"
            w.file(budget, folder, bundle_id + b"." + hexname(rng, 4) + b".plist")
        else:
            w.file(budget, b"Library/Logs/" + bundle_id, words_name(rng, "log", spaces=False))


# --- Driver ---------------------------------------------------------------------------

SHARES = (
    # (part, share of all files); Documents takes the rest, about 10 %
    ("node_modules", 0.30),
    ("library", 0.14),
    ("pictures", 0.12),
    ("music", 0.06),
    ("git", 0.055),
    ("cache", 0.055),
    ("sources", 0.05),
    ("config", 0.035),
    ("downloads", 0.03),
    ("apps", 0.025),
    ("desktop", 0.015),
    ("movies", 0.005),
)


def generate(root, files, seed, sparse_content):
    rng = random.Random(seed)
    w = TreeWriter(root, rng, time.time(), sparse_content)
    share = {part: int(files * fraction) for part, fraction in SHARES}
    build_config(w, Budget(share["config"]))
    build_cache(w, Budget(share["cache"]))
    build_projects(w, share["node_modules"], share["sources"], share["git"])
    build_apps(w, share["apps"])
    build_library(w, Budget(share["library"]))
    build_pictures(w, Budget(share["pictures"]))
    build_music(w, Budget(share["music"]))
    build_movies(w, Budget(share["movies"]))
    build_downloads(w, Budget(share["downloads"]))
    build_desktop(w, Budget(share["desktop"]))
    # Documents last: it takes whatever the other parts left over, so the total is exact.
    build_documents(w, Budget(files - w.files))
    return w


def read_stamp(root):
    try:
        with open(os.path.join(root, STAMP_NAME), "rb") as stamp:
            return json.loads(stamp.read())
    except (OSError, ValueError):
        return None


def write_stamp(root, stamp):
    with open(os.path.join(root, STAMP_NAME), "w") as out:
        json.dump(stamp, out)


def prepare_root(root, wanted):
    """Returns True when ROOT already holds the wanted tree."""
    stamp = read_stamp(root)
    if stamp == wanted:
        return True
    if os.path.isdir(root) and os.listdir(root):
        if stamp is None:
            sys.exit("gen_tree.py: %s is not empty and was not made by this script; not touching it"
                     % os.fsdecode(root))
        print("%s: removing the tree made with other arguments (%s)" % (os.fsdecode(root), stamp))
        shutil.rmtree(root)
    os.makedirs(root, exist_ok=True)
    return False


def main():
    parser = argparse.ArgumentParser(description=__doc__.splitlines()[0])
    parser.add_argument("root")
    parser.add_argument("--files", type=int, default=500_000)
    parser.add_argument("--seed", type=int, default=1)
    parser.add_argument("--sparse-content", action="store_true",
                        help="sizes by truncation only: no file costs a data block")
    args = parser.parse_args()
    if args.files < 1000:
        parser.error("--files must be at least 1000")
    root = os.fsencode(os.path.abspath(args.root))
    wanted = {"version": GENERATOR_VERSION, "files": args.files, "seed": args.seed, "complete": True}
    if args.sparse_content:
        wanted["sparse_content"] = True
    if prepare_root(root, wanted):
        print("%s: tree already there" % os.fsdecode(root))
        return
    write_stamp(root, dict(wanted, complete=False))
    started = time.monotonic()
    w = generate(root, args.files, args.seed, args.sparse_content)
    write_stamp(root, wanted)
    print("%s: %d files (%d hidden or in hidden folders, %.1f%%), %d folders, %d sparse (%d >= 100 MB) in %.1f s"
          % (os.fsdecode(root), w.files, w.hidden_files, 100.0 * w.hidden_files / max(w.files, 1),
             len(w.folders), w.sparse_files, w.big_files, time.monotonic() - started))


if __name__ == "__main__":
    main()
