#pragma once

#include "contents/SAsyncWorkResult.h"
#include "foundation/thread/NAsyncWork.h"

#include <cstdint>
#include <string>

// The upload of one guild emblem: posts "AID", "AuthToken", "WorldName", "GDID",
// "ImgType" and the image file as the part "Img" to "/emblem/upload" and hands the reply
// (UTF-8, as it came) to the manager on completion.
class CEmblemDataUploadAsyncWork : public NAsyncWork
{
public:
    CEmblemDataUploadAsyncWork();

    // Forgets the last request, its reply and its token.
    void Reset() override;
    void SetRequest(const std::string& url, uint32_t accountId, const std::string& authToken,
                    const std::string& worldName, uint32_t guildId, const std::string& imagePath);
    bool Run() override;
    void OnComplete() override;

    // The image type the service is told: the path's last three characters upper-cased
    // ("emblem\guild.bmp" gives "BMP").
    static std::string ImageType(const std::string& imagePath);

private:
    std::string m_url;
    uint32_t m_accountId = 0;
    std::string m_authToken;
    std::string m_worldName;
    uint32_t m_guildId = 0;
    std::string m_imagePath;
    std::string m_reply;
    SAsyncWorkResult m_result;
};
