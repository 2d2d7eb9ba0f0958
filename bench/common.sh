# SPDX-License-Identifier: GPL-3.0-or-later
# What the benchmark scripts share: where things are, messages, Debian packages and the
# Release build. Sourced by them, not run.

SOURCE=$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)
BUILD=$SOURCE/build-bench

note() { printf '%s\n' "$*" >&2; }

# install_packages SCRIPT PACKAGE...: installs the missing Debian packages named (none:
# nothing to do). Needs root; without it, says what is missing and exits.
install_packages() {
    local script=$1
    shift
    [ $# -eq 0 ] && return
    if [ "$(id -u)" -ne 0 ]; then
        note "$script: missing $*; install them (apt-get install $*) or run as root"
        exit 1
    fi
    note "Installing $*…"
    apt-get install -y --no-install-recommends "$@" >/dev/null ||
        { apt-get update >/dev/null && apt-get install -y --no-install-recommends "$@" >/dev/null; }
}

# build_release TARGET LOG: builds TARGET in $BUILD with CMAKE_BUILD_TYPE=Release, the
# output into LOG; on failure shows LOG and exits.
build_release() {
    note "Building $1 (Release) in $BUILD…"
    if ! { cmake -S "$SOURCE" -B "$BUILD" -G Ninja -DCMAKE_BUILD_TYPE=Release &&
           cmake --build "$BUILD" --target "$1"; } >"$2" 2>&1; then
        cat "$2" >&2
        exit 1
    fi
}

# cli_and_bench LOGDIR: sets CLI and BENCH to $LUMIVANE_CLI and $LUMIVANE_BENCH, or builds
# each that is not named (Release, logs in LOGDIR).
cli_and_bench() {
    if [ -n "${LUMIVANE_CLI:-}" ]; then
        CLI=$LUMIVANE_CLI
    else
        build_release lumivane-cli "$1/build.log"
        CLI=$BUILD/lumivane-cli
    fi
    if [ -n "${LUMIVANE_BENCH:-}" ]; then
        BENCH=$LUMIVANE_BENCH
    else
        build_release lumivane-bench "$1/build-bench.log"
        BENCH=$BUILD/bench/lumivane-bench
    fi
}
