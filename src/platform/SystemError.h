// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "platform/FileSystem.h"

#include <QString>

#include <optional>

// The C library's text for an errno value ("Permission denied"), in the user's locale, for
// messages that say why the system refused.
QString systemErrorText(int error);

// The cause of a refusal in words that name it ("It is on a read-only file system."), for the
// causes that are not about whose the item is; absent for those, whose text the caller gives.
std::optional<QString> deleteRefusalText(filesystem::DeleteRefusal refusal);
