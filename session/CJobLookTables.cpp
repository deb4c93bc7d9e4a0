#include "session/CJobLookTables.h"

#include "foundation/lua/CLuaBridge.h"
#include "platform/text/CodePage.h"
#include "session/CIdRangeList.h"
#include "session/LuaFunctionCheck.h"

namespace
{

// A text (UTF-8 in the source) and the job ids that hold it, as "1, 4090..4091".
struct LookRow
{
    const char* text;
    const char* ids;
};

const LookRow kJobSpriteNames[] = {
    {"검사", "1, 4002, 4024"},
    {"마법사", "2, 4003, 4025"},
    {"궁수", "3, 4004, 4026"},
    {"성직자", "4, 4005, 4027, 4050"},
    {"상인", "5, 4006, 4028"},
    {"도둑", "6, 4007, 4029"},
    {"기사", "7, 4030, 4051"},
    {"프리스트", "8, 4031"},
    {"위저드", "9, 4032"},
    {"제철공", "10, 4033"},
    {"헌터", "11, 4034"},
    {"어세신", "12, 4035"},
    {"페코페코_기사", "13, 4036"},
    {"크루세이더", "14, 4037"},
    {"몽크", "15, 4038"},
    {"세이지", "16, 4039, 4052"},
    {"로그", "17, 4040"},
    {"연금술사", "18, 4041"},
    {"바드", "19, 4042"},
    {"무희", "20"},
    {"신페코크루세이더", "21"},
    {"결혼", "22"},
    {"슈퍼노비스", "23, 4045, 4190..4191"},
    {"건너", "24, 4228"},
    {"닌자", "25, 4222"},
    {"산타", "26"},
    {"여름", "27"},
    {"한복", "28"},
    {"옥토버패스트", "29"},
    {"여름2", "30"},
    {"로드나이트", "4008"},
    {"하이프리", "4009"},
    {"하이위저드", "4010"},
    {"화이트스미스", "4011"},
    {"스나이퍼", "4012"},
    {"어쌔신크로스", "4013"},
    {"로드페코", "4014"},
    {"팔라딘", "4015"},
    {"챔피온", "4016"},
    {"프로페서", "4017"},
    {"스토커", "4018"},
    {"크리에이터", "4019"},
    {"클라운", "4020"},
    {"집시", "4021"},
    {"페코팔라딘", "4022"},
    {"무희바지", "4043"},
    {"구페코크루세이더", "4044"},
    {"태권소년", "4046, 4225"},
    {"권성", "4047, 4226"},
    {"권성융합", "4048, 4238"},
    {"소울링커", "4049, 4227"},
    {"룬나이트", "4054, 4060, 4096"},
    {"워록", "4055, 4061, 4097"},
    {"레인져", "4056, 4062, 4098"},
    {"아크비숍", "4057, 4063, 4099"},
    {"미케닉", "4058, 4064, 4100"},
    {"길로틴크로스", "4059, 4065, 4101"},
    {"가드", "4066, 4073, 4102"},
    {"소서러", "4067, 4074, 4103"},
    {"민스트럴", "4068, 4075, 4104"},
    {"원더러", "4069, 4076, 4105"},
    {"슈라", "4070, 4077, 4106"},
    {"제네릭", "4071, 4078, 4107"},
    {"쉐도우체이서", "4072, 4079, 4108"},
    {"룬나이트쁘띠", "4080..4081, 4109"},
    {"그리폰가드", "4082..4083, 4110"},
    {"레인져늑대", "4084..4085, 4111"},
    {"마도기어", "4086..4087, 4112"},
    {"룬나이트쁘띠2", "4088..4089"},
    {"룬나이트쁘띠3", "4090..4091"},
    {"룬나이트쁘띠4", "4092..4093"},
    {"룬나이트쁘띠5", "4094..4095"},
    {"두꺼비닌자", "4114, 4230"},
    {"페코건너", "4115, 4236"},
    {"페코검사", "4116, 4159, 4184"},
    {"두꺼비소울링커", "4117, 4235"},
    {"화이트스미스멧돼지", "4118"},
    {"상인멧돼지", "4119, 4163, 4188"},
    {"제네릭멧돼지", "4120, 4180"},
    {"크리에이터멧돼지", "4121"},
    {"타조궁수", "4122, 4161, 4186"},
    {"권성포링", "4123, 4234"},
    {"노비스포링", "4124, 4158, 4183"},
    {"몽크알파카", "4125, 4166"},
    {"복사알파카", "4126, 4162, 4187"},
    {"슈라알파카", "4127, 4179"},
    {"슈퍼노비스포링", "4128, 4172, 4192..4193"},
    {"아크비숍알파카", "4129, 4174"},
    {"여우마법사", "4130, 4160, 4185"},
    {"여우세이지", "4131, 4167"},
    {"여우소서러", "4132, 4176"},
    {"여우워록", "4133, 4173"},
    {"여우위저드", "4134, 4195"},
    {"여우프로페서", "4135"},
    {"여우하이위저드", "4136"},
    {"연금술사멧돼지", "4137, 4169"},
    {"제철공멧돼지", "4138, 4196"},
    {"챔피온알파카", "4139"},
    {"켈베로스길로틴크로스", "4140, 4175"},
    {"켈베로스도둑", "4141, 4181, 4189"},
    {"켈베로스로그", "4142, 4168"},
    {"켈베로스쉐도우체이서", "4143, 4182"},
    {"켈베로스스토커", "4144"},
    {"켈베로스어쎄신", "4145, 4165"},
    {"켈베로스어쎄신크로스", "4146"},
    {"타조무희", "4147"},
    {"타조민스트럴", "4148, 4177"},
    {"타조바드", "4149, 4170"},
    {"타조스나이퍼", "4150"},
    {"타조원더러", "4151, 4178"},
    {"타조짚시", "4152"},
    {"타조크라운", "4153"},
    {"타조헌터", "4154, 4164"},
    {"태권소년포링", "4155, 4233"},
    {"프리스트알파카", "4156, 4194"},
    {"하이프리스트알파카", "4157"},
    {"dancer_b_riding", "4171"},
    {"미케닉멧돼지", "4197, 4205"},
    {"타조레인져", "4198, 4206"},
    {"사자기사", "4199, 4207"},
    {"사자로드나이트", "4200"},
    {"사자로얄가드", "4201, 4208"},
    {"사자룬나이트", "4202, 4209"},
    {"사자크루세이더", "4203, 4210"},
    {"사자팔라딘", "4204"},
    {"kagerou", "4211, 4223"},
    {"oboro", "4212, 4224"},
    {"frog_kagerou", "4213, 4231"},
    {"frog_oboro", "4214, 4232"},
    {"rebellion", "4215, 4229"},
    {"peco_rebellion", "4216, 4237"},
    {"summoner", "4218, 4220"},
    {"cart_summoner", "4219, 4221"},
    {"성제", "4239, 4241"},
    {"소울리퍼", "4240, 4242"},
    {"성제융합", "4243..4244"},
    {"해태성제", "4245, 4247"},
    {"해태소울리퍼", "4246, 4248"},
    {"DRAGON_KNIGHT", "4252"},
    {"MEISTER", "4253"},
    {"SHADOW_CROSS", "4254"},
    {"ARCH_MAGE", "4255"},
    {"CARDINAL", "4256"},
    {"WINDHAWK", "4257"},
    {"IMPERIAL_GUARD", "4258"},
    {"BIOLO", "4259"},
    {"ABYSS_CHASER", "4260"},
    {"ELEMETAL_MASTER", "4261"},
    {"INQUISITOR", "4262"},
    {"TROUBADOUR", "4263"},
    {"TROUVERE", "4264"},
    {"DRAGON_KNIGHT_RIDING", "4265"},
    {"MEISTER_RIDING", "4266"},
    {"SHADOW_CROSS_RIDING", "4267"},
    {"ARCH_MAGE_RIDING", "4268"},
    {"CARDINAL_RIDING", "4269"},
    {"WINDHAWK_RIDING", "4270"},
    {"IMPERIAL_GUARD_RIDING", "4271"},
    {"BIOLO_RIDING", "4272"},
    {"ABYSS_CHASER_RIDING", "4273"},
    {"ELEMETAL_MASTER_RIDING", "4274"},
    {"INQUISITOR_RIDING", "4275"},
    {"TROUBADOUR_RIDING", "4276"},
    {"TROUVERE_RIDING", "4277"},
    {"WOLF_WINDHAWK", "4278"},
    {"MEISTER_MADOGEAR1", "4279"},
    {"DRAGON_KNIGHT_CHICKEN", "4280"},
    {"IMPERIAL_GUARD_CHICKEN", "4281"},
    {"SKY_EMPEROR", "4302"},
    {"SOUL_ASCETIC", "4303"},
    {"SHINKIRO", "4304"},
    {"SHIRANUI", "4305"},
    {"NIGHT_WATCH", "4306"},
    {"HYPER_NOVICE", "4307"},
    {"SPIRIT_HANDLER", "4308"},
    {"SKY_EMPEROR_RIDING", "4309"},
    {"SOUL_ASCETIC_RIDING", "4310"},
    {"SHINKIRO_RIDING", "4311"},
    {"SHIRANUI_RIDING", "4312"},
    {"NIGHT_WATCH_RIDING", "4313"},
    {"HYPER_NOVICE_RIDING", "4314"},
    {"SPIRIT_HANDLER_RIDING", "4315"},
    {"SKY_EMPEROR2", "4316"},
};

const LookRow kJobPaletteNames[] = {
    {"크루", "14, 4037"},
    {"댄서", "20"},
    {"SANTA", "26"},
    {"SUMMER", "27"},
    {"HANBOK", "28"},
    {"OKTOBERFEST", "29"},
    {"SUMMER2", "30"},
    {"하이프리스트", "4009"},
    {"어세신크로스", "4013"},
    {"크라운", "4020"},
    {"페코페코_크루", "4044"},
    {"권성", "4048, 4238"},
    {"위저드", "4052"},
    {"레인저", "4056, 4062, 4098"},
    {"로얄가드", "4066, 4073, 4102"},
    {"룬드래곤", "4080..4081, 4088..4095, 4109"},
    {"울프레인저", "4085, 4111"},
    {"미케닉_마도기어", "4086..4087, 4112"},
    {"그리폰로얄", "4110"},
    {"KAGEROU", "4211, 4223"},
    {"OBORO", "4212, 4224"},
    {"리벨리온", "4215, 4229"},
    {"묘족", "4218, 4220"},
    {"고양이카트", "4219, 4221"},
    {"성제", "4243..4244"},
};

const LookRow kJobImfNames[] = {
    {"초보자", "23, 4045, 4190..4191"},
    {"결혼", "26..30"},
    {"기사", "4008, 4054, 4060, 4096"},
    {"프리스트", "4009, 4057, 4063, 4099"},
    {"제철공", "4011"},
    {"헌터", "4012, 4056, 4062, 4098"},
    {"어세신크로스", "4013, 4059, 4065, 4101"},
    {"페코페코_기사", "4014, 4080..4081, 4088..4095, 4109, 4116, 4159, 4184"},
    {"크루세이더", "4015, 4066"},
    {"몽크", "4016, 4070, 4077, 4106"},
    {"세이지", "4017"},
    {"로그", "4018, 4072, 4079, 4108"},
    {"연금술사", "4019, 4071, 4078, 4107"},
    {"바드", "4020, 4068, 4075, 4104"},
    {"무희", "4021, 4043, 4069, 4076, 4105"},
    {"신페코크루세이더", "4022, 4044, 4082..4083, 4110"},
    {"태권소년", "4047..4048, 4226, 4238..4239, 4241, 4243..4248"},
    {"위저드", "4049, 4097, 4227, 4240, 4242"},
    {"마도기어", "4058, 4064, 4100, 4197, 4205"},
    {"프로페서", "4067, 4074, 4103, 4261, 4274"},
    {"타조무희", "4171"},
    {"닌자", "4211..4212, 4223..4224"},
    {"워록", "4255, 4268"},
};

const LookRow kJobWeaponFolders[] = {
    {"권성\\권성", "4047..4048, 4123, 4226, 4234, 4238"},
    {"소울링커\\소울링커", "4049, 4117, 4227, 4235"},
    {"룬나이트\\룬나이트", "4054, 4060, 4096, 4202, 4209"},
    {"워록\\워록", "4055, 4061, 4097, 4133, 4173"},
    {"레인져\\레인져", "4056, 4062, 4098, 4198, 4206"},
    {"아크비숍\\아크비숍", "4057, 4063, 4099, 4129, 4174"},
    {"미케닉\\미케닉", "4058, 4064, 4100, 4197, 4205"},
    {"길로틴크로스\\길로틴크로스", "4059, 4065, 4101"},
    {"로얄가드\\로얄가드", "4066, 4073, 4102, 4201, 4208"},
    {"소서러\\소서러", "4067, 4074, 4103, 4132, 4176"},
    {"민스트럴\\민스트럴", "4068, 4075, 4104, 4148, 4177"},
    {"원더러\\원더러", "4069, 4076, 4105"},
    {"슈라\\슈라", "4070, 4077, 4106, 4127, 4179"},
    {"제네릭\\제네릭", "4071, 4078, 4107, 4120, 4180"},
    {"페코페코_룬나이트\\페코페코_룬나이트", "4080..4081, 4088..4095, 4109"},
    {"신페코로얄가드\\신페코로얄가드", "4082..4083, 4110"},
    {"성제\\성제", "4239, 4241, 4243..4245, 4247"},
    {"소울리퍼\\소울리퍼", "4240, 4242, 4246, 4248"},
    {"ARCH_MAGE\\ARCH_MAGE", "4255"},
    {"ELEMETAL_MASTER\\ELEMETAL_MASTER", "4261"},
    {"ARCH_MAGE\\ARCH_MAGE_RIDING", "4268"},
    {"ELEMETAL_MASTER\\ELEMETAL_MASTER_RIDING", "4274"},
    {"SKY_EMPEROR\\SKY_EMPEROR", "4316"},
};

const LookRow kJobShieldFolders[] = {
    {"검사\\검사", "1, 4002, 4024, 4116, 4159, 4184"},
    {"마법사\\마법사", "2, 4003, 4025, 4130, 4160, 4185"},
    {"궁수\\궁수", "3, 4004, 4026, 4122, 4161, 4186"},
    {"성직자\\성직자", "4, 4005, 4027, 4050, 4126, 4162, 4187"},
    {"상인\\상인", "5, 4006, 4028, 4119, 4163, 4188"},
    {"도둑\\도둑", "6, 4007, 4029, 4141, 4181, 4189"},
    {"기사\\기사", "7, 4008, 4030, 4051, 4054, 4060, 4096, 4199..4200, 4202, 4207, 4209"},
    {"프리스트\\프리스트", "8, 4009, 4031, 4057, 4063, 4099, 4129, 4156..4157, 4174, 4194"},
    {"위저드\\위저드", "9, 4010, 4032, 4049, 4055, 4061, 4097, 4117, 4133..4134, 4136, 4173, 4195, 4227, 4235, 4240, 4242, 4246, 4248, 4255, 4268"},
    {"제철공\\제철공", "10, 4011, 4033, 4058, 4064, 4100, 4118, 4138, 4196..4197, 4205"},
    {"헌터\\헌터", "11, 4012, 4034, 4056, 4062, 4098, 4150, 4154, 4164, 4198, 4206"},
    {"어세신\\어세신", "12, 4013, 4035, 4059, 4065, 4101, 4140, 4145..4146, 4165, 4175"},
    {"페코페코_기사\\페코페코_기사", "13, 4014, 4036, 4080..4081, 4088..4095, 4109"},
    {"크루세이더\\크루세이더", "14, 4015, 4037, 4066, 4073, 4102, 4201, 4203..4204, 4208, 4210"},
    {"몽크\\몽크", "15, 4016, 4038, 4070, 4077, 4106, 4125, 4127, 4139, 4166, 4179"},
    {"세이지\\세이지", "16, 4017, 4039, 4052, 4067, 4074, 4103, 4131..4132, 4135, 4167, 4176, 4261, 4274"},
    {"로그\\로그", "17, 4018, 4040, 4072, 4079, 4108, 4142..4144, 4168, 4182"},
    {"연금술사\\연금술사", "18, 4019, 4041, 4071, 4078, 4107, 4120..4121, 4137, 4169, 4180"},
    {"바드\\바드", "19, 4020, 4042, 4068, 4075, 4104, 4148..4149, 4153, 4170, 4177"},
    {"무희\\무희", "20, 4021, 4043, 4069, 4076, 4105, 4147, 4151..4152, 4171, 4178"},
    {"신페코크루세이더\\신페코크루세이더", "21, 4022, 4082..4083, 4110"},
    {"결혼\\결혼", "22, 26..30"},
    {"건너\\건너", "24, 4115, 4228, 4236"},
    {"닌자\\닌자", "25, 4114, 4222, 4230"},
    {"구페코크루세이더\\구페코크루세이더", "4044"},
    {"태권소년\\태권소년", "4046..4048, 4123, 4155, 4225..4226, 4233..4234, 4238..4239, 4241, 4243..4245, 4247"},
    {"레인져늑대\\레인져늑대", "4084..4085, 4111"},
    {"마도기어\\마도기어", "4086..4087, 4112"},
    {"kagerou\\kagerou", "4211, 4213, 4223, 4231"},
    {"oboro\\oboro", "4212, 4214, 4224, 4232"},
    {"rebellion\\rebellion", "4215, 4229, 4237"},
    {"summoner\\summoner", "4218, 4220"},
    {"summoner\\cart_summoner", "4219, 4221"},
    {"DRAGON_KNIGHT\\DRAGON_KNIGHT", "4252"},
    {"MEISTER\\MEISTER", "4253"},
    {"SHADOW_CROSS\\SHADOW_CROSS", "4254"},
    {"CARDINAL\\CARDINAL", "4256"},
    {"WINDHAWK\\WINDHAWK", "4257"},
    {"IMPERIAL_GUARD\\IMPERIAL_GUARD", "4258"},
    {"BIOLO\\BIOLO", "4259"},
    {"ABYSS_CHASER\\ABYSS_CHASER", "4260"},
    {"INQUISITOR\\INQUISITOR", "4262"},
    {"TROUBADOUR\\TROUBADOUR", "4263"},
    {"TROUVERE\\TROUVERE", "4264"},
    {"DRAGON_KNIGHT_RIDING\\DRAGON_KNIGHT_RIDING", "4265"},
    {"MEISTER_RIDING\\MEISTER_RIDING", "4266"},
    {"SHADOW_CROSS\\SHADOW_CROSS_RIDING", "4267"},
    {"CARDINAL\\CARDINAL_RIDING", "4269"},
    {"WINDHAWK\\WINDHAWK_RIDING", "4270"},
    {"IMPERIAL_GUARD_RIDING\\IMPERIAL_GUARD_RIDING", "4271"},
    {"BIOLO_RIDING\\BIOLO_RIDING", "4272"},
    {"ABYSS_CHASER\\ABYSS_CHASER_RIDING", "4273"},
    {"INQUISITOR\\INQUISITOR_RIDING", "4275"},
    {"TROUBADOUR\\TROUBADOUR_RIDING", "4276"},
    {"TROUVERE\\TROUVERE_RIDING", "4277"},
    {"WINDHAWK\\WOLF_WINDHAWK", "4278"},
    {"MEISTER_MADOGEAR\\MEISTER_MADOGEAR1", "4279"},
    {"DRAGON_KNIGHT_CHICKEN\\DRAGON_KNIGHT_CHICKEN", "4280"},
    {"IMPERIAL_GUARD_CHICKEN\\IMPERIAL_GUARD_CHICKEN", "4281"},
    {"SKY_EMPEROR\\SKY_EMPEROR", "4302"},
    {"SOUL_ASCETIC\\SOUL_ASCETIC", "4303"},
    {"SHINKIRO\\SHINKIRO", "4304"},
    {"SHIRANUI\\SHIRANUI", "4305"},
    {"NIGHT_WATCH\\NIGHT_WATCH", "4306"},
    {"HYPER_NOVICE\\HYPER_NOVICE", "4307"},
    {"SPIRIT_HANDLER\\SPIRIT_HANDLER", "4308"},
    {"SKY_EMPEROR\\SKY_EMPEROR_RIDING", "4309"},
    {"SOUL_ASCETIC\\SOUL_ASCETIC_RIDING", "4310"},
    {"SHINKIRO\\SHINKIRO_RIDING", "4311"},
    {"SHIRANUI\\SHIRANUI_RIDING", "4312"},
    {"NIGHT_WATCH\\NIGHT_WATCH_RIDING", "4313"},
    {"HYPER_NOVICE\\HYPER_NOVICE_RIDING", "4314"},
    {"SPIRIT_HANDLER\\SPIRIT_HANDLER_RIDING", "4315"},
    {"SKY_EMPEROR\\SKY_EMPEROR2", "4316"},
};

template <class F>
void ForEachId(const char* ids, F&& f)
{
    CIdRangeList(ids).ForEach(f);
}

template <size_t N> void JobLookStore(std::vector<std::string>& table, const LookRow (&rows)[N])
{
    for (const LookRow& row : rows)
    {
        const std::string& text = platform::AcpLiteral(row.text);
        ForEachId(row.ids, [&](int job) {
            int index = CJobLookTables::JobTableIndex(job);
            if (index >= 0)
                table[static_cast<size_t>(index)] = text;
        });
    }
}

// The name tables ask the function for tens of thousands of ids; without it every one
// of those calls would fail with its own box.
std::string CallText(CLuaBridge& lua, const char* function, int id, bool* ok)
{
    const char* text = nullptr;
    *ok = HasLuaFunction(lua, function) && lua.CallFunc(function, "d>s", id, &text) && text;
    return *ok ? std::string(text) : std::string();
}

} // namespace

