#include "tools/localserver/SampleCharacters.h"

#include "app/net/PacketReader.h"
#include "app/net/PacketWriter.h"
#include "tests/support/RecordWriters.h"

#include <algorithm>
#include <cctype>
#include <cstring>

namespace
{

std::string SampleLower(std::string text)
{
    std::transform(text.begin(), text.end(), text.begin(),
                   [](char c) { return static_cast<char>(std::tolower(static_cast<unsigned char>(c))); });
    return text;
}

std::vector<uint8_t> SampleRefusal(uint8_t code)
{
    return PacketWriter(0x006E).U8(code).Done();
}

} // namespace

std::vector<uint8_t> SampleCharacters::Make(const std::vector<uint8_t>& request,
                                            std::vector<CHARACTER_INFO2>& characters, const std::string& mapName,
                                            const CHARACTER_INFO2& values)
{
    // 0x0A39: name (24), slot (1), hair colour (2), hair style (2), job (4), sex (1).
    if (request.size() < 36)
        return {};
    const PacketReader r(request);
    std::string name(request.begin() + 2, request.begin() + 26);
    name.resize(std::min(name.size(), name.find('\0')));
    const int slot = r.U8(26);
    const bool taken = std::any_of(characters.begin(), characters.end(), [&](const CHARACTER_INFO2& c) {
        return SampleLower(std::string(c.name, strnlen(c.name, sizeof c.name))) == SampleLower(name);
    });
    if (taken || name.empty())
        return SampleRefusal(kNameTaken);
    const bool slotUsed = std::any_of(characters.begin(), characters.end(),
                                      [slot](const CHARACTER_INFO2& c) { return c.slot == slot; });
    if (slot >= kSlots || slotUsed)
        return SampleRefusal(kSlotRefused);
    CHARACTER_INFO2 made;
    made.charId = kFirstNewCharId;
    for (const CHARACTER_INFO2& c : characters)
        made.charId = std::max(made.charId, c.charId + 1);
    std::memcpy(made.name, name.data(), name.size());
    made.slot = static_cast<uint8_t>(slot);
    made.hairColor = static_cast<int16_t>(r.U16(27));
    made.hairStyle = static_cast<int16_t>(r.U16(29));
    made.job = static_cast<int16_t>(r.U32(31));
    made.sex = r.U8(35);
    made.baseLevel = 1;
    made.jobLevel = 1;
    made.hp = values.hp;
    made.maxHp = values.maxHp;
    made.sp = values.sp;
    made.maxSp = values.maxSp;
    std::copy(std::begin(values.stats), std::end(values.stats), std::begin(made.stats));
    made.money = values.money;
    std::strncpy(made.mapName, mapName.c_str(), sizeof made.mapName - 1);
    characters.push_back(made);
    uint8_t record[CHARACTER_INFO2::kSize];
    fixtures::WriteCharacterRecord(made, record);
    return PacketWriter(0x0B6F).Bytes(record, sizeof record).Done();
}

std::vector<uint8_t> SampleCharacters::Leave(const std::vector<uint8_t>& request)
{
    if (request.size() < 3)
        return {};
    const PacketReader r(request);
    if (r.U16(0) == 0x018A)
        return PacketWriter(0x018B).U16(0).Done();
    if (r.U16(0) == 0x00B2 && r.U8(2) == 1)
        return PacketWriter(0x00B3).U8(1).Done();
    return {};
}
