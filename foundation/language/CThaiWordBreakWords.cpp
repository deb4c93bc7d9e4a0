// The compiled word list of the Thai word break: building the body from the trie, looking
// words up in it and cutting text at its words.
#include "foundation/language/CThaiWordBreak.h"

#include <cstring>

namespace
{

using TrieNode = CThaiWordBreak::TrieNode;

constexpr uint8_t kBranch = 0x80;
constexpr uint8_t kChainEnds = 0x20;
constexpr uint8_t kChainFollowed = 0x40;
constexpr int kChainMax = 31;
constexpr uint32_t kOffsetMask = (1u << 22) - 1;
constexpr uint32_t kRecordEnds = 1u << 22;
constexpr uint32_t kRecordFollowed = 1u << 23;

bool Emit(const TrieNode* first, std::vector<uint8_t>& out)
{
    if (!first->next)
    {
        // A chain: single followers that end no word are packed behind one count.
        const TrieNode* n = first;
        const size_t at = out.size();
        out.push_back(0);
        out.push_back(n->byte);
        int count = 1;
        while (!n->endOfWord && n->child && !n->child->next && count < kChainMax)
        {
            n = n->child.get();
            out.push_back(n->byte);
            ++count;
        }
        out[at] = static_cast<uint8_t>(count | (n->endOfWord ? kChainEnds : 0) | (n->child ? kChainFollowed : 0));
        return !n->child || Emit(n->child.get(), out);
    }
    int count = 0;
    for (const TrieNode* n = first; n; n = n->next.get())
        ++count;
    out.push_back(kBranch);
    out.push_back(static_cast<uint8_t>(count - 1));
    for (const TrieNode* n = first; n; n = n->next.get())
        out.push_back(n->byte);
    const size_t records = out.size();
    out.resize(out.size() + 3 * static_cast<size_t>(count));
    size_t r = records;
    for (const TrieNode* n = first; n; n = n->next.get(), r += 3)
    {
        uint32_t record = n->endOfWord ? kRecordEnds : 0;
        if (n->child)
        {
            if (out.size() > kOffsetMask)
                return false;
            record |= kRecordFollowed | static_cast<uint32_t>(out.size());
            if (!Emit(n->child.get(), out))
                return false;
        }
        out[r] = static_cast<uint8_t>(record);
        out[r + 1] = static_cast<uint8_t>(record >> 8);
        out[r + 2] = static_cast<uint8_t>(record >> 16);
    }
    return true;
}

// Walks the body along the text and calls ends(i) for every i at which the text's first i
// bytes are a word. A damaged body ends the walk; it never reads outside the body.
template <typename Ends> void Walk(const std::vector<uint8_t>& body, const uint8_t* text, int length, Ends ends)
{
    size_t at = 0;
    int i = 0;
    const size_t size = body.size();
    while (i < length && at < size)
    {
        const uint8_t head = body[at];
        if (head == 0)
            return;
        if (head != kBranch)
        {
            const int count = head & kChainMax;
            if (at + 1 + static_cast<size_t>(count) > size)
                return;
            for (int k = 0; k < count; ++k, ++i)
                if (i >= length || body[at + 1 + static_cast<size_t>(k)] != text[i])
                    return;
            if (head & kChainEnds)
                ends(i);
            if (!(head & kChainFollowed))
                return;
            at += 1 + static_cast<size_t>(count);
            continue;
        }
        if (at + 2 > size)
            return;
        const size_t count = static_cast<size_t>(body[at + 1]) + 1;
        const size_t bytes = at + 2;
        if (bytes + 4 * count > size)
            return;
        const void* found = std::memchr(&body[bytes], text[i], count);
        if (!found)
            return;
        const size_t r = bytes + count + 3 * static_cast<size_t>(static_cast<const uint8_t*>(found) - &body[bytes]);
        const uint32_t record = body[r] | static_cast<uint32_t>(body[r + 1]) << 8 | static_cast<uint32_t>(body[r + 2]) << 16;
        ++i;
        if (record & kRecordEnds)
            ends(i);
        if (!(record & kRecordFollowed))
            return;
        at = record & kOffsetMask;
    }
}

} // namespace

