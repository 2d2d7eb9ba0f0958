// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QString>

#include <optional>

// How a request to the simulator tool to delete unavailable devices ended: the tool's
// output text when it did not succeed (absent when that text is not valid UTF-8).
struct SimulatorRun {
    bool succeeded = false;
    std::optional<QString> output;
};

// Runs `tool simctl delete unavailable` and waits for it. Blocks: call it from a
// background task.
SimulatorRun runSimulatorCleanup(const QString& tool);
