#pragma once

#include "foundation/text/XmlNode.h"

#include <memory>
#include <string>

// A minimal XML reader for the client information and a few small data tables: it
// knows elements, their nesting, empty elements, processing instructions, comments and
// three character entities. Attributes, CDATA and numeric references are not read.
// The document's children are the top-level elements.
class XmlDocument : public XmlNode
{
public:
    XmlDocument() = default;
    ~XmlDocument() override;

    // Replaces any previous tree with the one read from [begin, end). True when at
    // least one top-level element was found.
    bool Parse(const char* begin, const char* end);
    void Clear();
    // After Parse: the outermost element whose closing tag never came (a file cut
    // short), or empty when every element was closed.
    const std::string& Unclosed() const { return m_unclosed; }

private:
    std::unique_ptr<char[]> m_copy;
    size_t m_size = 0;
    std::string m_unclosed;
};

// The one document that holds the client information for the whole run.
extern XmlDocument g_xmlDocument;
