#include "game/mode/SDragState.h"

#include "ui/UIDragInfo.h"

#include <algorithm>
#include <cstring>

namespace
{

void PutText(char (&to)[100], const std::string& text)
{
    const size_t n = std::min(text.size(), sizeof to - 1);
    std::memcpy(to, text.data(), n);
    to[n] = 0;
}

} // namespace

void SDragState::ToRecord(UIDragInfo* out) const
{
    if (!out)
        return;
    *out = UIDragInfo();
    const int values[] = {sourceKind, itemNumber, itemValueA, itemValueB, count, slot, typeCode, value};
    std::copy(std::begin(values), std::end(values), out->values);
    out->flag = static_cast<uint8_t>(identified);
    PutText(out->texts[0], resourceName);
    PutText(out->texts[1], idText);
    PutText(out->texts[2], shortcutResourceName);
    out->value = extra;
    for (size_t i = 0; i < cards.size(); ++i)
    {
        const auto card = static_cast<uint32_t>(cards[i]);
        for (size_t b = 0; b < 4; ++b)
            out->bytes[4 * i + b] = static_cast<uint8_t>(card >> (8 * b));
    }
    out->flag2 = static_cast<uint8_t>(shortcutFlag);
    // The options follow as (id, parameter) pairs of five bytes from the option count on,
    // which the record's last fields cover one byte out of step.
    out->values2[0] = optionCount;
    out->values2[1] = options[0].id;
    for (size_t i = 0; i < 4; ++i)
    {
        out->pairs[i].flag = options[i].parameter;
        out->pairs[i].value = options[i + 1].id;
    }
    out->last = options[4].parameter;
}
