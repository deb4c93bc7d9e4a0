#pragma once

class CGameObject;
class CWorld;

// The angle in degrees (0..360) of the direction from (x1, z1) to (x2, z2) on the
// ground: 0 toward -z, 90 toward +x.
float CalcAngleBetween(float x1, float z1, float x2, float z2);

// The monster job ranges 1001..3998 and 20021..31999.
bool IsMonsterJob(int job);

// The world the object is filed in, else the game mode's; null without either.
CWorld* ObjectWorld(const CGameObject& object);
