#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <span>
#include <vector>

namespace ui {

// Compresses a long input as one zlib stream, made of pieces that are
// deflated on several threads at once. Each piece but the last is deflated
// on its own and ends on a byte boundary (a sync flush), so the pieces laid
// end to end are one valid deflate stream; the stream's checksum is put
// together from the pieces' checksums. A piece starts with no history of the
// one before it, which costs a little size at each joint.
//
// The compressed stream goes to the sink in order, on the calling thread:
// the zlib header with the first piece's share, the checksum with the last's.
class JoinedDeflate {
public:
    // Takes the next part of the compressed stream; false stops the
    // compression (a failed write).
    using Sink = std::function<bool(std::span<const std::uint8_t> compressed)>;

    // level and strategy as zlib takes them; threads below 2 compress each
    // piece on the calling thread as it is added.
    JoinedDeflate(int level, int strategy, int threads, Sink sink);
    ~JoinedDeflate();
    JoinedDeflate(const JoinedDeflate&) = delete;
    JoinedDeflate& operator=(const JoinedDeflate&) = delete;

    // Queues a piece; the one with last set ends the stream. Waits while a
    // piece per thread is already waiting. False once the stream has failed
    // (the sink refused, or zlib found no memory); later pieces are then
    // dropped.
    bool Add(std::vector<std::uint8_t> piece, bool last);
    // An empty buffer for the next piece: one that an earlier piece was
    // given in, when there is one, so that the memory is reused rather
    // than asked for and cleared again.
    std::vector<std::uint8_t> SpareBuffer();
    // Waits for every piece and hands the rest of the stream to the sink.
    // True when the whole stream reached the sink, ended by a last piece.
    bool Finish();

private:
    struct Shared;
    std::unique_ptr<Shared> shared_;
};

} // namespace ui
