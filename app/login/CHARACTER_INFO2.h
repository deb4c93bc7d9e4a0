#pragma once

#include <cstdint>

// One character as the character server describes it: 175 bytes on the wire, read and
// written field by field. Texts are kept terminated inside their fields.
struct CHARACTER_INFO2
{
    static constexpr int kSize = 175;

    uint32_t charId = 0;
    int64_t baseExp = 0;
    int32_t money = 0;
    int64_t jobExp = 0;
    int32_t jobLevel = 0;
    int32_t stateValue1 = 0;
    int32_t stateValue2 = 0;
    int32_t optionFlags = 0;
    int32_t value40 = 0;
    int32_t value44 = 0;
    int16_t value48 = 0;
    int64_t hp = 0;
    int64_t maxHp = 0;
    int64_t sp = 0;
    int64_t maxSp = 0;
    int16_t value82 = 0;
    int16_t job = 0;
    int16_t hairStyle = 0;
    int16_t bodyStyle = 0;
    int16_t value90 = 0;
    int16_t baseLevel = 0;
    int16_t value94 = 0;
    int16_t headTop = 0;
    int16_t value98 = 0;
    int16_t headMid = 0;
    int16_t headBottom = 0;
    int16_t hairColor = 0;
    int16_t clothesColor = 0;
    char name[24] = {};
    uint8_t stats[6] = {};
    uint8_t slot = 0;
    uint8_t byte139 = 0;
    uint16_t unused140 = 0;
    char mapName[16] = {};
    uint32_t deleteTime = 0;
    uint32_t robe = 0;
    uint32_t slotChangeCount = 0;
    uint32_t renameCount = 0;
    uint8_t sex = 0;

    // Reads kSize bytes; the name and map name are cut to their fields and terminated.
    void Read(const uint8_t* p);
    void Clear() { *this = CHARACTER_INFO2{}; }
};
