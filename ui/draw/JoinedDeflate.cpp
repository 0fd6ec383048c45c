#include "ui/draw/JoinedDeflate.h"

#include <zlib.h>

#include <array>
#include <condition_variable>
#include <deque>
#include <mutex>
#include <new>
#include <thread>
#include <utility>

namespace ui {

namespace {

// A raw deflate stream (no zlib header or checksum of its own) with zlib's
// largest window and default memory.
constexpr int kRawWindowBits = -15;
constexpr int kMemoryLevel = 8;
constexpr std::size_t kHeaderBytes = 2;
constexpr std::size_t kChecksumBytes = 4;
// A sync flush adds an empty stored block, at most this many bytes beyond
// deflateBound's figure.
constexpr std::size_t kFlushMarginBytes = 16;
// Pieces queued beyond one per thread: enough to keep every thread busy
// while the caller makes the next one, few enough to hold little memory.
constexpr std::size_t kPiecesWaiting = 1;

// The two bytes that open a zlib stream: deflate with a 32 KiB window, the
// level class that zlib itself would write, and the check bits.
std::array<std::uint8_t, kHeaderBytes> ZlibHeader(int level, int strategy)
{
    int levelClass = 0;
    if (strategy < Z_HUFFMAN_ONLY && level >= 2)
        levelClass = level < 6 ? 1 : level == 6 || level == Z_DEFAULT_COMPRESSION ? 2 : 3;
    const int cmf = 0x78;
    int flags = levelClass << 6;
    flags += 31 - (cmf * 256 + flags) % 31;
    return {static_cast<std::uint8_t>(cmf), static_cast<std::uint8_t>(flags)};
}

struct Piece {
    std::vector<std::uint8_t> bytes;
    bool last = false;
    bool started = false;
    bool done = false;
    bool ok = true;
    uLong adler = 0;
    uLong length = 0;
    std::vector<std::uint8_t> compressed;
};

// One worker's deflate state, reset for each piece.
class Deflater {
public:
    Deflater(int level, int strategy)
    {
        ready_ = deflateInit2(&stream_, level, Z_DEFLATED, kRawWindowBits, kMemoryLevel, strategy) == Z_OK;
    }
    ~Deflater()
    {
        if (ready_)
            deflateEnd(&stream_);
    }
    Deflater(const Deflater&) = delete;
    Deflater& operator=(const Deflater&) = delete;

    // Deflates the piece's bytes into its compressed share, with room in
    // front for the zlib header; the bytes' buffer is left in the piece.
    void Compress(Piece& piece)
    {
        const std::vector<std::uint8_t>& bytes = piece.bytes;
        piece.length = static_cast<uLong>(bytes.size());
        piece.adler = adler32(adler32(0, nullptr, 0), bytes.data(), static_cast<uInt>(bytes.size()));
        if (!ready_ || deflateReset(&stream_) != Z_OK) {
            piece.ok = false;
            return;
        }
        // The scratch is written only as far as the output goes, and a map
        // deflates to a small part of its size: untouched, most of it takes
        // no memory.
        const std::size_t room = deflateBound(&stream_, piece.length) + kFlushMarginBytes;
        if (room > scratchSize_) {
            scratch_.reset(new (std::nothrow) std::uint8_t[room]);
            scratchSize_ = scratch_ ? room : 0;
            if (!scratch_) {
                piece.ok = false;
                return;
            }
        }
        stream_.next_in = const_cast<std::uint8_t*>(bytes.data());
        stream_.avail_in = static_cast<uInt>(bytes.size());
        stream_.next_out = scratch_.get();
        stream_.avail_out = static_cast<uInt>(room);
        const int result = deflate(&stream_, piece.last ? Z_FINISH : Z_SYNC_FLUSH);
        const bool complete = piece.last ? result == Z_STREAM_END : result == Z_OK && stream_.avail_out > 0;
        if (!complete || stream_.avail_in != 0) {
            piece.ok = false;
            return;
        }
        const std::size_t written = room - stream_.avail_out;
        piece.compressed.reserve(kHeaderBytes + written + kChecksumBytes);
        piece.compressed.resize(kHeaderBytes);
        piece.compressed.insert(piece.compressed.end(), scratch_.get(), scratch_.get() + written);
    }

private:
    z_stream stream_{};
    bool ready_ = false;
    std::unique_ptr<std::uint8_t[]> scratch_;
    std::size_t scratchSize_ = 0;
};

} // namespace

struct JoinedDeflate::Shared {
    int level = 0;
    int strategy = 0;
    Sink sink;
    std::size_t mostInFlight = 1;

    std::mutex mutex;
    std::condition_variable workToDo;
    std::condition_variable pieceDone;
    std::deque<std::unique_ptr<Piece>> pieces; // in stream order, oldest first
    bool stopping = false;
    std::vector<std::thread> workers;
    std::unique_ptr<Deflater> ownDeflater; // with no workers

