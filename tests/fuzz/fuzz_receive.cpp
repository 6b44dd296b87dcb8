// The receive path on arbitrary bytes: chunks into the framer and the reply
// parser, and transfers copying from the snapshot they leave. The input is
// cut into chunks at 0xFF bytes; each wait of a transfer delivers one chunk.
#include "link/ReplyFramer.h"
#include "link/ReplyParser.h"
#include "memory/MemoryBank.h"
#include "transfer/MemoryTransfer.h"
#include "transfer/RadioInterface.h"

#include <cstdlib>

namespace {

class ChunkRadio : public RadioInterface
{
public:
    explicit ChunkRadio(QList<QByteArray> chunks) : m_chunks(std::move(chunks)) {}
    bool isConnected() const override { return true; }
    void send(const QString &) override {}
    bool wait(double) override
    {
        if (m_next < m_chunks.size())
            m_framer.feed(m_chunks.at(m_next++), [this](QStringView r) { m_parser.analyseCommand(r); });
        if (m_framer.pending().size() > 2 * ReplyFramer::MaxPending)
            std::abort(); // a stream without ";" must not grow without bound
        return true;
    }
    const RadioSnapshot &snapshot() const override { return m_parser.snapshot(); }

private:
    QList<QByteArray> m_chunks;
    qsizetype m_next = 0;
    ReplyFramer m_framer;
    ReplyParser m_parser;
};

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *data, size_t size)
{
    const QByteArray bytes(reinterpret_cast<const char *>(data), static_cast<qsizetype>(size));
    QList<QByteArray> chunks = bytes.split('\xff');

    MemoryBank bands = MemoryBank::emptyBandBank();
    MemoryBank groups = MemoryBank::emptyGpBank();
    ChunkRadio radio(chunks);
    MemoryTransfer transfer(radio, bands, groups);
    transfer.readAllBand(5);
    transfer.readGpGroup(3);
    transfer.readVfoIntoGpMem(0, 0);
    transfer.writeGpGroup(3);
    // Nothing outside the records those operations own may have changed.
    const MemoryBank freshBands = MemoryBank::emptyBandBank();
    const MemoryBank freshGroups = MemoryBank::emptyGpBank();
    for (int b = 0; b < MemoryBank::BandCount; ++b)
        for (int s = 0; s < MemoryBank::BandSlots; ++s)
            if (b != 5 && bands.record(b, s) != freshBands.record(b, s))
                std::abort();
    for (int g = 0; g < MemoryBank::GroupCount; ++g)
        for (int s = 0; s < MemoryBank::GroupSlots; ++s)
            if (g != 3 && !(g == 0 && s == 0) && groups.record(g, s) != freshGroups.record(g, s))
                std::abort();
    return 0;
}
