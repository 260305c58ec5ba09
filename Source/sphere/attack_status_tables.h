// The attack geometry tables: the boxes of carried and thrown bodies by kind, of the
// reactions by hitType, of the techniques by attackType, and the moving boxes' schedules.
#pragma once

class Status;
struct AttackStatus;

// One box, written (offsetX, offsetZ) front/back halfY halfZ; offsetY is 0 but for hazards.
struct AttackBoxRow {
  double offsetX;
  double offsetZ;
  int front;
  int back;
  int halfY;
  int halfZ;
  double offsetY = 0;
};

// Writes the seven box values and clears takenOnly.
void AttackSetBox(AttackStatus& a, const AttackBoxRow& r);

// The box of a bursting object, wider when its thrower had ぼまーすきる.
const AttackBoxRow& AttackBurstBox(bool bomber);
// The box of a carried, swung or thrown body of this kind: column set A, or column 19.
const AttackBoxRow* AttackBodyBox(int charaType, bool column19);
// The box of a reaction or object state by hitType (28, 42, 44, 62, 70, 72-74, 82, 83, 14-16).
const AttackBoxRow* AttackReactionBox(int hitType);
// The box of a technique or basic attack; takenOnly tells a throw's empty box.
const AttackBoxRow* AttackTechniqueBox(int attackType, bool* takenOnly);
// Whether attackType follows a schedule of its own in Advance.
bool AttackHasSchedule(int attackType);
// The scheduled box for the owner's current count, takeType or spin phase; null leaves
// the box unchanged.
const AttackBoxRow* AttackScheduledBox(int attackType, int variant, const Status& o);
// The box of a swung body in hitType 46 once its count is above 4.
const AttackBoxRow* AttackSwingBox(int charaType);
