#include "foundation/text/MsgStringDefaults.h"

#include "foundation/text/MsgStringTable.h"
#include "platform/text/CodePage.h"

#include <array>
#include <string>

namespace
{

struct MsgStringEntry
{
    int id;
    const char* utf8;
};

// The texts of the built-in set that the program itself relies on.
const MsgStringEntry kMsgStringEntries[] = {
    {544, "/!"},
    {545, "/?"},
    {546, "/기쁨"},
    {547, "/하트"},
    {548, "/왕하트"},
    {549, "/땀"},
    {550, "/아하"},
    {551, "/짜증"},
    {552, "/화"},
    {553, "/돈"},
    {554, "/..."},
    {555, "/감사"},
    {556, "/꽥"},
    {557, "/죄송"},
    {558, "/웃음"},
    {559, "/뻘뻘"},
    {560, "/긁적"},
    {561, "/최고"},
    {562, "/두리번"},
    {563, "/헉"},
    {564, "/오"},
    {565, "/엑스"},
    {566, "/헬프"},
    {567, "/가"},
    {568, "/엉엉"},
    {569, "/킥킥"},
    {570, "/쪽"},
    {571, "/쪽쪽"},
    {572, "/흥"},
    {573, "/응"},
    {698, "/최소화"},
    {772, "/찌릿"},
    {773, "/밥"},
    {774, "/멋져"},
    {775, "/메롱"},
    {776, "/부끄"},
    {777, "/쓱쓱"},
    {778, "/엠탐"},
    {779, "/질질"},
    {780, "/컴온"},
    {781, "/하품"},
    {782, "/축하"},
    {783, "/피탐"},
    {945, "/번쩍"},
    {946, "/빙빙"},
    {947, "/하아"},
    {948, "/덤덤"},
    {949, "/시끌"},
    {950, "/좌절"},
    {951, "/주사위"},
    {2527, "/한정판매"},
    {2861, "/minimap"},
    {3513, "/zoom"},
    {3526, "Emblem Frame"},
    {3532, "/frame"},
    {1694, "Failed to read the package item data."},
    {3457, "계정 설정 데이터를 불러오는 중에 오류가 발생했습니다. ( 재시도를 위해서는 재시작 해야 합니다. )"},
    {3725, "You cannot link an item you do not have."},
    {3886, "- 추가 옵션 -"},
    {3973, "Error"},
};

} // namespace

const char* BuiltInMsgString(int id)
{
    static const std::array<const std::string*, kMsgStringCount> texts = [] {
        std::array<const std::string*, kMsgStringCount> all{};
        for (const MsgStringEntry& entry : kMsgStringEntries)
            all[static_cast<size_t>(entry.id)] = &platform::AcpLiteral(entry.utf8);
        return all;
    }();
    if (id < 0 || id >= kMsgStringCount || !texts[static_cast<size_t>(id)])
        return nullptr;
    return texts[static_cast<size_t>(id)]->c_str();
}
