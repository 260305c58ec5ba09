// What the tactic choice of a computer fighter shares between its files: the fetch
// intent, the lists of wanted kinds, and the two edge tests.
#pragma once

#include <vector>

class Chara;
class COMAction;
class Status;

namespace ComPlan {

// A kind mask of the style row read from 2048 down: bit 11 kind 11, bits 10-6 kinds 6-2,
// bits 5-0 kinds 17-12.
void AddObjectMask(int mask, std::vector<int>& list);
// Weapon kinds from the mask, bit 5 kind 17 down to bit 0 kind 12.
void AddWeaponMask(int mask, std::vector<int>& list);
// The wishes of the fighter's techniques and skills, for picking up or for a call.
void AddObjectWishes(COMAction& com, const Status& self, std::vector<int>& list);
void AddWeaponWishes(COMAction& com, const Status& self, std::vector<int>& list);

// Someone holds it already.
bool Taken(const Chara* c);

// Keeps a wandering or attacking fighter inside the grid's outer columns by side steps.
void StageEdgeRule(COMAction& com, const Status& self);
// Some row is open three cells past the left or the right screen edge.
bool ScreenExitOpen(const COMAction& com);

// The fetch intent of one frame: the object search, the weapon call and their checks.
void RunFetch(COMAction& com, Status& self);

}  // namespace ComPlan
