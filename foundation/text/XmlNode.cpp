#include "foundation/text/XmlNode.h"

#include <cstring>
#include <vector>

XmlNode::~XmlNode()
{
    DeleteChains();
}

void XmlNode::DeleteChains()
{
    std::vector<XmlNode*> pending;
    if (m_firstChild)
        pending.push_back(m_firstChild);
    if (m_nextSibling)
        pending.push_back(m_nextSibling);
    m_firstChild = m_lastChild = m_nextSibling = nullptr;
    while (!pending.empty())
    {
        XmlNode* node = pending.back();
        pending.pop_back();
        if (node->m_firstChild)
            pending.push_back(node->m_firstChild);
        if (node->m_nextSibling)
            pending.push_back(node->m_nextSibling);
        node->m_firstChild = node->m_lastChild = node->m_nextSibling = nullptr;
        delete node;
    }
}

XmlNode* XmlNode::FindChild(const char* name) const
{
    for (XmlNode* child = m_firstChild; child; child = child->m_nextSibling)
        if (child->m_name == name)
            return child;
    return nullptr;
}

XmlNode* XmlNode::FindNext(const char* name) const
{
    for (XmlNode* sibling = m_nextSibling; sibling; sibling = sibling->m_nextSibling)
        if (sibling->m_name == name)
            return sibling;
    return nullptr;
}

std::string& XmlNode::GetText()
{
    if (m_textBuilt)
        return m_text;
    m_textBuilt = true;
    m_text.clear();
    if (!m_start || !m_end)
        return m_text;

    const char* p = m_start;
    while (p < m_end && *p != '>')
        ++p;
    if (p >= m_end)
        return m_text;
    ++p;

    const bool plainAmpersand = m_name == "registrationweb";
    // Children come in document order, so one cursor over them finds every child that
    // starts at the scan position; the text skips each such child whole.
    XmlNode* nextChild = m_firstChild;
    while (p < m_end)
    {
        while (nextChild && (!nextChild->m_start || nextChild->m_start < p))
            nextChild = nextChild->m_nextSibling;
        if (nextChild && nextChild->m_start == p)
        {
            p = nextChild->m_end > p ? nextChild->m_end : p + 1;
            nextChild = nextChild->m_nextSibling;
            continue;
        }

        const char c = *p;
        if (c == '<')
            break;
        if (c == '\r' || c == '\n')
        {
            ++p;
            continue;
        }
        if (c == '&' && !plainAmpersand)
        {
            const size_t left = static_cast<size_t>(m_end - p) - 1;
            const char* q = p + 1;
            if (left >= 2 && std::strncmp(q, "lt", 2) == 0)
                m_text += '<';
            else if (left >= 2 && std::strncmp(q, "gt", 2) == 0)
                m_text += '>';
            else if (left >= 3 && std::strncmp(q, "amp", 3) == 0)
                m_text += '&';
            while (p < m_end && *p != ';')
                ++p;
            if (p < m_end)
                ++p;
            continue;
        }
        m_text += c;
        ++p;
    }
    return m_text;
}
