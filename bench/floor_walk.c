// SPDX-License-Identifier: GPL-3.0-or-later
// The floor of a scan: how fast this machine lists a tree and reads every visible file's
// metadata, with no model at all. Folders are read with getdents64 and each regular file
// is stat'ed with fstatat, names starting with "." are neither counted nor entered unless
// HIDDEN is "hidden" (then only "." and ".." are left out), links are never followed.
// THREADS threads (default 2) take folders from one shared stack.
//
//   floor_walk ROOT [THREADS [hidden]]      prints "files: N" and "bytes: N"
//
// Built by the scan benchmark (cc -O2 -pthread); a stand-alone program so that what it
// measures cannot depend on anything the product links.
#define _GNU_SOURCE
#include <dirent.h>
#include <fcntl.h>
#include <pthread.h>
#include <stdint.h>
#include <stdio.h>
#include <stdlib.h>
#include <string.h>
#include <sys/stat.h>
#include <sys/syscall.h>
#include <unistd.h>

static int enterHidden; // set once before the threads start

struct dirent64_raw {
    uint64_t d_ino;
    int64_t d_off;
    unsigned short d_reclen;
    unsigned char d_type;
    char d_name[];
};

// A folder waiting to be listed: its parent's descriptor (shared, counted) and its name.
struct parent {
    int fd;
    int refs; // guarded by the stack's lock
};

struct pending {
    struct parent* parent; // NULL for the root
    char* name;
};

static struct {
    pthread_mutex_t lock;
    pthread_cond_t changed;
    struct pending* items;
    size_t count, capacity;
    int busy; // threads listing a folder now
} stack = {PTHREAD_MUTEX_INITIALIZER, PTHREAD_COND_INITIALIZER, NULL, 0, 0, 0};

static void release(struct parent* parent)
{
    if (!parent)
        return;
    pthread_mutex_lock(&stack.lock);
    int last = --parent->refs == 0;
    pthread_mutex_unlock(&stack.lock);
    if (last) {
        close(parent->fd);
        free(parent);
    }
}

// Under the lock.
static void push(struct parent* parent, const char* name, size_t length)
{
    if (stack.count == stack.capacity) {
        stack.capacity = stack.capacity ? stack.capacity * 2 : 1024;
        stack.items = realloc(stack.items, stack.capacity * sizeof *stack.items);
        if (!stack.items)
            abort();
    }
    char* copy = malloc(length + 1);
    memcpy(copy, name, length + 1);
    stack.items[stack.count++] = (struct pending){parent, copy};
    parent->refs++;
}

struct totals {
    uint64_t files, bytes;
};

static void list(int fd, struct totals* totals, char* buffer, size_t size)
{
    struct parent* self = malloc(sizeof *self);
    self->fd = fd;
    self->refs = 1;
    for (;;) {
        long n = syscall(SYS_getdents64, fd, buffer, size);
        if (n <= 0)
            break;
        // Subfolders of this buffer, pushed under one lock.
        char* folders[512];
        size_t folderCount = 0;
        for (long offset = 0; offset < n;) {
            struct dirent64_raw* entry = (struct dirent64_raw*)(buffer + offset);
            offset += entry->d_reclen;
            if (entry->d_name[0] == '.' &&
                (!enterHidden || entry->d_name[1] == 0 || (entry->d_name[1] == '.' && entry->d_name[2] == 0)))
                continue;
            unsigned char type = entry->d_type;
            struct stat st;
            if (type == DT_UNKNOWN || type == DT_REG) {
                if (fstatat(fd, entry->d_name, &st, AT_SYMLINK_NOFOLLOW) != 0)
                    continue;
                type = S_ISREG(st.st_mode) ? DT_REG : S_ISDIR(st.st_mode) ? DT_DIR : DT_LNK;
            }
            if (type == DT_REG) {
                totals->files++;
                totals->bytes += (uint64_t)st.st_size;
            } else if (type == DT_DIR) {
                folders[folderCount++] = entry->d_name;
                if (folderCount == sizeof folders / sizeof *folders) {
                    pthread_mutex_lock(&stack.lock);
                    for (size_t i = 0; i < folderCount; i++)
                        push(self, folders[i], strlen(folders[i]));
                    pthread_cond_broadcast(&stack.changed);
                    pthread_mutex_unlock(&stack.lock);
                    folderCount = 0;
                }
            }
        }
        if (folderCount) {
            pthread_mutex_lock(&stack.lock);
            for (size_t i = 0; i < folderCount; i++)
                push(self, folders[i], strlen(folders[i]));
            pthread_cond_broadcast(&stack.changed);
            pthread_mutex_unlock(&stack.lock);
        }
    }
    release(self);
}

static void* worker(void* arg)
{
    struct totals* totals = arg;
    const size_t size = 32 * 1024;
    char* buffer = malloc(size);
    for (;;) {
        pthread_mutex_lock(&stack.lock);
        while (stack.count == 0 && stack.busy > 0)
            pthread_cond_wait(&stack.changed, &stack.lock);
        if (stack.count == 0) { // nothing pending and nobody listing: the walk is over
            pthread_cond_broadcast(&stack.changed);
            pthread_mutex_unlock(&stack.lock);
            break;
        }
        struct pending next = stack.items[--stack.count];
        stack.busy++;
        pthread_mutex_unlock(&stack.lock);

        int fd = openat(next.parent->fd, next.name, O_RDONLY | O_DIRECTORY | O_NOFOLLOW | O_CLOEXEC);
        free(next.name);
        release(next.parent);
        if (fd >= 0)
            list(fd, totals, buffer, size);

        pthread_mutex_lock(&stack.lock);
        stack.busy--;
        pthread_cond_broadcast(&stack.changed);
        pthread_mutex_unlock(&stack.lock);
    }
    free(buffer);
    return NULL;
}

int main(int argc, char** argv)
{
    if (argc < 2) {
        fprintf(stderr, "usage: floor_walk ROOT [THREADS [hidden]]\n");
        return 2;
    }
    int threads = argc > 2 ? atoi(argv[2]) : 2;
    enterHidden = argc > 3 && strcmp(argv[3], "hidden") == 0;
    if (threads < 1 || threads > 64)
        threads = 2;
    int root = open(argv[1], O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    if (root < 0) {
        perror(argv[1]);
        return 1;
    }
    // The root's "parent" is the root itself, opened again as ".".
    struct parent* top = malloc(sizeof *top);
    top->fd = root;
    top->refs = 1;
    pthread_mutex_lock(&stack.lock);
    push(top, ".", 1);
    pthread_mutex_unlock(&stack.lock);
    release(top);

    pthread_t ids[64];
    struct totals totals[64];
    memset(totals, 0, sizeof totals);
    for (int i = 1; i < threads; i++)
        pthread_create(&ids[i], NULL, worker, &totals[i]);
    worker(&totals[0]);
    uint64_t files = totals[0].files, bytes = totals[0].bytes;
    for (int i = 1; i < threads; i++) {
        pthread_join(ids[i], NULL);
        files += totals[i].files;
        bytes += totals[i].bytes;
    }
    printf("files: %llu\nbytes: %llu\n", (unsigned long long)files, (unsigned long long)bytes);
    return 0;
}
