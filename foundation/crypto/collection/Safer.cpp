#include "foundation/crypto/collection/Safer.h"

namespace
{

struct SaferTableSet
{
    uint8_t exp[256];
    uint8_t log[256];
    SaferTableSet()
    {
        unsigned value = 1;
        for (int i = 0; i < 256; ++i)
        {
            exp[i] = static_cast<uint8_t>(value & 0xFF); // 45^128 = 256 is stored as 0
            log[exp[i]] = static_cast<uint8_t>(i);
            value = (value * 45) % 257;
        }
    }
};

const SaferTableSet& SaferTables()
{
    static const SaferTableSet tables;
    return tables;
}

uint8_t Rol(uint8_t x, int n)
{
    return static_cast<uint8_t>((x << n) | (x >> (8 - n)));
}

uint8_t Exp(uint8_t x)
{
    return SaferTables().exp[x];
}

uint8_t Log(uint8_t x)
{
    return SaferTables().log[x];
}

void Pht(uint8_t& x, uint8_t& y)
{
    y = static_cast<uint8_t>(y + x);
    x = static_cast<uint8_t>(x + y);
}

void Ipht(uint8_t& x, uint8_t& y)
{
    x = static_cast<uint8_t>(x - y);
    y = static_cast<uint8_t>(y - x);
}

int Rounds(const SaferKey& key)
{
    return key.bytes[0] > SaferKey::kMaxRounds ? SaferKey::kMaxRounds : key.bytes[0];
}

} // namespace

void SaferExpandKey(SaferKey& key, const uint8_t userKey1[8], const uint8_t userKey2[8], int rounds,
                    bool strengthened)
{
    if (rounds < 1)
        rounds = 1;
    if (rounds > SaferKey::kMaxRounds)
        rounds = SaferKey::kMaxRounds;
    uint8_t* out = key.bytes;
    *out++ = static_cast<uint8_t>(rounds);
    uint8_t ka[9] = {}, kb[9] = {};
    for (int j = 0; j < 8; ++j)
    {
        ka[j] = Rol(userKey1[j], 5);
        ka[8] ^= ka[j];
        kb[j] = userKey2[j];
        kb[8] ^= kb[j];
        *out++ = userKey2[j];
    }
    for (int i = 1; i <= rounds; ++i)
    {
        for (int j = 0; j < 9; ++j)
        {
            ka[j] = Rol(ka[j], 6);
            kb[j] = Rol(kb[j], 6);
        }
        for (int j = 0; j < 8; ++j)
        {
            uint8_t base = strengthened ? ka[(j + 2 * i - 1) % 9] : ka[j];
            *out++ = static_cast<uint8_t>(base + Exp(Exp(static_cast<uint8_t>(18 * i + j + 1))));
        }
        for (int j = 0; j < 8; ++j)
        {
            uint8_t base = strengthened ? kb[(j + 2 * i) % 9] : kb[j];
            *out++ = static_cast<uint8_t>(base + Exp(Exp(static_cast<uint8_t>(18 * i + j + 10))));
        }
    }
}

void SaferEncrypt(const SaferKey& key, const uint8_t in[8], uint8_t out[8])
{
    uint8_t a = in[0], b = in[1], c = in[2], d = in[3], e = in[4], f = in[5], g = in[6], h = in[7];
    const uint8_t* k = key.bytes + 1;
    for (int round = Rounds(key); round > 0; --round)
    {
        a ^= k[0];
        b = static_cast<uint8_t>(b + k[1]);
        c = static_cast<uint8_t>(c + k[2]);
        d ^= k[3];
        e ^= k[4];
        f = static_cast<uint8_t>(f + k[5]);
        g = static_cast<uint8_t>(g + k[6]);
        h ^= k[7];
        a = static_cast<uint8_t>(Exp(a) + k[8]);
        b = Log(b) ^ k[9];
        c = Log(c) ^ k[10];
        d = static_cast<uint8_t>(Exp(d) + k[11]);
        e = static_cast<uint8_t>(Exp(e) + k[12]);
        f = Log(f) ^ k[13];
        g = Log(g) ^ k[14];
        h = static_cast<uint8_t>(Exp(h) + k[15]);
        k += 16;
        Pht(a, b);
        Pht(c, d);
        Pht(e, f);
        Pht(g, h);
        Pht(a, c);
        Pht(e, g);
        Pht(b, d);
        Pht(f, h);
        Pht(a, e);
        Pht(b, f);
        Pht(c, g);
        Pht(d, h);
        uint8_t t = b;
        b = e;
        e = c;
        c = t;
        t = d;
        d = f;
        f = g;
        g = t;
    }
    out[0] = a ^ k[0];
    out[1] = static_cast<uint8_t>(b + k[1]);
    out[2] = static_cast<uint8_t>(c + k[2]);
    out[3] = d ^ k[3];
    out[4] = e ^ k[4];
    out[5] = static_cast<uint8_t>(f + k[5]);
    out[6] = static_cast<uint8_t>(g + k[6]);
    out[7] = h ^ k[7];
}

void SaferDecrypt(const SaferKey& key, const uint8_t in[8], uint8_t out[8])
{
    const int rounds = Rounds(key);
    const uint8_t* k = key.bytes + 1 + 16 * rounds; // the output transformation's key
    uint8_t a = in[0] ^ k[0];
    uint8_t b = static_cast<uint8_t>(in[1] - k[1]);
    uint8_t c = static_cast<uint8_t>(in[2] - k[2]);
    uint8_t d = in[3] ^ k[3];
    uint8_t e = in[4] ^ k[4];
    uint8_t f = static_cast<uint8_t>(in[5] - k[5]);
    uint8_t g = static_cast<uint8_t>(in[6] - k[6]);
    uint8_t h = in[7] ^ k[7];
    for (int round = rounds; round > 0; --round)
    {
        k -= 16;
        uint8_t t = e;
        e = b;
        b = c;
        c = t;
        t = f;
        f = d;
        d = g;
        g = t;
        Ipht(a, e);
        Ipht(b, f);
        Ipht(c, g);
        Ipht(d, h);
        Ipht(a, c);
        Ipht(e, g);
        Ipht(b, d);
        Ipht(f, h);
        Ipht(a, b);
        Ipht(c, d);
        Ipht(e, f);
        Ipht(g, h);
        h = static_cast<uint8_t>(h - k[15]);
        g ^= k[14];
        f ^= k[13];
        e = static_cast<uint8_t>(e - k[12]);
        d = static_cast<uint8_t>(d - k[11]);
        c ^= k[10];
        b ^= k[9];
        a = static_cast<uint8_t>(a - k[8]);
        h = Log(h) ^ k[7];
        g = static_cast<uint8_t>(Exp(g) - k[6]);
        f = static_cast<uint8_t>(Exp(f) - k[5]);
        e = Log(e) ^ k[4];
        d = Log(d) ^ k[3];
        c = static_cast<uint8_t>(Exp(c) - k[2]);
        b = static_cast<uint8_t>(Exp(b) - k[1]);
        a = Log(a) ^ k[0];
    }
    out[0] = a;
    out[1] = b;
    out[2] = c;
    out[3] = d;
    out[4] = e;
    out[5] = f;
    out[6] = g;
    out[7] = h;
}