int CJobLookTables::JobTableIndex(int job)
{
    int index = job <= 3950 ? job : job - 3950;
    return index >= 0 && index < kJobTableSize ? index : -1;
}

std::string CJobLookTables::At(const std::vector<std::string>& table, int index)
{
    return index >= 0 && static_cast<size_t>(index) < table.size() ? table[static_cast<size_t>(index)] : std::string();
}

void CJobLookTables::BuildJobSpriteNames(CLuaBridge& lua)
{
    const std::string& novice = platform::AcpLiteral("초보자");
    const std::string& noviceFolder = platform::AcpLiteral("초보자\\초보자");

    m_jobSpriteNames.assign(kJobTableSize, novice);
    JobLookStore(m_jobSpriteNames, kJobSpriteNames);
    // The offset and palette tables start from the body names and differ at some jobs.
    m_jobImfNames.assign(kJobTableSize, novice);
    JobLookStore(m_jobImfNames, kJobSpriteNames);
    JobLookStore(m_jobImfNames, kJobImfNames);

    m_sexNames = {platform::AcpLiteral("여"), platform::AcpLiteral("남")};
    m_maleHeadNumbers = {"2", "2", "1", "7", "5", "4", "3", "6", "8", "9", "10", "12", "11"};
    m_femaleHeadNumbers = {"2", "2", "4", "7", "1", "5", "3", "6", "12", "10", "9", "11", "8"};
    for (int style = 13; style <= 42; ++style)
    {
        m_maleHeadNumbers.push_back(std::to_string(style));
        m_femaleHeadNumbers.push_back(std::to_string(style));
    }
    m_maleDoramHeadNumbers = {"1", "1", "2", "3", "4", "5", "6", "7", "8", "9", "10"};
    m_femaleDoramHeadNumbers = m_maleDoramHeadNumbers;

    m_accessoryNames.assign(kAccessoryCount, platform::AcpLiteral("_병아리모자"));
    m_accessoryNames[0].clear();
    for (int id = 1; id < kAccessoryCount; ++id)
    {
        bool ok = false;
        std::string name = CallText(lua, "ReqAccName", id, &ok);
        if (ok)
            m_accessoryNames[static_cast<size_t>(id)] = name;
    }

    m_jobShieldFolders.assign(kJobTableSize, noviceFolder);
    JobLookStore(m_jobShieldFolders, kJobShieldFolders);

    m_weaponNames.assign(kWeaponClassCount, std::string());
    for (int weaponClass = 0; weaponClass < kWeaponClassCount; ++weaponClass)
    {
        bool ok = false;
        std::string name = CallText(lua, "ReqWeaponName", weaponClass, &ok);
        if (ok)
            m_weaponNames[static_cast<size_t>(weaponClass)] = name;
    }

    m_jobPaletteNames.assign(kJobTableSize, novice);
    JobLookStore(m_jobPaletteNames, kJobSpriteNames);
    JobLookStore(m_jobPaletteNames, kJobPaletteNames);

    m_shieldNames = {"", platform::AcpLiteral("_가드"), platform::AcpLiteral("_버클러"), platform::AcpLiteral("_쉴드"),
                     platform::AcpLiteral("_미러쉴드")};
}

