// The per-frame change of a moving box: the first case that fits the record's keys writes
// a whole box from the owner's live count, takeType or spin phase.
#include "chara/status.h"
#include "chara/weapon_states.h"
#include "sphere/attack_records.h"
#include "sphere/attack_status_tables.h"
#include "stage/stage.h"

void AttackStatus::Advance() {
  if (!owner) return;
  const Status& o = *owner;
  int c = o.count;
  // 1. A long sword with ざんてつすきる drops its high reach after the first frames.
  if (attackType == AttackWeaponStrike && o.skillIronCutter && o.carryType == WeaponLongSword) {
    AttackSetBox(*this, c > 6 ? AttackBoxRow{6, 8, 4, 6, 8, 22} : AttackBoxRow{6, 0, 4, 6, 8, 22});
    return;
  }
  // 2. The techniques with a schedule of their own; frames it does not name keep the box.
  if (AttackHasSchedule(attackType)) {
    if (const AttackBoxRow* row = AttackScheduledBox(attackType, variant, o)) AttackSetBox(*this, *row);
    return;
  }
  // 3. A swung body: a short box at the start, then the box of its kind.
  if (hitType == 46) {
    if (c <= 4) {
      AttackSetBox(*this, {0, 0, 0, 12, 15, 12});
    } else if (const AttackBoxRow* row = AttackSwingBox(charaType)) {
      AttackSetBox(*this, *row);
    } else {
      takenOnly = false;
    }
    return;
  }
  if (attackType == AttackTechniqueBase + 88) {
    AttackSetBox(*this, c <= 0 ? AttackBoxRow{2, 0, 8, 6, 8, 22} : AttackBoxRow{3, 0, 12, 12, 8, 24});
    return;
  }
  // 5. A burst grows in two steps.
  if (hitType == WeaponBroken) {
    if (c <= 8) {
      AttackSetBox(*this, AttackBurstBox(o.thrownBomber));
    } else if (c <= 10) {
      AttackSetBox(*this, {20, -20, 24, 24, 23, 48});
    } else {
      AttackSetBox(*this, {12, -12, 16, 16, 15, 32});
    }
    return;
  }
  if (attackType == AttackTechniqueBase + 101) {
    AttackSetBox(*this, {22, 0, 76, 2, 8, 22});
    return;
  }
  // 7. A back-flip or shoulder throw; the late box keeps whatever flag the record had.
  if (hitType == HitBackFlipThrown || hitType == HitShoulderThrown) {
    if (c <= 0) {
      AttackSetBox(*this, {9, -1, 25, 9, 8, 18});
    } else {
      bool keep = takenOnly;
      AttackSetBox(*this, {0, 0, 17, 0, 8, 32});
      takenOnly = keep;
    }
  }
}
