// Stored-bank decoding on hostile bytes: a bank of the asked shape or a
// refusal with a reason, never a crash or a bank of another shape.
#include "memory/MemoryBank.h"
#include "memory/StoredBanks.h"

#include <cstdlib>

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *data, size_t size)
{
    const QByteArray bytes(reinterpret_cast<const char *>(data), static_cast<qsizetype>(size));
    for (auto [lists, perList] : {std::pair{11, 4}, std::pair{11, 10}}) {
        QString error;
        const std::optional<MemoryBank> bank = StoredBanks::decode(bytes, lists, perList, &error);
        if (!bank) {
            if (error.isEmpty())
                std::abort();
            continue;
        }
        if (!bank->hasShape(lists, perList))
            std::abort();
        const std::optional<MemoryBank> again =
            StoredBanks::decode(StoredBanks::encode(*bank), lists, perList, &error);
        if (!again || *again != *bank)
            std::abort();
    }
    return 0;
}
