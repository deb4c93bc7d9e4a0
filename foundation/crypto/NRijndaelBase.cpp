#include "foundation/crypto/NRijndaelBase.h"

#include "foundation/crypto/NByteOrder.h"

#include <bit>
#include <cstring>
#include <stdexcept>

namespace
{

uint8_t RijndaelMul(uint8_t a, uint8_t b)
{
    uint8_t product = 0;
    while (b)
    {
        if (b & 1)
            product ^= a;
        a = static_cast<uint8_t>((a << 1) ^ ((a & 0x80) ? 0x1B : 0x00));
        b >>= 1;
    }
    return product;
}

// The cipher's constant tables, computed once from their definitions.
struct RijndaelTableSet
{
    uint8_t sbox[256];
    uint8_t invSbox[256];
    uint32_t enc[4][256];
    uint32_t dec[4][256];
    uint32_t rcon[30];

    RijndaelTableSet()
    {
        for (int x = 0; x < 256; ++x)
        {
            uint8_t inverse = 0;
            for (int y = 1; y < 256 && x; ++y)
                if (RijndaelMul(static_cast<uint8_t>(x), static_cast<uint8_t>(y)) == 1)
                    inverse = static_cast<uint8_t>(y);
            uint8_t s = inverse;
            uint8_t affine = s;
            for (int i = 1; i <= 4; ++i)
                affine ^= static_cast<uint8_t>((s << i) | (s >> (8 - i)));
            affine ^= 0x63;
            sbox[x] = affine;
            invSbox[affine] = static_cast<uint8_t>(x);
        }
        for (int x = 0; x < 256; ++x)
        {
            uint8_t s = sbox[x];
            uint32_t e = (uint32_t{RijndaelMul(s, 2)} << 24) | (uint32_t{s} << 16) | (uint32_t{s} << 8) |
                         RijndaelMul(s, 3);
            uint8_t t = invSbox[x];
            uint32_t d = (uint32_t{RijndaelMul(t, 14)} << 24) | (uint32_t{RijndaelMul(t, 9)} << 16) |
                         (uint32_t{RijndaelMul(t, 13)} << 8) | RijndaelMul(t, 11);
            for (int r = 0; r < 4; ++r)
            {
                enc[r][x] = r ? std::rotr(e, 8 * r) : e;
                dec[r][x] = r ? std::rotr(d, 8 * r) : d;
            }
        }
        uint8_t c = 1;
        for (uint32_t& r : rcon)
        {
            r = uint32_t{c} << 24;
            c = RijndaelMul(c, 2);
        }
    }
};

const RijndaelTableSet& RijndaelTables()
{
    static const RijndaelTableSet tables;
    return tables;
}

// ShiftRow offsets of rows 1, 2 and 3 by words per block (4, 6, 8).
void Shifts(int words, int& c1, int& c2, int& c3)
{
    c1 = 1;
    c2 = words == 8 ? 3 : 2;
    c3 = words == 8 ? 4 : 3;
}

constexpr auto RijndaelLoad = NByteOrder::LoadBE32;
constexpr auto RijndaelStore = NByteOrder::StoreBE32;

uint32_t SubWord(uint32_t w)
{
    const uint8_t* s = RijndaelTables().sbox;
    return (uint32_t{s[w >> 24]} << 24) | (uint32_t{s[(w >> 16) & 255]} << 16) |
           (uint32_t{s[(w >> 8) & 255]} << 8) | s[w & 255];
}

uint32_t InvMixWord(uint32_t w)
{
    // The decryption tables include the inverse S-box; feeding S-box images cancels it.
    const RijndaelTableSet& t = RijndaelTables();
    return t.dec[0][t.sbox[w >> 24]] ^ t.dec[1][t.sbox[(w >> 16) & 255]] ^ t.dec[2][t.sbox[(w >> 8) & 255]] ^
           t.dec[3][t.sbox[w & 255]];
}

bool ValidLength(int length)
{
    return length == 16 || length == 24 || length == 32;
}

} // namespace

NRijndaelBase::~NRijndaelBase()
{
    // Round keys are key material; do not leave them behind in freed memory.
    volatile uint8_t* p = reinterpret_cast<volatile uint8_t*>(m_encKeys);
    for (size_t i = 0; i < sizeof(m_encKeys); ++i)
        p[i] = 0;
    p = reinterpret_cast<volatile uint8_t*>(m_decKeys);
    for (size_t i = 0; i < sizeof(m_decKeys); ++i)
        p[i] = 0;
}