bool CThaiWordBreak::CompileDictionary(Dictionary* dictionary)
{
    if (!dictionary)
        return false;
    if (!dictionary->body.empty() || !dictionary->root)
        return true;
    std::vector<uint8_t> body;
    if (!Emit(dictionary->root.get(), body))
        return false;
    dictionary->body = std::move(body);
    dictionary->bodyLength = static_cast<uint32_t>(dictionary->body.size());
    return true;
}

std::vector<int> CThaiWordBreak::WordsAt(const Dictionary* dictionary, const uint8_t* text, int length)
{
    std::vector<int> lengths;
    if (dictionary && text && length > 0)
        Walk(dictionary->body, text, length, [&lengths](int i) { lengths.push_back(i); });
    return lengths;
}

bool CThaiWordBreak::FindWord(const Dictionary* dictionary, const char* word)
{
    if (!word)
        return false;
    const int length = static_cast<int>(std::strlen(word));
    const std::vector<int> ends = WordsAt(dictionary, reinterpret_cast<const uint8_t*>(word), length);
    return !ends.empty() && ends.back() == length;
}

namespace
{

// The kind of a run of characters that are no Thai letters; 0 for a character that is a
// piece of its own.
int RunKind(uint32_t c, int flags)
{
    if (c & CThaiWordBreak::kOpening)
        return 3;
    if (c & CThaiWordBreak::kClosing)
        return 4;
    if (c & CThaiWordBreak::kQuestion)
        return 2;
    if ((c & CThaiWordBreak::kThai) && (c & CThaiWordBreak::kDigit))
        return 6;
    if (c & CThaiWordBreak::kThai)
        return 0;
    if (c & CThaiWordBreak::kLatin)
        return 1;
    if (c & CThaiWordBreak::kPunctuation)
        return (flags & CThaiWordBreak::kPunctuationApart) ? 5 : 1;
    return 0;
}

} // namespace

int CThaiWordBreak::BreakWords(const uint8_t* text, int length, int* lengths, int maxCount, int flags) const
{
    if (!lengths || maxCount <= 0)
        return 0;
    const std::array<uint32_t, 256>& classes = m_classes[0x20] ? m_classes : ClassTable();
    const auto cls = [&](int at) { return classes[text[at]]; };
    const Dictionary* dictionary = m_dictionary.get();
    const uint32_t notInitial = kFollowingVowel | kAboveBelow;
    int count = 0;
    int at = 0;
    while (text && at < length && count < maxCount - 1)
    {
        const uint32_t c = cls(at);
        int piece = 1;
        const int kind = RunKind(c, flags);
        if (text[at] == '\r' && at + 1 < length && text[at + 1] == '\n')
            piece = 2;
        else if (kind != 0)
        {
            while (at + piece < length && RunKind(cls(at + piece), flags) == kind)
                ++piece;
        }
        else if ((c & kThai) && !(c & notInitial))
        {
            const std::vector<int> words = WordsAt(dictionary, text + at, length - at);
            int best = 0;
            for (const int word : words)
            {
                const std::vector<int> after = WordsAt(dictionary, text + at + word, length - at - word);
                const int covered = word + (after.empty() ? 0 : after.back());
                if (covered >= best)
                {
                    best = covered;
                    piece = word;
                }
            }
            // A leading vowel goes with the consonant it is written before.
            if (words.empty() && (c & kLeadingVowel) && at + 1 < length)
                piece = 2;
        }
        // What cannot begin a word, then blanks and the repetition mark, stay with the
        // piece before them; a line end stands alone.
        if (text[at] != '\r' && text[at] != '\n')
        {
            while (at + piece < length && (cls(at + piece) & kThai) && (cls(at + piece) & notInitial))
                ++piece;
            while (at + piece < length && ((cls(at + piece) & kBlank) || text[at + piece] == 0xE6))
                ++piece;
        }
        lengths[count++] = piece;
        at += piece;
    }
    lengths[count] = 0;
    return count;
}
