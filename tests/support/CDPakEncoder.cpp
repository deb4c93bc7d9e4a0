#include "tests/support/CDPakEncoder.h"

#include "foundation/file/CEntryCipher.h"
#include "foundation/file/DPakFormat.h"

#include <zlib.h>

#include <cstring>

bool CDPakEncoder::Encode(const uint8_t* data, size_t size, uint8_t flags, DPakEntry& entry,
                          std::vector<uint8_t>& stored)
{
    // Enciphered lengths travel as int; keep well inside it.
    constexpr size_t kMaxEntry = 0x7FFF0000;
    if ((!data && size > 0) || size > kMaxEntry)
        return false;
    std::vector<uint8_t> packed;
    if (flags & dpak::kFlagCompressed)
    {
        uLongf length = compressBound(static_cast<uLong>(size));
        packed.resize(length);
        if (compress(packed.data(), &length, size ? data : packed.data(), static_cast<uLong>(size)) != Z_OK)
            return false;
        packed.resize(length);
    }
    else
    {
        packed.assign(data, data + size);
    }
    if (packed.size() > kMaxEntry)
        return false;
    entry.realSize = static_cast<uint32_t>(size);
    entry.compressedSize = static_cast<uint32_t>(packed.size());
    entry.flags = flags;

    if (flags & dpak::kFlagMixedCipher)
    {
        entry.flags = flags & ~dpak::kFlagHeaderCipher;
        stored.assign((packed.size() + 7) / 8 * 8, 0);
        int length = 0;
        packed.reserve(1); // a valid pointer also for an empty entry
        CEntryCipher::EncodeMixed(packed.data(), static_cast<int>(packed.size()), stored.data(), &length,
                                  CEntryCipher::DigitCount(entry.compressedSize));
    }
    else if (flags & dpak::kFlagHeaderCipher)
    {
        packed.resize((packed.size() + 7) / 8 * 8, 0);
        stored.assign(packed.size(), 0);
        int length = 0;
        if (!packed.empty())
            CEntryCipher::DecodeHeader(packed.data(), static_cast<int>(packed.size()), stored.data(),
                                       &length);
    }
    else
    {
        stored = std::move(packed);
    }
    entry.alignedSize = static_cast<uint32_t>(stored.size());
    return true;
}
