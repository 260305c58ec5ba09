/*
 * Holds the layout of the picture sheets as two constant tables, one giving each sheet's size and
 * colour depth, the other giving named rectangles inside the sheets. Two lookups search them by
 * name and hand back references to the entries, or throw when nothing matches. Painting code sizes
 * its image from a sheet entry and then draws into the rectangles it asks for, so a change here
 * moves the artwork without touching the drawing code, except where that code uses fixed
 * coordinates of its own.
 */
#include "gen_graphics/cells.h"

#include <stdexcept>

namespace gen {

// Built on the first call and kept until the program ends, so references to its entries stay
// valid. File names must be unique, because Sheet returns the first match.
const std::vector<SheetDesc>& Sheets() {
  // Entries run file, width, height, truecolor. The face sheets take their height from the row
  // counts, so 32 faces of 8 pixels give 256 and 8 girl faces of 12 give 96; a new row needs only
  // the constant changed. Their width of 64 holds three 16-pixel heads and two 8-pixel cells, or
  // four girl heads.
  static const std::vector<SheetDesc> s = {
      {"face.bmp", 64, 8 * kFaceRows, false},
      {"followerface.bmp", 64, 8 * kFaceRows, false},
      {"girlface.bmp", 64, 12 * kGirlFaceRows, false},
      {"generalgirlface.bmp", 64, 12 * kGirlFaceRows, false},
      {"charaaction.bmp", 128, 1152, false},
      {"system.bmp", 32, 16, false},
      {"weapon.bmp", 128, 64, false},
      {"map.bmp", 320, 240, true},
      {"qelvorntei.bmp", 117, 37, false},
      {"indoor.bmp", 192, 144, true},
      {"subcharacter.bmp", 128, 360, false},
      {"naming.bmp", 320, 160, false},
      {"title.bmp", 320, 160, false},
      {"specialspecial.bmp", 90, 24, false},
      {"string.bmp", 256, 40, false},
      {"damagepoint.bmp", 80, 8, false},
  };
  // The caller gets the shared table itself, not a copy.
  return s;
}

// Cells per face band (y is relative to the band of the face: 8 * face number).
const std::vector<CellDesc>& Cells() {
  // Entries run sheet, name, x, y, w, h, with x and y the top left corner. BodyWalk2 starts at 34
  // and is 17 wide, so it ends at column 50 and BodyStride begins at 51. The lookups compare names
  // only, so keep rectangles inside their sheet by hand. Some overlap on purpose of layout:
  // TrailShort lies within TrailMid, and LooseParts paints the trails as one block with fixed
  // columns and a fixed last row, so moving these entries means changing that loop too.
  static const std::vector<CellDesc> c = {
      // Face bands: each face, followerface and girl face row holds these.
      {"face.bmp", "FaceFront", 0, 0, 16, 8},
      {"face.bmp", "FacePained", 16, 0, 16, 8},
      {"face.bmp", "FaceShout", 32, 0, 16, 8},
      {"face.bmp", "FaceFist", 48, 0, 8, 8},
      {"face.bmp", "FaceTop", 56, 0, 8, 8},
      // Girl-face bands are 12 pixels high: a 16x12 head with its hair up.
      {"girlface.bmp", "GirlFront", 0, 0, 16, 12},
      {"girlface.bmp", "GirlPained", 16, 0, 16, 12},
      {"girlface.bmp", "GirlShout", 32, 0, 16, 12},

      // Character action sheet: bodies from the neck down, facing left.
      {"charaaction.bmp", "BodyStand", 0, 0, 17, 24},
      {"charaaction.bmp", "BodyWalk1", 17, 0, 17, 24},
      {"charaaction.bmp", "BodyWalk2", 34, 0, 17, 24},
      {"charaaction.bmp", "BodyStride", 51, 0, 22, 24},
      {"charaaction.bmp", "BodyStartled", 94, 0, 17, 24},
      {"charaaction.bmp", "BodyTalk", 111, 0, 17, 24},
      {"charaaction.bmp", "BodyStagger", 0, 24, 24, 24},
      {"charaaction.bmp", "BodyNamedBadge", 120, 24, 4, 8},
      {"charaaction.bmp", "BodyNamedBadgeWide", 120, 32, 8, 8},
      {"charaaction.bmp", "BodyJump", 0, 48, 20, 30},
      {"charaaction.bmp", "BodyJumpKick", 43, 48, 24, 30},
      {"charaaction.bmp", "BodySulk", 43, 176, 20, 32},
      // A library of fighting poses for the pose table to draw on.
      {"charaaction.bmp", "BodyPunchReady", 0, 80, 24, 24},
      {"charaaction.bmp", "BodyJab", 24, 80, 24, 24},
      {"charaaction.bmp", "BodyStraight", 48, 80, 24, 24},
      {"charaaction.bmp", "BodyUppercut", 72, 80, 24, 24},
      {"charaaction.bmp", "BodyElbow", 96, 80, 24, 24},
      {"charaaction.bmp", "BodyKickFront", 0, 104, 24, 24},
      {"charaaction.bmp", "BodyKickHigh", 24, 104, 24, 24},
      {"charaaction.bmp", "BodyKickBack", 48, 104, 24, 24},
      {"charaaction.bmp", "BodyKickLow", 72, 104, 24, 24},
      {"charaaction.bmp", "BodyKnee", 96, 104, 24, 24},
      {"charaaction.bmp", "BodyGuard", 0, 128, 24, 24},
      {"charaaction.bmp", "BodyGuardLow", 24, 128, 24, 24},
      {"charaaction.bmp", "BodyCrouch", 48, 128, 24, 24},
      {"charaaction.bmp", "BodyHurt", 72, 128, 24, 24},
      {"charaaction.bmp", "BodyHurtLow", 96, 128, 24, 24},
      {"charaaction.bmp", "BodyGrab", 0, 152, 24, 24},
      {"charaaction.bmp", "BodyLift", 24, 152, 24, 24},
      {"charaaction.bmp", "BodyToss", 48, 152, 24, 24},
      {"charaaction.bmp", "BodyCarry", 72, 152, 24, 24},
      {"charaaction.bmp", "BodyPickUp", 96, 152, 24, 24},
      {"charaaction.bmp", "BodyJumpUp", 0, 232, 24, 30},
      {"charaaction.bmp", "BodyJumpFall", 24, 232, 24, 30},
      {"charaaction.bmp", "BodyJumpPunch", 48, 232, 24, 30},
      {"charaaction.bmp", "BodyStomp", 72, 232, 24, 30},
      {"charaaction.bmp", "BodyLand", 96, 232, 24, 30},
      {"charaaction.bmp", "BodyRun1", 0, 266, 24, 24},
      {"charaaction.bmp", "BodyRun2", 24, 266, 24, 24},
      {"charaaction.bmp", "BodyRun3", 48, 266, 24, 24},
      {"charaaction.bmp", "BodySwim", 72, 266, 24, 24},
      {"charaaction.bmp", "BodyDizzy", 96, 266, 24, 24},
      {"charaaction.bmp", "BodySwing1", 0, 336, 32, 24},
      {"charaaction.bmp", "BodySwing2", 32, 336, 32, 24},
      {"charaaction.bmp", "BodyWeaponThrow", 64, 336, 32, 24},
      {"charaaction.bmp", "BodyWeaponHold", 96, 336, 32, 24},
      {"charaaction.bmp", "BodyDownFace", 0, 460, 32, 16},
      {"charaaction.bmp", "BodyDownBack", 32, 460, 32, 16},
      {"charaaction.bmp", "BodyGetUp", 64, 456, 24, 24},
      {"charaaction.bmp", "BodyKneel", 88, 456, 24, 24},
      {"charaaction.bmp", "ArmSwing", 89, 176, 9, 15},
      {"charaaction.bmp", "ArmReach", 98, 176, 8, 16},
      {"charaaction.bmp", "BodyLyingBack", 0, 208, 32, 16},
      {"charaaction.bmp", "BodyLyingFront", 54, 208, 32, 16},
      {"charaaction.bmp", "TrailLong", 96, 313, 23, 6},
      {"charaaction.bmp", "TrailMid", 96, 319, 16, 6},
      {"charaaction.bmp", "TrailShort", 96, 321, 8, 4},
      {"charaaction.bmp", "TrailBackLong", 104, 319, 22, 6},
      {"charaaction.bmp", "TrailBackMid", 112, 321, 14, 4},
      {"charaaction.bmp", "TrailBackShort", 120, 321, 6, 4},
      {"charaaction.bmp", "BodySitting", 0, 402, 28, 22},
      {"charaaction.bmp", "SweepLegs", 38, 429, 40, 16},
      {"charaaction.bmp", "BodyHeldUp", 0, 544, 17, 32},
      {"charaaction.bmp", "BodyThrown1", 79, 544, 22, 24},
      {"charaaction.bmp", "BodyThrown2", 101, 544, 24, 25},
      {"charaaction.bmp", "BodyThrown3", 17, 568, 25, 24},
      {"charaaction.bmp", "Dust", 117, 569, 9, 4},
      {"charaaction.bmp", "Spark", 29, 1016, 8, 8},
      {"charaaction.bmp", "EndingBow", 111, 942, 17, 24},
      {"charaaction.bmp", "EndingTossed", 94, 960, 17, 32},
      {"charaaction.bmp", "EndingWave", 111, 966, 17, 24},
      {"charaaction.bmp", "BodySlide", 0, 1067, 30, 16},
      {"charaaction.bmp", "EndingLaugh", 111, 1126, 17, 24},

      // System sheet: gauge segments (the panel colours replace (200,200,200) and (0,200,200)).
      {"system.bmp", "GaugeLife", 0, 0, 3, 6},
      {"system.bmp", "GaugeSpirit", 0, 6, 3, 3},
      {"system.bmp", "GaugeLifeTwoRow", 0, 9, 3, 5},
      {"system.bmp", "GaugeSpiritTwoRow", 0, 14, 3, 2},

      // Weapon sheet (upright pictures; the game makes the turned copies).
      {"weapon.bmp", "WeaponDoorPlank", 0, 0, 24, 8},
      {"weapon.bmp", "WeaponBucket", 24, 0, 16, 16},
      {"weapon.bmp", "WeaponStumpUpright", 40, 0, 16, 16},
      {"weapon.bmp", "WeaponStumpLying", 0, 8, 16, 8},
      {"weapon.bmp", "WeaponRock", 56, 0, 16, 16},
      {"weapon.bmp", "WeaponCart", 72, 0, 24, 14},
      {"weapon.bmp", "WeaponCartTurned", 96, 0, 24, 14},
      {"weapon.bmp", "WeaponPebble", 16, 8, 8, 8},
      {"weapon.bmp", "WeaponLongSword", 0, 16, 9, 16},
      {"weapon.bmp", "WeaponBambooSpear", 25, 16, 12, 22},
      {"weapon.bmp", "WeaponIronDart", 0, 55, 8, 8},
      {"weapon.bmp", "WeaponChainWeight", 0, 38, 15, 16},
      {"weapon.bmp", "WeaponBomb", 8, 55, 8, 8},
      {"weapon.bmp", "WeaponFirework", 74, 30, 8, 8},
      {"weapon.bmp", "FuseSparkA", 82, 20, 4, 6},
      {"weapon.bmp", "FuseSparkC", 86, 20, 4, 4},
      {"weapon.bmp", "FuseSparkB", 86, 24, 3, 2},

      // Narrator: three cells of 39x37.
      {"qelvorntei.bmp", "Narrator0", 0, 0, 39, 37},
      {"qelvorntei.bmp", "Narrator1", 39, 0, 39, 37},
      {"qelvorntei.bmp", "Narrator2", 78, 0, 39, 37},

      // Indoor: three room backdrops side by side.
      {"indoor.bmp", "RoomHome", 0, 0, 64, 144},
      {"indoor.bmp", "RoomShop", 64, 0, 64, 144},
      {"indoor.bmp", "RoomHouse", 128, 0, 64, 144},

      // Side characters (hosts, the token keeper, cards).
      {"subcharacter.bmp", "TokenKeeper0", 0, 0, 20, 36},
      {"subcharacter.bmp", "TokenKeeper1", 20, 0, 20, 36},
      {"subcharacter.bmp", "Hostess", 40, 0, 39, 37},
      {"subcharacter.bmp", "HostessBow", 79, 0, 39, 37},
      {"subcharacter.bmp", "HostA", 0, 104, 19, 32},
      {"subcharacter.bmp", "HostAOpen", 19, 104, 19, 32},
      {"subcharacter.bmp", "HostB", 0, 306, 39, 44},
      {"subcharacter.bmp", "HostBOpen", 39, 306, 39, 44},
      {"subcharacter.bmp", "HostC", 78, 306, 16, 40},
      {"subcharacter.bmp", "HostCOpen", 94, 306, 16, 40},

      // Title logo letters.
      {"specialspecial.bmp", "Logo0", 0, 0, 15, 24},
      {"specialspecial.bmp", "Logo1", 15, 0, 15, 24},
      {"specialspecial.bmp", "Logo2", 30, 0, 15, 24},
      {"specialspecial.bmp", "Logo3", 45, 0, 15, 24},
      {"specialspecial.bmp", "Logo4", 60, 0, 15, 24},
      {"specialspecial.bmp", "Logo5", 75, 0, 15, 24},
  };
  // Face entries describe one band only, so a caller adds the band's offset: face 3 starts at y =
  // 24, as does girl face 2. Faces and GirlFaces compute the same columns themselves and do not
  // read these entries, so the two must be changed together.
  return c;
}

// Finds a sheet by its exact file name, upper and lower case included. The result points into the
// static table, so it outlives the string passed in.
const SheetDesc& Sheet(const std::string& file) {
  // The loop variable has to be a reference: with a copy, the function would return a reference to
  // a local that is already gone.
  for (const auto& s : Sheets())
    if (file == s.file) return s;
  // An unknown name throws instead of giving a null or default entry, so callers use the result
  // unchecked and a misspelt name stops the run with that name in the message.
  throw std::runtime_error("no sheet " + file);
}

// Finds a cell by sheet and name together, so two sheets may use the same cell name. Within one
// sheet a duplicate would be hidden behind the earlier entry.
const CellDesc& Cell(const std::string& sheet, const std::string& name) {
  // Having a std::string on the left makes these compare text; two plain char pointers would
  // compare addresses. The scan is linear, which suits a table of this size.
  for (const auto& c : Cells())
    if (sheet == c.sheet && name == c.name) return c;
  // Also reached for a sheet that exists but has no cells listed, such as followerface.bmp, whose
  // bands share the layout given under face.bmp.
  throw std::runtime_error("no cell " + sheet + " " + name);
}

}  // namespace gen
