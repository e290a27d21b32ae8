#include "channels/batch_fun.h"

#include <fstream>
#include <system_error>

namespace tmk {

namespace {

bool IsRegularFile(const std::filesystem::path& p) {
    std::error_code ec;
    return !p.empty() && std::filesystem::is_regular_file(p, ec);
}

bool ReadRecord(BatchFunRec& rec, const std::filesystem::path& file) {
    std::ifstream in(file, std::ios::binary);
    if (!in) return false;
    BatchFunRec bytes{};
    in.read(reinterpret_cast<char*>(bytes.data()), kBatchFunSize);
    if (in.bad()) return false;
    rec = bytes;
    return true;
}

}  // namespace

void DefaultBatchFun(BatchFunRec& gBatchFun) {
    for (const BatchFunItem& item : kBatchFunLayout) gBatchFun[item.byte] = item.defaultValue;
}

int ByteToCheck(uint8_t flag) { return flag != 0 ? 1 : 0; }

void LoadBatchFun(BatchFunRec& gBatchFun, const std::filesystem::path& file,
                  const std::filesystem::path& shippedFile) {
    if (IsRegularFile(file)) {
        ReadRecord(gBatchFun, file);
        return;
    }
    if (IsRegularFile(shippedFile)) {
        ReadRecord(gBatchFun, shippedFile);
        return;
    }
    DefaultBatchFun(gBatchFun);
    SaveBatchFun(gBatchFun, file);
}

bool SaveBatchFun(const BatchFunRec& gBatchFun, const std::filesystem::path& file) {
    std::fstream out(file, std::ios::binary | std::ios::in | std::ios::out);
    if (!out) {
        std::error_code ec;
        if (std::filesystem::exists(file, ec)) return false;
        out.clear();
        out.open(file, std::ios::binary | std::ios::out);
        if (!out) return false;
    }
    out.seekp(0);
    out.write(reinterpret_cast<const char*>(gBatchFun.data()), kBatchFunSize);
    out.flush();
    return static_cast<bool>(out);
}

}  // namespace tmk
