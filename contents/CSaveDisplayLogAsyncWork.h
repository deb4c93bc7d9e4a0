#pragma once

#include "contents/CSaveLogMgr.h"
#include "foundation/thread/NAsyncWork.h"

#include <string>

// One display report on its way to the web service. Filled on the main thread, run on a
// worker, completed on the main thread, where it lowers the log manager's pending count.
class CSaveDisplayLogAsyncWork : public NAsyncWork
{
public:
    CSaveDisplayLogAsyncWork();

    void Reset() override;
    // Stamps the work's key with the current time and clears the result.
    void SetRequest(const std::string& url, const CSaveLogMgr::DisplayReport& report);
    bool Run() override;
    void OnComplete() override;

    const std::string& GetUrl() const { return m_url; }
    const CSaveLogMgr::DisplayReport& GetReport() const { return m_report; }
    bool Succeeded() const { return m_succeeded; }
    const std::string& GetResultWord() const { return m_resultWord; }
    const std::string& GetReply() const { return m_reply; }

private:
    std::string m_url;
    CSaveLogMgr::DisplayReport m_report;
    std::string m_resultWord;
    std::string m_reply;
    bool m_succeeded = false;
};
