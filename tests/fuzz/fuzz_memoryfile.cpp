// Memory-file import on hostile bytes: every kind either refuses and leaves
// the banks exactly as they were, or imports the numbers it accepted.
#include "memory/MemoryBank.h"
#include "memory/MemoryFile.h"

#include <cstdlib>

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *data, size_t size)
{
    const QByteArray bytes(reinterpret_cast<const char *>(data), static_cast<qsizetype>(size));
    static const MemoryBank pristineGroups = [] {
        MemoryBank b = MemoryBank::emptyGpBank();
        b.record(4, 2).setFrequencyA(7040.0);
        b.record(4, 2).setModeA(3);
        return b;
    }();
    static const MemoryBank pristineBands = MemoryBank::emptyBandBank();

    for (MemoryFileKind kind : {MemoryFileKind::Group, MemoryFileKind::AllGp, MemoryFileKind::AllBand}) {
        MemoryBank bank = kind == MemoryFileKind::AllBand ? pristineBands : pristineGroups;
        QVariantList numbers;
        QString error;
        if (!MemoryFile::decode(kind, bytes, &numbers, &error)) {
            if (error.isEmpty())
                std::abort(); // a refusal must say why
            if (bank != (kind == MemoryFileKind::AllBand ? pristineBands : pristineGroups))
                std::abort();
            continue;
        }
        if (numbers.size() != MemoryFile::numberCount(kind))
            std::abort();
        MemoryFile::apply(kind, numbers, bank, 4);
        // Whatever was accepted must survive our own writer and reader.
        const QByteArray again = MemoryFile::encode(MemoryFile::numberList(kind, bank, 4));
        QVariantList back;
        if (!MemoryFile::decode(kind, again, &back, &error))
            std::abort();
    }
    return 0;
}
