#pragma once

#include <array>
#include <cstdint>
#include <memory>
#include <vector>

// The Thai word-break facility: the dictionary read from "..\ftwrk.lex" (a compiled
// trie kept as it is read) and the character classes of code page 874. The program
// loads it once, when the Thai language object is made, and keeps it.
class CThaiWordBreak
{
public:
    static constexpr size_t kHeaderSize = 280;
    static constexpr uint16_t kFormatTag = 0x02FF;
    static constexpr uint8_t kVersion = 2;

    // A node of the trie built from words before it is compiled.
    struct TrieNode
    {
        uint8_t byte = 0;
        bool endOfWord = false;
        std::unique_ptr<TrieNode> next;
        std::unique_ptr<TrieNode> child;
    };

    struct Dictionary
    {
        std::unique_ptr<TrieNode> root;
        uint32_t wordCount = 0;
        uint32_t nodeCount = 0;
        uint32_t bodyLength = 0;
        std::vector<uint8_t> body;
        std::array<uint8_t, kHeaderSize> header{};

        bool IsLoaded() const { return header[276] == 1; }
    };

    // Character-class bits of code page 874 bytes.
    enum ClassBit : uint32_t
    {
        kThai = 1u << 0,
        kLatin = 1u << 1,
        kStop = 1u << 2,
        kOpening = 1u << 4,
        kClosing = 1u << 5,
        kQuestion = 1u << 6,
        kAboveBelow = 1u << 8,
        kAbbreviation = 1u << 9,
        kPunctuation = 1u << 10,
        kLeadingVowel = 1u << 12,
        kFollowingVowel = 1u << 13,
        kOtherMark = 1u << 14,
        kToneMark = 1u << 15,
        kDigit = 1u << 16,
        kConsonant = 1u << 17,
        kUpper = 1u << 20,
        kLower = 1u << 21,
        kBlank = 1u << 24,
        kThaiSymbolDB = 1u << 25,
    };

    // Frees any dictionary held, reads "..\ftwrk.lex" from the data files and installs
    // the character classes. True whenever a dictionary object exists, also when the
    // file was missing or damaged (it is then empty and not loaded).
    bool LoadDictionary();
    // The reading step on a path: true only when the header checked out and the body was
    // read in full.
    static bool ReadDictionary(Dictionary* dictionary, const char* path);
    // Writes the header and the body to the disk file, replacing any file there.
    static bool WriteDictionary(Dictionary* dictionary, const char* path);
    // Inserts a word into the build-time trie; false for an empty word or one already in.
    static bool AddTrieWord(Dictionary* dictionary, const uint8_t* word, int length);
    // Builds the body from the trie, once: nothing when the dictionary has a body already
    // or no trie. False when the body would outgrow its 22-bit offsets.
    //
    // The body is the root's list of first bytes. A list is either a chain or a branch.
    // A chain is a byte 1..0x7F (bits 0-4 the count n of bytes, 1..31; 0x20 the last byte
    // ends a word; 0x40 the last byte has followers) and its n bytes, each but the last
    // with one follower and ending no word; the followers' list comes right after it. A
    // branch is 0x80, the count less one, the bytes in ascending order, then a 3-byte
    // record for each (little-endian: bits 0-21 the body offset of its followers' list,
    // bit 22 it ends a word, bit 23 it has followers).
    static bool CompileDictionary(Dictionary* dictionary);
    // True when the word is one of the dictionary's (looked up in the body).
    static bool FindWord(const Dictionary* dictionary, const char* word);
    // The lengths of the words of the dictionary that the text starts with, shortest first.
    static std::vector<int> WordsAt(const Dictionary* dictionary, const uint8_t* text, int length);

    // Cuts a code page 874 text into pieces: their byte lengths go into lengths, ended
    // by 0; at most maxCount - 1 pieces (lengths holds maxCount entries). Answers the
    // number of pieces. A carriage return with its line feed is one piece; runs of one
    // kind of other characters are pieces (Latin letters and digits with punctuation
    // unless flags has kPunctuationApart; question marks; opening and closing brackets
    // and quotes; Thai digits); Thai text is cut at the dictionary's words, taking at
    // each place the word that with the longest word after it covers the most, and a
    // Thai character no word starts with is a piece; characters that cannot begin a word
    // (following vowels, marks above and below) and blanks and the repetition mark after
    // a piece join it.
    static constexpr int kPunctuationApart = 2;
    int BreakWords(const uint8_t* text, int length, int* lengths, int maxCount, int flags) const;

    const Dictionary* GetDictionary() const { return m_dictionary.get(); }
    uint32_t GetClass(uint8_t byte) const { return m_classes[byte]; }
    static const std::array<uint32_t, 256>& ClassTable();

private:
    std::unique_ptr<Dictionary> m_dictionary;
    std::array<uint32_t, 256> m_classes{};
};

extern CThaiWordBreak g_thaiWordBreak;