    // The calling thread's side.
    bool failed = false;
    bool ended = false;
    bool wroteHeader = false;
    uLong adler = 1;

    std::vector<std::vector<std::uint8_t>> spares; // under the lock

    // Keeps the piece's input buffer for a later piece; under the lock.
    void SpareOf(Piece& piece)
    {
        piece.bytes.clear();
        spares.push_back(std::move(piece.bytes));
        piece.bytes = {};
    }

    Piece* NextToStart()
    {
        for (const auto& piece : pieces)
            if (!piece->started)
                return piece.get();
        return nullptr;
    }

    void Work()
    {
        Deflater deflater(level, strategy);
        std::unique_lock lock(mutex);
        for (;;) {
            workToDo.wait(lock, [this] { return stopping || NextToStart(); });
            Piece* piece = NextToStart();
            if (!piece)
                return;
            piece->started = true;
            lock.unlock();
            deflater.Compress(*piece);
            lock.lock();
            SpareOf(*piece);
            piece->done = true;
            pieceDone.notify_all();
        }
    }

    // Hands a compressed piece to the sink, with the header before the first
    // and the checksum after the last. Called without the lock.
    void Write(Piece& piece)
    {
        if (failed)
            return;
        if (!piece.ok) {
            failed = true;
            return;
        }
        std::size_t from = kHeaderBytes;
        if (!wroteHeader) {
            const auto header = ZlibHeader(level, strategy);
            piece.compressed[0] = header[0];
            piece.compressed[1] = header[1];
            from = 0;
            wroteHeader = true;
        }
        adler = adler32_combine(adler, piece.adler, static_cast<z_off_t>(piece.length));
        if (piece.last) {
            for (int shift = 24; shift >= 0; shift -= 8)
                piece.compressed.push_back(static_cast<std::uint8_t>(adler >> shift));
            ended = true;
        }
        if (!sink(std::span(piece.compressed).subspan(from)))
            failed = true;
        piece.compressed = {};
    }

    // Writes the finished pieces at the front, waiting for the front one
    // while limit or more pieces are queued.
    void WriteFinished(std::size_t limit)
    {
        for (;;) {
            std::unique_ptr<Piece> front;
            {
                std::unique_lock lock(mutex);
                if (pieces.empty())
                    return;
                if (!pieces.front()->done) {
                    if (pieces.size() < limit)
                        return;
                    pieceDone.wait(lock, [this] { return pieces.front()->done; });
                }
                front = std::move(pieces.front());
                pieces.pop_front();
            }
            Write(*front);
        }
    }
};

JoinedDeflate::JoinedDeflate(int level, int strategy, int threads, Sink sink) : shared_(std::make_unique<Shared>())
{
    shared_->level = level;
    shared_->strategy = strategy;
    shared_->sink = std::move(sink);
    if (threads < 2) {
        shared_->ownDeflater = std::make_unique<Deflater>(level, strategy);
        return;
    }
    shared_->mostInFlight = static_cast<std::size_t>(threads) + kPiecesWaiting;
    for (int k = 0; k < threads; ++k)
        shared_->workers.emplace_back([shared = shared_.get()] { shared->Work(); });
}

JoinedDeflate::~JoinedDeflate()
{
    {
        std::lock_guard lock(shared_->mutex);
        shared_->stopping = true;
        // Pieces not yet started are dropped.
        for (const auto& piece : shared_->pieces)
            piece->started = true;
    }
    shared_->workToDo.notify_all();
    for (std::thread& worker : shared_->workers)
        worker.join();
}

bool JoinedDeflate::Add(std::vector<std::uint8_t> bytes, bool last)
{
    Shared& shared = *shared_;
    if (shared.failed || shared.ended)
        return false;
    auto piece = std::make_unique<Piece>();
    piece->bytes = std::move(bytes);
    piece->last = last;
    if (shared.ownDeflater) {
        shared.ownDeflater->Compress(*piece);
        shared.SpareOf(*piece);
        shared.Write(*piece);
        return !shared.failed;
    }
    {
        std::lock_guard lock(shared.mutex);
        shared.pieces.push_back(std::move(piece));
    }
    shared.workToDo.notify_one();
    shared.WriteFinished(shared.mostInFlight);
    return !shared.failed;
}

std::vector<std::uint8_t> JoinedDeflate::SpareBuffer()
{
    std::lock_guard lock(shared_->mutex);
    if (shared_->spares.empty())
        return {};
    std::vector<std::uint8_t> buffer = std::move(shared_->spares.back());
    shared_->spares.pop_back();
    return buffer;
}

bool JoinedDeflate::Finish()
{
    shared_->WriteFinished(1);
    return !shared_->failed && shared_->ended;
}

} // namespace ui