void CJobLookTables::BuildJobWeaponFolders()
{
    m_jobWeaponFolders.assign(kJobTableSize, platform::AcpLiteral("초보자\\초보자"));
    JobLookStore(m_jobWeaponFolders, kJobShieldFolders);
    JobLookStore(m_jobWeaponFolders, kJobWeaponFolders);
}

void CJobLookTables::BuildJobNames(CLuaBridge& lua)
{
    m_jobNames.assign(kJobNameCount, kDefaultJobName);
    m_femaleJobNames.clear();
    m_maleJobNames.clear();
    auto player = [&](int id) {
        bool ok = false;
        std::string name = CallText(lua, "ReqPCJobName", id, &ok);
        if (ok && !name.empty())
            m_jobNames[static_cast<size_t>(id)] = name;
        name = CallText(lua, "ReqPCJobNameMan", id, &ok);
        if (ok && !name.empty())
            m_maleJobNames[id] = name;
        name = CallText(lua, "ReqPCJobNameWoman", id, &ok);
        if (ok && !name.empty())
            m_femaleJobNames[id] = name;
    };
    ForEachId("0..30, 4001..4329", player);
    ForEachId("45..125, 400..999, 1001..3998, 10000..19998, 20021..31999", [&](int id) {
        bool ok = false;
        std::string name = CallText(lua, "ReqJobName", id, &ok);
        if (ok)
            m_jobNames[static_cast<size_t>(id)] = name;
    });
    const char* const homunculi[] = {"LIF",   "AMISTR",   "FILIR",   "VANILMIRTH",   "LIF2",   "AMISTR2",
                                     "FILIR2", "VANILMIRTH2", "LIF_H", "AMISTR_H", "FILIR_H", "VANILMIRTH_H",
                                     "LIF_H2", "AMISTR_H2", "FILIR_H2", "VANILMIRTH_H2"};
    for (int i = 0; i < 16; ++i)
        m_jobNames[static_cast<size_t>(6001 + i)] = homunculi[i];
    const char* const mercenaries[] = {"MER_EIRA", "MER_BAYERI", "MER_SERA", "MER_DIETER", "MER_ELEANOR"};
    for (int i = 0; i < 5; ++i)
        m_jobNames[static_cast<size_t>(6048 + i)] = mercenaries[i];
    for (int i = 0; i < 10; ++i)
    {
        m_jobNames[static_cast<size_t>(6017 + i)] = platform::AcpLiteral("여\\활용병");
        m_jobNames[static_cast<size_t>(6027 + i)] = platform::AcpLiteral("남\\창용병");
        m_jobNames[static_cast<size_t>(6037 + i)] = platform::AcpLiteral("남\\검용병");
    }
}