void NRijndaelBase::SetKey(const char* key, const char* chain, int keyLength, int blockLength)
{
    if (!key)
        throw std::runtime_error("Empty key");
    if (!ValidLength(keyLength))
        throw std::runtime_error("Incorrect key length");
    if (!ValidLength(blockLength))
        throw std::runtime_error("Incorrect block length");

    m_keyed = false;
    m_keyLength = keyLength;
    m_blockLength = blockLength;
    std::memset(m_initialChain, 0, sizeof(m_initialChain));
    if (chain)
        std::memcpy(m_initialChain, chain, static_cast<size_t>(blockLength));
    std::memcpy(m_chain, m_initialChain, sizeof(m_chain));

    const int nk = keyLength / 4;
    const int nb = blockLength / 4;
    m_rounds = (nk > nb ? nk : nb) + 6;
    std::memset(m_encKeys, 0, sizeof(m_encKeys));
    std::memset(m_decKeys, 0, sizeof(m_decKeys));

    uint32_t w[(kMaxRounds + 1) * kMaxBlockWords];
    const int total = (m_rounds + 1) * nb;
    const auto* k = reinterpret_cast<const uint8_t*>(key);
    for (int i = 0; i < nk; ++i)
        w[i] = RijndaelLoad(k + 4 * i);
    for (int i = nk; i < total; ++i)
    {
        uint32_t temp = w[i - 1];
        if (i % nk == 0)
            temp = SubWord((temp << 8) | (temp >> 24)) ^ RijndaelTables().rcon[i / nk - 1];
        else if (nk > 6 && i % nk == 4)
            temp = SubWord(temp);
        w[i] = w[i - nk] ^ temp;
    }
    for (int t = 0; t < total; ++t)
    {
        m_encKeys[t / nb][t % nb] = w[t];
        m_decKeys[m_rounds - t / nb][t % nb] = w[t];
    }
    for (int r = 1; r < m_rounds; ++r)
        for (int j = 0; j < nb; ++j)
            m_decKeys[r][j] = InvMixWord(m_decKeys[r][j]);
    std::memset(w, 0, sizeof(w));
    m_keyed = true;
}

void NRijndaelBase::CheckKeyed() const
{
    if (!m_keyed)
        throw std::runtime_error("Object not Initialized");
}

void NRijndaelBase::CheckData(size_t length) const
{
    if (length == 0 || length % static_cast<size_t>(m_blockLength) != 0)
        throw std::runtime_error("Data not multiple of Block Size");
}

void NRijndaelBase::EncryptWords(const uint8_t* in, uint8_t* out) const
{
    const RijndaelTableSet& t = RijndaelTables();
    const int nb = m_blockLength / 4;
    int c1, c2, c3;
    Shifts(nb, c1, c2, c3);
    uint32_t s[kMaxBlockWords], n[kMaxBlockWords];
    for (int j = 0; j < nb; ++j)
        s[j] = RijndaelLoad(in + 4 * j) ^ m_encKeys[0][j];
    for (int r = 1; r < m_rounds; ++r)
    {
        for (int j = 0; j < nb; ++j)
            n[j] = t.enc[0][s[j] >> 24] ^ t.enc[1][(s[(j + c1) % nb] >> 16) & 255] ^
                   t.enc[2][(s[(j + c2) % nb] >> 8) & 255] ^ t.enc[3][s[(j + c3) % nb] & 255] ^
                   m_encKeys[r][j];
        std::memcpy(s, n, sizeof(uint32_t) * static_cast<size_t>(nb));
    }
    for (int j = 0; j < nb; ++j)
    {
        uint32_t w = (uint32_t{t.sbox[s[j] >> 24]} << 24) |
                     (uint32_t{t.sbox[(s[(j + c1) % nb] >> 16) & 255]} << 16) |
                     (uint32_t{t.sbox[(s[(j + c2) % nb] >> 8) & 255]} << 8) | t.sbox[s[(j + c3) % nb] & 255];
        RijndaelStore(w ^ m_encKeys[m_rounds][j], out + 4 * j);
    }
}

