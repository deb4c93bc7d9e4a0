#pragma once

#include <cstddef>
#include <cstdint>
#include <string>
#include <vector>

// A bounded walk over one BSON document that lists the element names of a sub-document
// of its root in file order, each as often as the file gives it: the parsed document
// keeps a name given twice only once, and keeps its members sorted.
class BsonNameWalker
{
public:
    BsonNameWalker(const uint8_t* data, size_t size)
        : m_data(data)
        , m_size(size)
    {
    }

    // The element names of the sub-document under key of the root; false when the
    // bytes cannot be walked or the root has no sub-document of that name.
    bool NamesOf(const char* key, std::vector<std::string>& out) const;

private:
    bool Int32(size_t at, int32_t& out) const;
    bool DocumentEnd(size_t at, size_t& end) const;
    bool CString(size_t& at, std::string& out) const;
    bool Advance(size_t& at, size_t count) const;
    bool Skip(uint8_t type, size_t& at) const;
    bool ListNames(size_t at, std::vector<std::string>& out) const;

    const uint8_t* m_data;
    size_t m_size;
};
