#pragma once

#include <cstddef>
#include <cstdint>

// Block-chaining modes of the Rijndael classes; any other value acts as ECB.
enum CipherMode
{
    ECB = 0,
    CBC = 1,
    CFB = 2,
};

// Rijndael with key and block lengths of 16, 24 or 32 bytes each (with 16-byte blocks it
// is AES). Words are formed big-endian from bytes, as the published algorithm does.
// Failures throw std::runtime_error with "Empty key", "Incorrect key length",
// "Incorrect block length", "Object not Initialized" or "Data not multiple of Block Size".
// An object keeps scratch state, so it serves one thread at a time.
class NRijndaelBase
{
public:
    static constexpr int kMaxRounds = 14;
    static constexpr int kMaxBlockWords = 8;

    NRijndaelBase() = default;
    virtual ~NRijndaelBase();

    // (Re-)keys with keyLength bytes of key and blockLength bytes of chain block (a null
    // chain counts as zeros). A failed call leaves the object as it was.
    void SetKey(const char* key, const char* chain, int keyLength, int blockLength);

    void EncryptBlock(const char* in, char* out);
    void DecryptBlock(const char* in, char* out);
    // The 16-byte forms; they refuse an object keyed for another block length.
    void EncryptBlock16(const char* in, char* out);
    void DecryptBlock16(const char* in, char* out);

    // length: a positive multiple of the block length. For CBC and CFB, in and out must
    // not overlap. The chain carries over from call to call until the next keying.
    void EncryptData(const char* in, char* out, size_t length, int mode = ECB);
    void DecryptData(const char* in, char* out, size_t length, int mode = ECB);
    void XorChain(char* buffer, const char* chain);

    bool IsKeyed() const { return m_keyed; }
    int GetKeyLength() const { return m_keyLength; }
    int GetBlockLength() const { return m_blockLength; }
    int GetRounds() const { return m_rounds; }

private:
    void CheckKeyed() const;
    void CheckData(size_t length) const;
    void EncryptWords(const uint8_t* in, uint8_t* out) const;
    void DecryptWords(const uint8_t* in, uint8_t* out) const;

    bool m_keyed = false;
    uint32_t m_encKeys[kMaxRounds + 1][kMaxBlockWords] = {};
    uint32_t m_decKeys[kMaxRounds + 1][kMaxBlockWords] = {};
    int m_keyLength = 0;
    int m_blockLength = 0;
    int m_rounds = 0;
    uint8_t m_initialChain[32] = {};
    uint8_t m_chain[32] = {};
};
