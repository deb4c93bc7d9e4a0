#include "resource/ModelFileText.h"

#include "platform/text/CodePage.h"

const char* ModelFileText::NotAModel()
{
    return platform::AcpLiteral("모델파일이 아닙니다. 형식을 다시한번 확인해주세요.").c_str();
}

const char* ModelFileText::UnsupportedVersion()
{
    return platform::AcpLiteral("지원되지 않는 버젼입니다. 내용물이 깨져있을 수 있습니다").c_str();
}
