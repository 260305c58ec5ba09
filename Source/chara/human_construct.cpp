// A fighter's construction from a character-table row, and its destruction.
#include <algorithm>
#include <cmath>

#include "chara/human.h"
#include "chara/human_action_stages.h"
#include "chara/status.h"
#include "engine/inputconvert.h"
#include "screen/game_state.h"
#include "sphere/base_sphere.h"

namespace {
// Enemies grow or shrink with the difficulty setting.
constexpr int kDifficultyOffsets[] = {-255, -16, -8, 0, 8, 16, 64};
// Taken from the table itself, so the clamp in difficultyOffset follows when an entry is added or
// removed.
constexpr int kDifficultyCount = sizeof(kDifficultyOffsets) / sizeof(kDifficultyOffsets[0]);
constexpr unsigned char kAllTechniques = 255;  // a list entry that teaches techniques 0 to 143
// One past the last technique filled, as std::fill_n takes it as a count from index 0.
constexpr int kAllTechniquesEnd = 144;
constexpr unsigned char kLearned = 2;

// The sheets arrive as pointers to handles, and a null pointer becomes a null handle instead of
// being dereferenced.
HDC handleAt(HDC* p) { return p ? *p : nullptr; }
BITMAP recordAt(const BITMAP* p) { return p ? *p : BITMAP{}; }

SpriteSet spriteSet(HDC* image, HDC* mask, const BITMAP* record) {
  return SpriteSet{handleAt(image), handleAt(mask), recordAt(record)};
}

// A side of 0 or above gets no offset; a negative side indexes the table by g_difficulty, clamped
// so that a setting outside 0 to 6 uses the nearest end. Setting 3 gives 0, setting 5 gives 16.
int difficultyOffset(short side) {
  if (side >= 0) return 0;
  return kDifficultyOffsets[std::clamp(g_difficulty, 0, kDifficultyCount - 1)];
}

// The stats are 16-bit: sums and doublings wrap as they would in a short.
short statWith(short value, int offset) { return static_cast<short>(value + offset); }
// The offset is added before the doubling, so it counts twice: 100 with offset 8 gives 216. With
// offset 0 the gauge is still doubled, to 200.
short gaugeWith(short value, int offset) { return static_cast<short>((value + offset) * 2); }

// Both lists are reset to full length first, so they can be indexed by technique number even when
// the list is empty. The all-techniques entry ends the reading: {150, 255} teaches 150 and 0 to
// 143, while {255, 150} teaches only 0 to 143.
void learn(Status& s, const std::vector<unsigned char>& list) {
  s.techniques.assign(TechniqueCount, 0);
  s.learnedTechniques.assign(TechniqueCount, 0);
  for (unsigned char t : list) {
    if (t == kAllTechniques) {
      std::fill_n(s.techniques.begin(), kAllTechniquesEnd, kLearned);
      std::fill_n(s.learnedTechniques.begin(), kAllTechniquesEnd, kLearned);
      return;
    }
    if (t >= TechniqueCount) continue;  // 180 to 254 name no technique
    s.techniques[t] = kLearned;
    s.learnedTechniques[t] = kLearned;
  }
}
}  // namespace

