#include "foundation/text/XmlDocument.h"

#include <cstring>

XmlDocument g_xmlDocument;

XmlDocument::~XmlDocument()
{
    Clear();
}

void XmlDocument::Clear()
{
    DeleteChains();
    m_text.clear();
    m_textBuilt = false;
    m_copy.reset();
    m_size = 0;
    m_unclosed.clear();
}

namespace
{

bool EndsName(char c)
{
    return c == '\t' || c == ' ' || c == '/' || c == '>';
}

const char* ReadName(const char* p, const char* end, std::string& name)
{
    const char* begin = p;
    while (p < end && !EndsName(*p))
        ++p;
    name.assign(begin, p);
    return p;
}

const char* SkipPast(const char* p, const char* end, char c)
{
    while (p < end && *p != c)
        ++p;
    return p < end ? p + 1 : end;
}

} // namespace

bool XmlDocument::Parse(const char* begin, const char* end)
{
    Clear();
    if (!begin || end < begin)
        return false;
    m_size = static_cast<size_t>(end - begin);
    m_copy = std::make_unique<char[]>(m_size + 1);
    if (m_size)
        std::memcpy(m_copy.get(), begin, m_size);
    m_copy[m_size] = '\0';

    const char* p = m_copy.get();
    const char* const textEnd = p + m_size;
    XmlNode* current = this;
    bool foundTopLevel = false;

    while (p < textEnd)
    {
        if (*p == '<')
        {
            const char next = p + 1 < textEnd ? p[1] : '\0';
            if (next == '?' || next == '!')
            {
                p = SkipPast(p + 2, textEnd, '>');
                continue;
            }
            if (next == '/')
            {
                std::string name;
                const char* q = ReadName(p + 2, textEnd, name);
                p = SkipPast(q, textEnd, '>');
                if (current != this && name == current->m_name)
                {
                    current->m_end = p;
                    current = current->m_parent;
                }
                continue;
            }

            auto* node = new XmlNode;
            const char* tagStart = p;
            const char* q = ReadName(p + 1, textEnd, node->m_name);
            while (q < textEnd && *q != '>')
                ++q;
            const bool empty = q < textEnd && q > tagStart + 1 && q[-1] == '/';
            p = q < textEnd ? q + 1 : textEnd;

            node->m_parent = current;
            node->m_end = textEnd; // until the closing tag is seen
            if (current->m_lastChild)
                current->m_lastChild->m_nextSibling = node;
            else
                current->m_firstChild = node;
            current->m_lastChild = node;
            if (current == this)
                foundTopLevel = true;

            if (empty)
            {
                node->m_start = nullptr;
                node->m_end = p;
            }
            else
            {
                node->m_start = tagStart;
                current = node;
            }
            continue;
        }
        if (*p == '&' && current->m_name != "registrationweb")
        {
            p = SkipPast(p, textEnd, ';');
            continue;
        }
        ++p;
    }
    for (const XmlNode* open = current; open != this; open = open->m_parent)
        m_unclosed = open->m_name;
    return foundTopLevel;
}
