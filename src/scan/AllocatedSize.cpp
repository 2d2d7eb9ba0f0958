#include "scan/AllocatedSize.h"

#include "model/ByteSum.h"
#include "platform/FileWalker.h"
#include "platform/Paths.h"

namespace {
class AllocatedSizeSink final : public WalkSink {
public:
    void file(WalkFolder&, QByteArrayView, const FileMeta& meta) override { total = addBytes(total, meta.allocated); }
    qint64 total = 0;
};
} // namespace

qint64 allocatedSize(const QByteArray& folder, std::stop_token stop)
{
    AllocatedSizeSink sink;
    walkTree(paths::standardize(folder), WalkOptions{false, true}, stop, sink);
    return sink.total;
}
