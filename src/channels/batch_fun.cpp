/*
 * Keeps the batch editor's flag bytes in memory and in a file: loading copies the stored record
 * or, when there is no file, sets and writes the defaults.
 */
#include "channels/batch_fun.h"

#include <algorithm>

#include "platform/record_file.h"

namespace tmk {

void DefaultBatchFun(BatchFunRec& gBatchFun) {
    // The layout names each byte from 0 to 20 once, so the whole record is overwritten.
    for (const BatchFunItem& item : kBatchFunLayout) gBatchFun[item.byte] = item.defaultValue;
}

int ByteToCheck(uint8_t flag) { return flag != 0 ? 1 : 0; }

bool LoadBatchFun(BatchFunRec& gBatchFun, const Folders& folders) {
    const std::string path = folders.ReadPath(kBatchFunFile);
    if (FileLength(path)) {  // a regular file
        if (const auto bytes = ReadRecord(path, kBatchFunSize, Missing::Fail))
            std::copy(bytes->begin(), bytes->end(), gBatchFun.begin());
        return true;
    }
    DefaultBatchFun(gBatchFun);
    return SaveBatchFun(gBatchFun, folders);
}

bool SaveBatchFun(const BatchFunRec& gBatchFun, const Folders& folders) {
    return WriteRecord(folders.WritePath(kBatchFunFile), Bytes(gBatchFun.begin(), gBatchFun.end()));
}

}  // namespace tmk
