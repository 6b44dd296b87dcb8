// The property-list reader and the keyed-archive layer on hostile bytes:
// a value or a refusal with a reason; whatever is accepted re-encodes.
#include "memory/BinaryPlist.h"
#include "memory/KeyedArchive.h"

#include <cstdlib>

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *data, size_t size)
{
    const QByteArray bytes(reinterpret_cast<const char *>(data), static_cast<qsizetype>(size));
    QString error;
    const std::optional<PlistValue> top = BinaryPlist::read(bytes, &error);
    if (!top && error.isEmpty())
        std::abort();
    if (top) {
        QString again;
        if (!BinaryPlist::read(BinaryPlist::write(*top), &again))
            std::abort();
    }
    error.clear();
    const std::optional<KeyedArchive::Node> root = KeyedArchive::decode(bytes, &error);
    if (!root && error.isEmpty())
        std::abort();
    return 0;
}
