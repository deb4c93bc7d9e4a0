#pragma once

class CPacketDispatch;

// Installs the receive operations built so far into the dispatch, by packet id.
void InstallGamePacketHandlers(CPacketDispatch& dispatch);
// The actor cases handled in the dispatch itself, and the actions and chat of actors.
void InstallActorPacketCases(CPacketDispatch& dispatch);
// The item lists, item answers, items obtained and on the ground, the bank, the storage
// lock and log, and another character's equipment.
void InstallItemPacketHandlers(CPacketDispatch& dispatch);
// Skill lists, single skills, skill failures, the spell list, status-point costs and the
// most-valuable-player rewards.
void InstallSkillListPacketHandlers(CPacketDispatch& dispatch);
// The exchange answers and the partner's offers, and the vending shop's sales.
void InstallTradePacketHandlers(CPacketDispatch& dispatch);
