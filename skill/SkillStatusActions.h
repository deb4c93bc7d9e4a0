#pragma once

#include "skill/CEfstAction.h"

// The lasting visuals of the statuses the newer skills put on actors, each class
// registered under its status id. A visual lives only as effects attached to the actor,
// which switching the status off finds again by name or effect id.

// One named aura while the status lasts.
class CEfstAction_SingleAura : public CEfstAction
{
public:
    explicit CEfstAction_SingleAura(const char* name) : m_name(name) {}
    void OnStatusOn(int efstId, int value, CGameActor* actor) override;
    void OnStatusOff(int efstId, int value, CGameActor* actor) override;
    void OnStatusRestore(int efstId, int value, CGameActor* actor) override;

private:
    const char* m_name;
};

// A start animation, then a loop that lasts with the status; a rebuilt actor gets the
// loop only.
class CEfstAction_StartAndLoop : public CEfstAction
{
public:
    CEfstAction_StartAndLoop(const char* start, const char* loop) : m_start(start), m_loop(loop) {}
    void OnStatusOn(int efstId, int value, CGameActor* actor) override;
    void OnStatusOff(int efstId, int value, CGameActor* actor) override;
    void OnStatusRestore(int efstId, int value, CGameActor* actor) override;

private:
    const char* m_start;
    const char* m_loop;
};

// One to four guardian marks (effect 2355), the count being the status's.
class CEfstAction_GodMarks : public CEfstAction
{
public:
    explicit CEfstAction_GodMarks(int marks) : m_marks(marks) {}
    void OnStatusOn(int efstId, int value, CGameActor* actor) override;
    void OnStatusOff(int efstId, int value, CGameActor* actor) override;
    void OnStatusRestore(int efstId, int value, CGameActor* actor) override;

private:
    int m_marks;
};
