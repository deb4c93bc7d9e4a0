#pragma once

#include <cstdint>
#include <vector>

// The operator's account-limited sale tool as the sample map server answers it: the chat
// line "limited 1" opens the tool (0x0B50); a search (0x0B53) finds the sample items by
// their display names (0x0B54: result 0 and the item id, 1 for any other name); a
// registration (0x0BAC) is kept (0x0B49 result 0; 2 for an item registered already, 1 for
// a count of 0 or less or an end before the start); a deletion (0x0B4A) forgets it (0x0B4B
// result 0, 1 when the item was not registered); closing (0x0B51) closes it (0x0B52).
class SampleAccountTool
{
public:
    struct Named
    {
        const char* name;
        uint32_t item;
    };
    static constexpr Named kItems[4] = {
        {"Dewberry", 501}, {"Tin_Knife", 1201}, {"Field_Notes", 7001}, {"Choice_Box", 12009}};

    static std::vector<uint8_t> Open();
    static std::vector<uint8_t> Close();
    static std::vector<uint8_t> Search(const std::vector<uint8_t>& request);
    std::vector<uint8_t> Register(const std::vector<uint8_t>& request);
    std::vector<uint8_t> Delete(const std::vector<uint8_t>& request);

private:
    std::vector<uint32_t> m_registered;
};
