#pragma once

#include "ui/UIFrameWnd.h"

#include <array>
#include <string>

// The input method's candidate list (window 51): one page of at most nine candidates,
// sized and drawn by the language kind, a row in Korean and Chinese, a column in
// Japanese. Message 65 gives it the page.
class UICandidateWnd : public UIFrameWnd
{
public:
    static constexpr int kPageSize = 9;
    // The page's numbers as message 65 carries them (argument b).
    struct PageInfo
    {
        int selected = 0; // within the page
        int page = 0;
        int lastPage = 0;
        int count = 0;    // on the page, 0 to 9
    };

    void OnCreate(int /*cx*/, int /*cy*/) override {}
    void OnDraw() override;
    // 65: a = the page's nine texts (std::string[9]), b = its PageInfo.
    int64_t SendMsg(UIWindow* sender, int msg, intptr_t a = 0, intptr_t b = 0, intptr_t c = 0,
                    intptr_t d = 0) override;

    const std::array<std::string, kPageSize>& Candidates() const { return m_candidates; }
    const PageInfo& Page() const { return m_page; }

private:
    std::string Numbered(int i) const;

    std::array<std::string, kPageSize> m_candidates;
    PageInfo m_page;
};
