// The fixed-layout records: any bytes decode into the record the input picks or are refused;
// a decoded record encodes back to the bytes it came from (the length and the header padding
// aside, which the encoder sets).

#include <fuzzer/FuzzedDataProvider.h>

#include <cstdlib>
#include <cstring>
#include <memory>
#include <string>

#include "model/MsgBuffer.h"
#include "model/QZHEAD.h"
#include "model/RecordTable.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* bytes, std::size_t size) {
    FuzzedDataProvider data(bytes, size);
    const auto records = RecordTable::all();
    const RecordInfo& info = records[data.ConsumeIntegralInRange<std::size_t>(0, records.size() - 1)];
    const std::string image = data.ConsumeRemainingBytesAsString();

    MsgBuffer in(image.data(), static_cast<int>(image.size()));
    const std::unique_ptr<QZObjectBase> record = info.create();
    if (record->bodySize() != info.bodySize) std::abort();
    if ((*record << in) != 0) return 0;
    if (image.size() != static_cast<std::size_t>(QZHEAD::kSize + info.bodySize)) std::abort();

    MsgBuffer out;
    if ((*record >> out) != 0 || out.m_len != in.m_len) std::abort();
    if (std::memcmp(out.m_data + 4, in.m_data + 4, 6) != 0) std::abort();
    if (std::memcmp(out.m_data + QZHEAD::kSize, in.m_data + QZHEAD::kSize, static_cast<std::size_t>(info.bodySize)) != 0)
        std::abort();
    return 0;
}