std::string* CJobLookTables::GetJobSpriteName(std::string* out, int tableIndex) const
{
    *out = At(m_jobSpriteNames, tableIndex);
    return out;
}

std::string* CJobLookTables::GetJobImfName(std::string* out, int tableIndex) const
{
    *out = At(m_jobImfNames, tableIndex);
    return out;
}

std::string* CJobLookTables::GetSexName(std::string* out, int sex) const
{
    *out = At(m_sexNames, sex);
    return out;
}

std::string* CJobLookTables::GetAccessoryName(std::string* out, int viewId) const
{
    if (viewId < 0 || viewId >= static_cast<int>(m_accessoryNames.size()))
        *out = platform::AcpLiteral("_병아리모자");
    else
        *out = m_accessoryNames[static_cast<size_t>(viewId)];
    return out;
}

std::string* CJobLookTables::GetWeaponName(std::string* out, int weaponClass) const
{
    *out = At(m_weaponNames, weaponClass);
    return out;
}

std::string* CJobLookTables::GetShieldName(std::string* out, int shieldClass) const
{
    *out = At(m_shieldNames, shieldClass);
    return out;
}

std::string CJobLookTables::GetHeadNumber(int hairStyle, int sex, bool doram) const
{
    if (doram)
    {
        if (hairStyle < 1 || hairStyle > 10)
            hairStyle = 10;
        return At(sex == 1 ? m_maleDoramHeadNumbers : m_femaleDoramHeadNumbers, hairStyle);
    }
    if (hairStyle < 0 || hairStyle > 42)
        hairStyle = 13;
    return At(sex == 1 ? m_maleHeadNumbers : m_femaleHeadNumbers, hairStyle);
}

const char* CJobLookTables::GetJobName(int job, int sex, int playerSex, const BaseJobQuery& baseJobOfMount) const
{
    if (static_cast<unsigned>(job) >= m_jobNames.size())
        return "";
    const bool playerJob = (job >= 0 && job <= 30) || (job >= 4001 && job <= 5999);
    if (!playerJob)
        return m_jobNames[static_cast<size_t>(job)].c_str();
    int base = baseJobOfMount ? baseJobOfMount(job) : job;
    if (static_cast<unsigned>(base) >= m_jobNames.size())
        base = job;
    if (sex == -1)
        sex = playerSex;
    const std::map<int, std::string>* names = sex == 0 ? &m_femaleJobNames : sex == 1 ? &m_maleJobNames : nullptr;
    if (names)
    {
        auto it = names->find(base);
        if (it != names->end())
            return it->second.c_str();
    }
    return m_jobNames[static_cast<size_t>(base)].c_str();
}
