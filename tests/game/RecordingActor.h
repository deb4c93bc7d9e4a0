#pragma once

#include "actor/ACTSTRUCT.h"
#include "actor/CGameActor.h"
#include "actor/SActorEntryInfo.h"
#include "actor/SActorMoveEntryInfo.h"
#include "actor/SActorStateInfo.h"
#include "actor/SChatRoomInfo.h"
#include "actor/SMoveInfo.h"
#include "actor/STextInfo.h"

#include <cstdint>
#include <optional>
#include <vector>

// An actor that keeps every message it is sent, with a copy of the record that came with
// it, and does nothing else. Filed in a world, it stands for an actor already in view.
class RecordingActor : public CGameActor
{
public:
    struct Message
    {
        int msg = 0;
        int64_t a = 0, b = 0, c = 0, d = 0;
        std::optional<SActorEntryInfo> entry;
        std::optional<SActorMoveEntryInfo> moving;
        std::optional<ACTSTRUCT> act;
        std::optional<SMoveInfo> move;
        std::optional<SActorStateInfo> state;
        std::optional<STextInfo> text;
        std::optional<SChatRoomInfo> chatRoom;
    };

    explicit RecordingActor(int id, int job = 0)
    {
        aid = id;
        SetJob(job);
    }

    void SendMsg(CGameObject*, int msg, int64_t a, int64_t b, int64_t c, int64_t d,
                 const CMsgPayload* payload) override
    {
        Message m;
        m.msg = msg;
        m.a = a, m.b = b, m.c = c, m.d = d;
        if (const auto* r = CMsgPayload::As<SActorEntryInfo>(payload))
            m.entry = *r;
        if (const auto* r = CMsgPayload::As<SActorMoveEntryInfo>(payload))
            m.moving = *r;
        if (const auto* r = CMsgPayload::As<ACTSTRUCT>(payload))
            m.act = *r;
        if (const auto* r = CMsgPayload::As<SMoveInfo>(payload))
            m.move = *r;
        if (const auto* r = CMsgPayload::As<SActorStateInfo>(payload))
            m.state = *r;
        if (const auto* r = CMsgPayload::As<STextInfo>(payload))
            m.text = *r;
        if (const auto* r = CMsgPayload::As<SChatRoomInfo>(payload))
            m.chatRoom = *r;
        messages.push_back(m);
    }

    // The numbers of the messages received, in order.
    std::vector<int> Numbers() const
    {
        std::vector<int> out;
        for (const Message& m : messages)
            out.push_back(m.msg);
        return out;
    }
    const Message* Last(int msg) const
    {
        for (auto it = messages.rbegin(); it != messages.rend(); ++it)
            if (it->msg == msg)
                return &*it;
        return nullptr;
    }

    std::vector<Message> messages;
};
