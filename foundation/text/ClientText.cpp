#include "foundation/text/ClientText.h"

#include "foundation/language/LanguageGlobals.h"
#include "platform/text/CodePage.h"

#include <iterator>

namespace
{

// In the order of ClientText::Id, one for each.
const ClientText::Wording kWordings[] = {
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
    {"개", " pcs"},
    {"한 번에 10개 이상 구매 할 수 없습니다.", "No more than 10 goods can be bought at once."},
    {"서브창고", "Side storage"},
    {"닫기", "Close"},
    {"카트 해제", "Remove the cart"},
    {"염색제거", "Remove the dye"},
    {"퀘스트 선택", "Pick the quest"},
    {"오류", "Error"},
    {"데이터가없음", "There is no data."},
    {"최적 경로", "Best route"},
    {"간편 UI로 자동 변경", "Small view by itself"},
    {"내비게이션", "Navigation"},
    {"간편 내비게이션", "Small navigation"},
    {"채팅 로그 삭제 안함 : 마이너스 된 시간이 기존의 채팅 금지 시간보다 짧습니다.",
     "Chat ban record kept: the time taken off is shorter than the ban."},
    {"채팅 로그 삭제 성공", "Chat ban record removed."},
    {"채팅 로그 삭제 실패 : 채팅 금지를 준 기록이 없습니다.",
     "Chat ban record not removed: there is no record of that ban."},
    {"ProhibitTime : %d분   LogTime : %d년 %d월 %d일   %d시 %d분 %d초",
     "ProhibitTime : %d min   LogTime : %d/%d/%d   %d:%d:%d"},
    {"용병", "Mercenary"},
    {"Map 루아 읽기 실패", "Map script not read"},
    {"몬스터 루아 읽기 실패", "Monster script not read"},
    {"Npc 루아 읽기 실패", "Npc script not read"},
    {"Link 루아 읽기 실패", "Link script not read"},
    {"워프 길 정보 읽기 실패", "Warp route table not read"},
    {"Npc 워프 길 정보 읽기 실패", "Npc warp route table not read"},
    {"Scroll 정보 읽기 실패", "Scroll table not read"},
    {"읽기 실패", "not read"},
    {"알림", "Notice"},
    {"%s 파일 없음!", "%s is missing!"},
    {"Block Attr 이 지원되지 않는 옛버젼의 GAT 파일입니다. 새 버전의 맵 에디터로 파일을 다시 저장해 주세요.",
     "Block Attr: this GAT file is of an old version that is not supported. Save it again with a newer map "
     "editor."},
    {"중복되는 액션이 있음", "An action is given twice."},
    {"에러발생. 클라이언트 담당자 에게 에러 사실을 통보 하세요. 위치 - CPlayer :: GetMonsterSkillInfo",
     "An error occurred. Tell the client's maintainers. Place - CPlayer :: GetMonsterSkillInfo"},
    {"action 또는 loopType 이 존재하지 않음.", "action or loopType is missing."},
    {"공지사항파일없음", "No notice file."},
};
static_assert(std::size(kWordings) == ClientText::Count, "one wording for each text");

} // namespace

const char* ClientText::Get(Id id)
{
    const Wording& wording = WordingOf(id);
    return g_serviceType == 0 ? platform::AcpLiteral(wording.korean).c_str() : wording.english;
}

const char* ClientText::GetUtf8(Id id)
{
    const Wording& wording = WordingOf(id);
    return g_serviceType == 0 ? wording.korean : wording.english;
}

const ClientText::Wording& ClientText::WordingOf(Id id)
{
    return kWordings[id >= 0 && id < Count ? id : 0];
}
