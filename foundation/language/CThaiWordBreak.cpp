#include "foundation/language/CThaiWordBreak.h"

#include "foundation/file/CByteReader.h"
#include "foundation/file/CFile.h"
#include "foundation/file/LittleEndian.h"

#include <cstring>
#include <initializer_list>

CThaiWordBreak g_thaiWordBreak;

namespace
{

const char kDictionaryFile[] = "..\\ftwrk.lex";

void SetRange(std::array<uint32_t, 256>& table, int from, int to, uint32_t bits)
{
    for (int b = from; b <= to; ++b)
        table[static_cast<size_t>(b)] = bits;
}

void SetEach(std::array<uint32_t, 256>& table, std::initializer_list<int> bytes, uint32_t bits)
{
    for (int b : bytes)
        table[static_cast<size_t>(b)] = bits;
}

} // namespace

const std::array<uint32_t, 256>& CThaiWordBreak::ClassTable()
{
    static const std::array<uint32_t, 256> table = [] {
        std::array<uint32_t, 256> t{};
        const uint32_t consonant = kThai | kConsonant;
        SetRange(t, 0xA1, 0xCE, consonant);
        SetEach(t, {0x80, 0x90}, consonant);
        SetRange(t, 0xE0, 0xE4, kThai | kLeadingVowel);
        SetEach(t, {0xD0, 0xD2, 0xD3, 0xE5}, kThai | kFollowingVowel);
        SetRange(t, 0xD4, 0xD9, kThai | kAboveBelow);
        SetRange(t, 0x81, 0x84, kThai | kAboveBelow);
        SetRange(t, 0xFB, 0xFD, kThai | kAboveBelow);
        SetEach(t, {0xD1, 0xDA, 0xE7, 0xEC, 0xED, 0xEE, 0x8A, 0x8F, 0x98, 0x99, 0x9A, 0x9F},
                kThai | kAboveBelow | kOtherMark);
        const uint32_t tone = kThai | kAboveBelow | kToneMark;
        SetRange(t, 0xE8, 0xEB, tone);
        SetRange(t, 0x86, 0x89, tone);
        SetRange(t, 0x8B, 0x8E, tone);
        SetRange(t, 0x9B, 0x9E, tone);
        SetRange(t, 0xF0, 0xF8, kThai | kDigit);
        t[0xE6] = kThai;
        t[0xCF] = kThai | kAbbreviation;
        SetRange(t, '0', '9', kLatin | kDigit);
        SetRange(t, 'A', 'Z', kLatin | kUpper);
        SetRange(t, 'a', 'z', kLatin | kLower);
        SetEach(t, {0x20, 0xA0}, kBlank);
        t[0xDB] = kThaiSymbolDB;
        SetEach(t, {'(', '<', '[', '{'}, kOpening);
        SetEach(t, {')', '>', ']', '}'}, kClosing);
        t['?'] = kQuestion;
        t['.'] = kStop | kPunctuation;
        SetEach(t, {0x91, 0x93}, kStop | kOpening | kPunctuation);
        SetEach(t, {0x92, 0x94}, kStop | kClosing | kPunctuation);
        SetRange(t, 0x21, 0x27, kPunctuation);
        SetRange(t, 0x2A, 0x2D, kPunctuation);
        SetEach(t, {0x2F, 0x3A, 0x3B, 0x3D, 0x40, 0x5C, 0x5E, 0x5F, 0x60, 0x7C, 0x7E, 0x85, 0x95, 0x96, 0x97,
                    0xDC, 0xDF, 0xEF, 0xF9, 0xFA},
                kPunctuation);
        return t;
    }();
    return table;
}

bool CThaiWordBreak::ReadDictionary(Dictionary* dictionary, const char* path)
{
    if (!dictionary || !path)
        return false;
    CFile file;
    if (!file.Open(path, CFile::kModeRead, true, false))
        return false;
    dictionary->header[276] = 0;
    std::array<uint8_t, kHeaderSize> header{};
    if (!file.Read(header.data(), kHeaderSize))
        return false;
    const CByteReader fields(header.data(), header.size());
    uint32_t words = 0, nodes = 0, check = 0, bodyLength = 0;
    fields.U32At(260, words);
    fields.U32At(264, nodes);
    fields.U32At(268, check);
    fields.U32At(272, bodyLength);
    // The check is made in the 32 bits the file was written with.
    if (check != nodes + 2u * words)
        return false;
    // The body cannot be longer than what follows the header.
    if (bodyLength > file.GetSize() - file.GetPosition())
        return false;
    std::vector<uint8_t> body(bodyLength);
    if (bodyLength > 0 && !file.Read(body.data(), bodyLength))
        return false;
    dictionary->header = header;
    dictionary->wordCount = words;
    dictionary->nodeCount = nodes;
    dictionary->bodyLength = bodyLength;
    dictionary->body = std::move(body);
    dictionary->header[276] = 1;
    return true;
}

bool CThaiWordBreak::WriteDictionary(Dictionary* dictionary, const char* path)
{
    if (!dictionary || !path)
        return false;
    std::array<uint8_t, kHeaderSize>& h = dictionary->header;
    h[256] = static_cast<uint8_t>(kFormatTag & 0xFF);
    h[257] = static_cast<uint8_t>(kFormatTag >> 8);
    h[258] = kVersion;
    h[259] = 0;
    dictionary->bodyLength = static_cast<uint32_t>(dictionary->body.size());
    le::Write32(&h[260], dictionary->wordCount);
    le::Write32(&h[264], dictionary->nodeCount);
    le::Write32(&h[268], dictionary->nodeCount + 2u * dictionary->wordCount);
    le::Write32(&h[272], dictionary->bodyLength);
    h[276] = 1;
    h[277] = h[278] = h[279] = 0;
    // Opening for writing creates the file afresh, so an old dictionary is replaced
    // rather than appended to.
    CFile file;
    if (!file.Open(path, CFile::kModeWrite, false, true))
        return false;
    if (!file.Write(h.data(), static_cast<int>(kHeaderSize)))
        return false;
    return dictionary->body.empty() ||
           file.Write(dictionary->body.data(), static_cast<int>(dictionary->body.size()));
}

bool CThaiWordBreak::AddTrieWord(Dictionary* dictionary, const uint8_t* word, int length)
{
    if (!dictionary || !word || length <= 0)
        return false;
    std::unique_ptr<TrieNode>* level = &dictionary->root;
    TrieNode* node = nullptr;
    for (int i = 0; i < length; ++i)
    {
        const uint8_t byte = word[i];
        // Siblings stay in ascending byte order.
        std::unique_ptr<TrieNode>* slot = level;
        while (*slot && (*slot)->byte < byte)
            slot = &(*slot)->next;
        if (!*slot || (*slot)->byte != byte)
        {
            auto created = std::make_unique<TrieNode>();
            created->byte = byte;
            created->next = std::move(*slot);
            *slot = std::move(created);
            ++dictionary->nodeCount;
        }
        node = slot->get();
        level = &node->child;
    }
    if (node->endOfWord)
        return false;
    node->endOfWord = true;
    ++dictionary->wordCount;
    return true;
}

bool CThaiWordBreak::LoadDictionary()
{
    m_dictionary = std::make_unique<Dictionary>();
    if (!ReadDictionary(m_dictionary.get(), kDictionaryFile))
    {
        m_dictionary->body.clear();
        m_dictionary->header[276] = 0;
    }
    m_classes = ClassTable();
    return m_dictionary != nullptr;
}
