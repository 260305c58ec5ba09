// Bringing loose objects into a stage: from the screen's weapon sheet, at the stage's
// weapon points, or straight into a character's hands.
#pragma once

class CScreenStage;
class Status;
class Weapon;

// A new object of the screen's sheet (ground 0, facing 1), not yet in any list; null for
// a number that is no weapon kind.
Weapon* WeaponCreate(CScreenStage& screen, int index, short kind, double x, double y, double z);

// Lays the stage's weapons (ChooseStageWeapons with `limit`, < 0 in story play) on their
// weapon points and appends them to the screen's characters.
void WeaponLayStageWeapons(CScreenStage& screen, int limit);

// Makes an object of the holder's wantedWeapon kind at its position, appends it and puts it
// in the holder's hands at once. Null, and nothing changes, for an unknown kind.
Weapon* WeaponHandOver(CScreenStage& screen, Status& holder);