// The body writes through status from its first statement, so the record must exist before the
// body runs. Image, mask and record pointers may be null, and a null pad keeps the input object
// already held.
Human::Human(HDC* drawDC, HDC* faceImage, HDC* faceMask, HDC* altFaceImage, HDC* altFaceMask, HDC* actionImage,
             HDC* actionMask, BITMAP* faceRecord, BITMAP* altFaceRecord, BITMAP* actionRecord, HDC* turned1Image,
             HDC* turned1Mask, BITMAP* turned1Record, HDC* turned2Image, HDC* turned2Mask, BITMAP* turned2Record,
             HDC* turned3Image, HDC* turned3Mask, BITMAP* turned3Record, HDC* altTurned1Image, HDC* altTurned1Mask,
             BITMAP* altTurned1Record, HDC* altTurned2Image, HDC* altTurned2Mask, BITMAP* altTurned2Record,
             HDC* altTurned3Image, HDC* altTurned3Mask, BITMAP* altTurned3Record, const std::string& name,
             Inputconvert* pad, short playerNumber, short side, int style, int faceRow, bool firstFaceSheet,
             int storyCharaId, bool named, int money, double x, double y, double z, double groundZ, short facing,
             short punch, short kick, short weapon, short weaponThrow, short speed, short spring, short defense,
             short toughness, short spirit, short spiritMax, short life, short lifeMax,
             std::vector<unsigned char> techniqueList, const std::vector<unsigned char>& clothes,
             const std::vector<unsigned char>& skin, const std::vector<unsigned char>& line,
             const std::vector<unsigned char>& eye, short panelIndex) {
  Status& s = *status;

  // 1. Sheets, identity and place.
  s.drawDC = handleAt(drawDC);
  faceDC = handleAt(faceImage);
  faceMaskDC = handleAt(faceMask);
  altFaceDC = handleAt(altFaceImage);
  altFaceMaskDC = handleAt(altFaceMask);
  actionDC = handleAt(actionImage);
  actionMaskDC = handleAt(actionMask);
  faceInfo = recordAt(faceRecord);
  altFaceInfo = recordAt(altFaceRecord);
  actionInfo = recordAt(actionRecord);
  // The order matters to drawFace, which picks turnedSheets[first + faceTurn - 1], with first 0
  // for the main face sheet and 3 for the alternative one. The alternative face at turn 2 is entry
  // 4.
  turnedSheets[0] = spriteSet(turned1Image, turned1Mask, turned1Record);
  turnedSheets[1] = spriteSet(turned2Image, turned2Mask, turned2Record);
  turnedSheets[2] = spriteSet(turned3Image, turned3Mask, turned3Record);
  turnedSheets[3] = spriteSet(altTurned1Image, altTurned1Mask, altTurned1Record);
  turnedSheets[4] = spriteSet(altTurned2Image, altTurned2Mask, altTurned2Record);
  turnedSheets[5] = spriteSet(altTurned3Image, altTurned3Mask, altTurned3Record);
  s.name = name;
  s.playerNumber = playerNumber;
  s.side = side;
  s.comStyle = static_cast<short>(style);
  s.charaIndex = style;
  // Drawing moves 16 pixels down the face sheet per accessory step, so row 3 starts at 48. The
  // Init fields hold the same starting values separately.
  s.accessory = faceRow;
  s.accessoryInit = faceRow;
  s.accessoryOn = firstFaceSheet;
  s.accessoryOnInit = firstFaceSheet;
  s.storyCharaId = storyCharaId;
  s.named = named;
  s.money = money;
  s.x = x;
  s.y = y;
  s.z = z;
  s.topographyZ = groundZ;
  s.facing = facing;
  s.panelIndex = panelIndex;

  // 2. Stats and gauges with the enemy's difficulty offset, then the floors.
  int offset = difficultyOffset(side);
  // These are the table values before offset and doubling. The first eight must stay in the order
  // of the pointers in stats, because the loop pairs them by index.
  const short args[StatCount] = {punch,  kick,    weapon,    weaponThrow, speed,
                                 spring, defense, toughness, spiritMax,   lifeMax};
  short* stats[8] = {&s.punch, &s.kick, &s.weapon, &s.weaponThrow, &s.speed, &s.spring, &s.defense, &s.toughness};
  // The floor comes after the offset: a punch of 100 at offset -255 gives -155 and is stored as 0.
  for (int i = 0; i < 8; ++i) *stats[i] = std::max<short>(0, statWith(args[i], offset));
  s.spirit = std::max<short>(0, gaugeWith(spirit, offset));
  s.spiritMax = std::max<short>(0, gaugeWith(spiritMax, offset));
  // Life and its maximum stop at 1 instead of 0, so even the lowest difficulty offset leaves a
  // fighter with life at the start.
  s.life = std::max<short>(1, gaugeWith(life, offset));
  s.lifeMax = std::max<short>(1, gaugeWith(lifeMax, offset));
  // Copies the unadjusted values, so the levels are the same on every difficulty, and the last
  // two, spiritMax and lifeMax, are not doubled here.
  std::copy(std::begin(args), std::end(args), s.statLevel);
  std::fill(std::begin(s.statGrowth), std::end(s.statGrowth), 1);

  // 3. The standing body and the rest of the fighter's start.
  StandUp(s);
  s.removed = false;
  // Uses the parameters, not the gauges in s: spirit 40 and life 100 give 90 whatever the
  // difficulty.
  s.stunThreshold = spirit + life / 2;
  s.charaType = CharaTypeHuman;
  s.gravity = 0.5;
  s.scenery = 0;
  s.solid = 0;
  // The sphere is handed the same status record that this constructor fills.
  baseSphere = new BaseSphere(status);
  clothesColor = clothes;
  skinColor = skin;
  lineColor = line;
  eyeColor = eye;

  // 4. A player's pad replaces our own.
  if (pad) {
    // The old object is deleted before the pointer is overwritten, since nothing here would refer
    // to it afterwards.
    delete inputconvert;
    inputconvert = pad;
  }

  // 5. Level, techniques and the item and learning lists.
  nextLevelExp = ActionNextLevelExp(s);
  learn(s, techniqueList);
  s.boostActive.assign(BoostEntryCount, false);
  // Gives the list its full length of zeros; DrawDebugText prints as many values as it holds.
  s.specialPoint.assign(SpecialPointCount, 0);
}

Human::~Human() {
  // The links point into other characters' records: cut, never freed.
  status->takeStatus = nullptr;
  status->holdStatus = nullptr;
  status->hitBy = nullptr;
  status->attacker = nullptr;
}
