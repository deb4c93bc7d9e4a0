#include "resource/ModelFileText.h"

#include "foundation/text/ClientText.h"

const char* ModelFileText::NotAModel()
{
    return ClientText::Get(ClientText::NotAModel);
}

const char* ModelFileText::UnsupportedVersion()
{
    return ClientText::Get(ClientText::UnsupportedModelVersion);
}
