#pragma once

#include "platform/system/IsolatedRun.h"

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

namespace platform
{

// Embedded OpenType (.eot) files: a little-endian header in front of the font data. The
// data may be XOR-obscured, or compressed (MicroType Express, decoded through libeot).
// An NEotFile is one file being unwrapped: its header is checked and plain or obscured
// data unwrapped when it is made; compressed data decodes in a child process that the
// caller polls, waiting no longer than it can spare.
class NEotFile
{
public:
    using State = IsolatedRun::State;

    explicit NEotFile(std::vector<uint8_t>&& file);
    ~NEotFile();
    NEotFile(const NEotFile&) = delete;
    NEotFile& operator=(const NEotFile&) = delete;

    // Waits at most waitMs for a decoder still at work.
    State Poll(int waitMs);
    // Failed without being tried: the system had no descriptor or process to spare for the
    // decoder. The same file may well unwrap later.
    bool NotStarted() const { return m_notStarted; }
    // Why it failed.
    const std::string& Error() const { return m_error; }
    // Why a file whose first bytes are head (at least kHeaderBytes of them, or the whole
    // file when shorter) and whose size is fileSize cannot be an embedded font; empty when
    // its header holds. Lets a caller say so without reading the whole file.
    static std::string HeaderError(const std::vector<uint8_t>& head, uint64_t fileSize);
    static constexpr size_t kHeaderBytes = 36;
    // The plain font bytes once Done.
    std::vector<uint8_t>& Font() { return m_font; }

    static constexpr uint16_t kMagic = 0x504C;
    static constexpr uint32_t kFlagCompressed = 0x00000004;
    static constexpr uint32_t kFlagXorObscured = 0x10000000;
    static constexpr uint8_t kXorKey = 0x50;
    // The most a decoder may take; it runs on while the caller does other things.
    static constexpr int kDecodeTimeoutMs = 20000;

private:
    State Fail(const std::string& error);
    // Takes the decoder's answer: its result code, then the plain font.
    State TakeAnswer();

    State m_state = State::Running;
    std::unique_ptr<IsolatedRun> m_decoder;
    bool m_notStarted = false;
    std::string m_error;
    std::vector<uint8_t> m_font;
};

} // namespace platform
