// SPDX-License-Identifier: GPL-3.0-or-later
#include "state/DuplicateSearchFeed.h"

std::shared_ptr<DuplicateSearch> duplicateSearchFedByScan(ScanModel& model)
{
    auto search = std::make_shared<DuplicateSearch>();
    auto fed = std::make_shared<qsizetype>(0);
    QObject::connect(&model, &ScanModel::filesChanged, &model, [&model, search, fed] {
        // While scanning, batches only append to `files`; the reordered complete list
        // reaches the search when the verification finishes it.
        const FileList& files = model.files();
        if (!model.scanning() || files.size() <= *fed)
            return;
        search->add(files.sliced(*fed));
        *fed = files.size();
    });
    return search;
}
