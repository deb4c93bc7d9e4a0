#include "foundation/text/ClientText.h"

#include "foundation/language/LanguageGlobals.h"
#include "platform/text/CodePage.h"

namespace
{

// In the order of ClientText::Id.
const ClientText::Wording kWordings[ClientText::Count] = {
    {"책이 없습니다", "There is no such book."},
    {"다음 주소를 웹 브라우저로 여시겠습니까?", "Open this address in the web browser?"},
    {"모델파일이 아닙니다. 형식을 다시한번 확인해주세요.", "This is not a model file. Check its format."},
    {"지원되지 않는 버젼입니다. 내용물이 깨져있을 수 있습니다",
     "This version is not supported. The contents may be damaged."},
    {"파트너 포털을 통해 접속한 사용자는 12월 3일부터 유료 아이템을 구매할 수 없습니다.",
     "Players who come in through a partner portal can no longer buy paid items from 3 December on."},
    {"%d 시간이 경과했습니다.", "You have played for %d hours."},
    {"과도한 게임이용은 정상적인 일상생활에 지장을 줄 수 있습니다.",
     "Playing too long can get in the way of your daily life."},
    {"옵션(Esc)", "Options (Esc)"},
    {"(PC방-실버) ", "(Cafe silver) "},
    {"(PC방-골드) ", "(Cafe gold) "},
    {"(PC방-스페셜) ", "(Cafe special) "},
    {"프리미엄 정액 요금제", "Premium flat plan"},
    {" (종료일시 : %04d/%02d/%02d , 남은시간 : %d 시간 %d 분 %d 초)",
     " (ends : %04d/%02d/%02d , time left : %d h %d min %d s)"},
    {" (종료일시 : %04d/%02d/%02d )", " (ends : %04d/%02d/%02d )"},
    {" (남은시간 : %d 시간 %d 분 %d 초)", " (time left : %d h %d min %d s)"},
    {"귀하는 혼합요금제 사용자 입니다. (종료일시 : %04d/%02d/%02d , 남은시간 : %d 시간 %d 분 %d 초)",
     "You are on the mixed plan. (ends : %04d/%02d/%02d , time left : %d h %d min %d s)"},
    {"귀하는 정액요금제 사용자 입니다. (종료일시 : %04d 년 %02d 월 %02d 일 %02d 시 %02d 분 %02d 초)",
     "You are on the flat plan. (ends : %04d/%02d/%02d %02d:%02d:%02d)"},
    {"귀하는 정량요금제 사용자 입니다. (남은시간 : %d 시간 %d 분 %d 초)",
     "You are on the metered plan. (time left : %d h %d min %d s)"},
    {"PC방의 요금제 정보는 요청할 수 없습니다.", "The plan of a game cafe cannot be asked for."},
    {"귀하는 Zivrak 2시간 무료요금제 사용자 입니다.", "You are on the Zivrak two-hour free plan."},
    {"과금정보 요청에 실패 했습니다.", "The plan could not be asked for."},
};

} // namespace

const char* ClientText::Get(Id id)
{
    const Wording& wording = WordingOf(id);
    return g_serviceType == 0 ? platform::AcpLiteral(wording.korean).c_str() : wording.english;
}

const ClientText::Wording& ClientText::WordingOf(Id id)
{
    return kWordings[id >= 0 && id < Count ? id : 0];
}
