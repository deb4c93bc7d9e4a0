#include "platform/fs/FileDigest.h"

#include <sha2.h>

#include <cstdint>
#include <fstream>

namespace platform
{

std::string FileDigest::Sha256Hex(const std::string& hostPath)
{
    std::ifstream in(hostPath, std::ios::binary);
    if (!in)
        return std::string();
    SHA2_CTX ctx;
    SHA256Init(&ctx);
    char buf[65536];
    while (in)
    {
        in.read(buf, sizeof buf);
        if (in.gcount() > 0)
            SHA256Update(&ctx, reinterpret_cast<const uint8_t*>(buf), static_cast<size_t>(in.gcount()));
    }
    if (in.bad())
        return std::string();
    uint8_t digest[SHA256_DIGEST_LENGTH];
    SHA256Final(digest, &ctx);
    static const char kHex[] = "0123456789abcdef";
    std::string hex;
    for (uint8_t b : digest)
    {
        hex += kHex[b >> 4];
        hex += kHex[b & 15];
    }
    return hex;
}

} // namespace platform
