#include "ui/CNoVideoLibrary.h"

std::unique_ptr<IVideoStream> CNoVideoLibrary::Open(const char* /*path*/, uint32_t /*flags*/)
{
    return nullptr;
}

std::unique_ptr<IVideoStream> CNoVideoLibrary::OpenMemory(const uint8_t* /*bytes*/, size_t /*size*/,
                                                          uint32_t /*flags*/)
{
    return nullptr;
}
