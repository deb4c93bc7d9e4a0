// The XML reader over any bytes, then a walk of the tree it built.
#include "foundation/text/XmlDocument.h"
#include "fuzz/FuzzTargets.h"

#include <cstddef>
#include <cstdint>

namespace xml_fuzz
{
namespace
{

void Walk(XmlNode* node, int depth)
{
    for (XmlNode* child = node->FirstChild(); child && depth < 64; child = child->NextSibling())
    {
        (void)child->GetText();
        (void)node->FindChild(child->Name().c_str());
        Walk(child, depth + 1);
    }
}

} // namespace

VELKARIS_FUZZ_TARGET(xml)
{
    const char* begin = reinterpret_cast<const char*>(data);
    XmlDocument document;
    if (document.Parse(begin, begin + size))
        Walk(&document, 0);
    return 0;
}

} // namespace xml_fuzz