void NRijndaelBase::DecryptWords(const uint8_t* in, uint8_t* out) const
{
    const RijndaelTableSet& t = RijndaelTables();
    const int nb = m_blockLength / 4;
    int c1, c2, c3;
    Shifts(nb, c1, c2, c3);
    // Inverse ShiftRows takes row r of column j from column j - cr.
    c1 = nb - c1;
    c2 = nb - c2;
    c3 = nb - c3;
    uint32_t s[kMaxBlockWords], n[kMaxBlockWords];
    for (int j = 0; j < nb; ++j)
        s[j] = RijndaelLoad(in + 4 * j) ^ m_decKeys[0][j];
    for (int r = 1; r < m_rounds; ++r)
    {
        for (int j = 0; j < nb; ++j)
            n[j] = t.dec[0][s[j] >> 24] ^ t.dec[1][(s[(j + c1) % nb] >> 16) & 255] ^
                   t.dec[2][(s[(j + c2) % nb] >> 8) & 255] ^ t.dec[3][s[(j + c3) % nb] & 255] ^
                   m_decKeys[r][j];
        std::memcpy(s, n, sizeof(uint32_t) * static_cast<size_t>(nb));
    }
    for (int j = 0; j < nb; ++j)
    {
        uint32_t w = (uint32_t{t.invSbox[s[j] >> 24]} << 24) |
                     (uint32_t{t.invSbox[(s[(j + c1) % nb] >> 16) & 255]} << 16) |
                     (uint32_t{t.invSbox[(s[(j + c2) % nb] >> 8) & 255]} << 8) |
                     t.invSbox[s[(j + c3) % nb] & 255];
        RijndaelStore(w ^ m_decKeys[m_rounds][j], out + 4 * j);
    }
}

void NRijndaelBase::EncryptBlock(const char* in, char* out)
{
    CheckKeyed();
    EncryptWords(reinterpret_cast<const uint8_t*>(in), reinterpret_cast<uint8_t*>(out));
}

void NRijndaelBase::DecryptBlock(const char* in, char* out)
{
    CheckKeyed();
    DecryptWords(reinterpret_cast<const uint8_t*>(in), reinterpret_cast<uint8_t*>(out));
}

void NRijndaelBase::EncryptBlock16(const char* in, char* out)
{
    CheckKeyed();
    if (m_blockLength != 16)
        throw std::runtime_error("Incorrect block length");
    EncryptBlock(in, out);
}

void NRijndaelBase::DecryptBlock16(const char* in, char* out)
{
    CheckKeyed();
    if (m_blockLength != 16)
        throw std::runtime_error("Incorrect block length");
    DecryptBlock(in, out);
}

void NRijndaelBase::XorChain(char* buffer, const char* chain)
{
    CheckKeyed();
    for (int i = 0; i < m_blockLength; ++i)
        buffer[i] = static_cast<char>(buffer[i] ^ chain[i]);
}

void NRijndaelBase::EncryptData(const char* in, char* out, size_t length, int mode)
{
    CheckKeyed();
    CheckData(length);
    const size_t block = static_cast<size_t>(m_blockLength);
    const auto* src = reinterpret_cast<const uint8_t*>(in);
    auto* dst = reinterpret_cast<uint8_t*>(out);
    for (size_t at = 0; at < length; at += block)
    {
        if (mode == CBC)
        {
            for (size_t i = 0; i < block; ++i)
                m_chain[i] ^= src[at + i];
            EncryptWords(m_chain, dst + at);
            std::memcpy(m_chain, dst + at, block);
        }
        else if (mode == CFB)
        {
            uint8_t stream[32];
            EncryptWords(m_chain, stream);
            for (size_t i = 0; i < block; ++i)
                dst[at + i] = stream[i] ^ src[at + i];
            std::memcpy(m_chain, dst + at, block);
        }
        else
        {
            EncryptWords(src + at, dst + at);
        }
    }
}

void NRijndaelBase::DecryptData(const char* in, char* out, size_t length, int mode)
{
    CheckKeyed();
    CheckData(length);
    const size_t block = static_cast<size_t>(m_blockLength);
    const auto* src = reinterpret_cast<const uint8_t*>(in);
    auto* dst = reinterpret_cast<uint8_t*>(out);
    for (size_t at = 0; at < length; at += block)
    {
        // The cipher block is kept aside, so decrypting in place still chains correctly.
        uint8_t cipher[32];
        std::memcpy(cipher, src + at, block);
        if (mode == CBC)
        {
            uint8_t plain[32];
            DecryptWords(cipher, plain);
            for (size_t i = 0; i < block; ++i)
                dst[at + i] = plain[i] ^ m_chain[i];
            std::memcpy(m_chain, cipher, block);
        }
        else if (mode == CFB)
        {
            uint8_t stream[32];
            EncryptWords(m_chain, stream);
            for (size_t i = 0; i < block; ++i)
                dst[at + i] = stream[i] ^ cipher[i];
            std::memcpy(m_chain, cipher, block);
        }
        else
        {
            DecryptWords(src + at, dst + at);
        }
    }
}
