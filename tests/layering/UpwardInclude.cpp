// SPDX-License-Identifier: GPL-3.0-or-later
// Compiled as part of the model layer by the layering test: it must not find the header of
// the state object above it.
#include "model/FileItem.h"
#include "state/ScanModel.h"
