#pragma once

#include "model/FileItem.h"
#include "model/ItemRules.h"
#include "model/PlaceRules.h"
#include "model/Revalidation.h"

#include <QString>

#include <optional>

// The rules applied to `item` as the kernel finds it: the restriction rule on the resolved
// path and on where a link at its end leads (a link into ~/Library is refused although the
// stored path lies elsewhere); never "/", its direct children, the home folder itself, a
// mount point or anything inside a Trash; then whether the current user may delete it.
// Any thread.
Revalidation revalidate(const FileItem& item, const HomePaths& home);

// revalidate() with the home Trash looked up before. Any thread.
Revalidation revalidate(const FileItem& item, const HomePaths& home, const HomeTrash& trash);

// revalidate()'s failure alone. Absent: the item may be moved. Any thread.
std::optional<QString> revalidationFailure(const FileItem& item, const HomePaths& home);
