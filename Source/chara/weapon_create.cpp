// Bringing loose objects into a stage.
#include "chara/weapon_create.h"

#include "chara/status.h"
#include "chara/weapon.h"
#include "chara/weapon_kinds.h"
#include "screen/screen_stage.h"
#include "sphere/hold_sphere.h"
#include "stage/stage.h"
#include "stage/stage_weapons.h"
#include "text/chara_graphic.h"

namespace {
constexpr int kStageWeaponIndex = 15;
constexpr int kHandedWeaponIndex = 5;
}  // namespace

// The kind is checked before anything is allocated. The sheet, mask and bitmap are passed as
// addresses of locals, which hold good only during the constructor call.
Weapon* WeaponCreate(CScreenStage& screen, int index, short kind, double x, double y, double z) {
  if (!WeaponKind(kind)) return nullptr;
  HDC sheet = screen.weaponGraphic ? screen.weaponGraphic->sheetDC : nullptr;
  HDC mask = screen.weaponMaskDC;
  HBITMAP handle = screen.weaponGraphic ? screen.weaponGraphic->sheetBitmap : nullptr;
  return new Weapon(&sheet, &mask, &handle, &screen.weaponSizeRecord, index, kind, x, y, z, 0, 1);
}

// Does nothing without a stage and skips a pick of unknown kind. Objects are made at the origin
// and get their real place from PlaceAtWeaponPoint.
void WeaponLayStageWeapons(CScreenStage& screen, int limit) {
  if (!screen.stage) return;
  for (const StageWeaponPick& pick : ChooseStageWeapons(*screen.stage, limit)) {
    Weapon* w = WeaponCreate(screen, kStageWeaponIndex, static_cast<short>(pick.kind), 0, 0, 0);
    if (!w) continue;
    screen.charas.push_back(w);
    screen.stage->PlaceAtWeaponPoint(w->status, pick.row);
  }
}

// Links both sides at once: the holder points to the object, and the object and its hold zone
// point back. The links must agree, since Move stands still while holdType is set and StateRule
// relies on holdStatus to keep Carried.
Weapon* WeaponHandOver(CScreenStage& screen, Status& holder) {
  Weapon* w = WeaponCreate(screen, kHandedWeaponIndex, holder.wantedWeapon, holder.x, holder.y, holder.z);
  if (!w) return nullptr;
  screen.charas.push_back(w);
  Status& s = *w->status;
  holder.takeStatus = &s;
  holder.carryType = s.charaType;
  holder.takeType = TakeHolding;
  s.holdStatus = &holder;
  s.holdType = TakeHolding;
  s.hitType = WeaponCarried;
  w->holdSphere->taker = &holder;
  return w;
}
