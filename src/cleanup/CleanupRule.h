#pragma once

#include <QString>

#include <optional>

// The kinds of cleanup the application runs; each may start only when the rule says so.
enum class CleanupKind : quint8 {
    Files,            // scanned files: a row's move, the selection
    Folder,           // a folder of the results, whole
    DeveloperFolders, // measured developer folders
    PutBack,          // a receipt's items, back from the Trash
    Simulators,       // the simulator tool's removal of unavailable devices
};

// What runs at the moment a cleanup is asked for.
struct CleanupActivity {
    bool scanning = false;
    bool verifyingDuplicates = false;
    bool measuringDeveloperStorage = false;
    std::optional<CleanupKind> running; // the cleanup under way, if any
};

// Why a cleanup may not start now: what stands in the way, in words for the person who asked.
struct CleanupRefusal {
    enum class Cause : quint8 {
        CleanupRunning,
        Scanning,
        VerifyingDuplicates,
        MeasuringDeveloperStorage,
        NothingToMove, // asked for no item
    };
    Cause cause;
    QString text;
};

// Whether a cleanup of `kind` with `itemCount` items may start now; absent when it may. One cleanup at a time. Moves
// and Put Back change the results, so they wait for a running scan and duplicate verification, whose results would
// otherwise be published over the change or name files that moved; developer folders wait for
// their measuring too. The simulator request touches no result. Pure.
std::optional<CleanupRefusal> cleanupRefusal(const CleanupActivity& now, CleanupKind kind, qsizetype itemCount);
