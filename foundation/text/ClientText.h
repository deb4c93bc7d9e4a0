#pragma once

// The texts the client writes itself where no message id names them: billing notices,
// the missing book, the partner-portal notice, the play-time balloon, the model loaders'
// boxes, the question before a web address opens, a few captions, tips and titles. The Korean service
// (service type 0) shows the system's own Korean wording, in the client's code page; every other service
// reads its texts from its own message table, which has no place for these, so it shows
// the English wording kept beside the Korean. A format text has the same conversions, in
// the same order, in both wordings.
class ClientText
{
public:
    enum Id : int
    {
        NoBook,
        OpenAddress,
        NotAModel,
        UnsupportedModelVersion,
        PortalPaidItems,
        PlayHours,
        PlayHoursWarning,
        OptionBalloon,
        CafeSilver,
        CafeGold,
        CafeSpecial,
        PremiumPlan,
        PlanEndAndLeft,
        PlanEnd,
        PlanLeft,
        MixedPlan,
        FlatPlan,
        MeteredPlan,
        CafePlanRefused,
        FreePlan,
        PlanFailed,
        PiecesSuffix,
        CashBuyLimit,
        SubStorageTitle,
        CloseTip,
        CartOff,
        RemoveDye,
        QuestPick,
        QuestBoxTitle,
        QuestNoData,
        BestRoute,
        AutoSimpleView,
        NavigationTitle,
        SimpleNavigation,
        ChatBanKept,
        ChatBanRemoved,
        ChatBanNotFound,
        ChatBanLine,
        MercenaryName,
        NaviMapScriptFailed,
        NaviMonsterScriptFailed,
        NaviNpcScriptFailed,
        NaviLinkScriptFailed,
        NaviWarpRouteFailed,
        NaviNpcWarpRouteFailed,
        NaviScrollFailed,
        ReadFailed,
        NoticeTitle,
        FileMissing,
        OldGroundFormat,
        DuplicateAction,
        DataFaultNotice,
        DataFaultDetail,
        NoNoticeFile,
        Count
    };

    struct Wording
    {
        const char* korean; // UTF-8
        const char* english;
    };

    // The text of the current service in the client's code page; valid for the whole run.
    static const char* Get(Id id);
    // The same text in UTF-8, for the system's own boxes.
    static const char* GetUtf8(Id id);
    // Both wordings of a text, for the checks that keep them in step.
    static const Wording& WordingOf(Id id);
};
