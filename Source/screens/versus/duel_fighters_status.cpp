// The values each source of entrants gives its fighter, and their skills.
#include <cstddef>
#include <cstdint>
#include <string>
#include <vector>

#include "chara/status.h"
#include "play/encounter_skills.h"
#include "play/story_human.h"
#include "screen/screen_stage.h"
#include "screens/versus/duel_fighters.h"
#include "screens/versus/duel_setup.h"
#include "story/calculate_status.h"

namespace {

constexpr int kSkillCount = 40;
// Long enough for the party number at 1 and the four tactics at 26 to 29, which BuildDuelFighters
// reads without a check of its own once the setup has succeeded.
constexpr std::size_t kImportNumbers = 30;
constexpr std::size_t kVersus2Columns = 17;
// The order is the byte layout of a familyBytes row. kFamilyBytes comes last and so equals the 8
// bytes a row must have.
enum FamilyByte : std::size_t { kBase, kType, kStyle, kMoney, kClothes, kSkin, kLine, kEye, kFamilyBytes };

// The row at `i`, or null for a negative index or one past the end. The pointer leads into the
// list itself and holds only until that list changes.
template <typename T>
const T* At(const std::vector<T>& list, int i) {
  return i >= 0 && static_cast<std::size_t>(i) < list.size() ? &list[static_cast<std::size_t>(i)] : nullptr;
}

// Lets optional data such as names and techniques fall back to an empty value instead of failing
// the whole setup.
template <typename T>
T Or(const T* value, T fallback) {
  return value ? *value : fallback;
}

// The four colour rows of a row laid out as a story character's.
void storyColours(const std::vector<std::int16_t>& row, StoryHumanSetup& u) {
  u.clothesRow = row[StoryCharaClothesColor];
  u.skinRow = row[StoryCharaSkinColor];
  u.lineRow = row[StoryCharaLineColor];
  u.eyeRow = row[StoryCharaEyeColor];
}

// Stats 0-7, spirit and life grown from a status base with the calculator.
bool GrownStats(const CScreenStage& s, int base, int personal, int family, StoryHumanSetup& u) {
  if (!s.calculateStatus) return false;
  short v[10];
  // Indexes 0 to 7 are the stats, 8 the spirit and 9 the life; `personal` and `family` select the
  // growth passed to the calculator.
  for (int k = 0; k < 10; ++k) v[k] = static_cast<short>(s.calculateStatus->GetStatus(base, personal, family, k));
  for (int k = 0; k < 8; ++k) u.stats[k] = v[k];
  u.spirit = v[8];
  u.life = v[9];
  return true;
}

// A character from a saved game: its saved stat levels and techniques, the rest from its
// story character's row.
bool ImportedSetup(const CScreenStage& s, const DuelEntrant& d, StoryHumanSetup& u) {
  const auto* slot = At(s.importCharaNumbers, d.slot);
  const std::vector<int>* r = slot ? At(*slot, d.position) : nullptr;
  // Both lengths are checked before any column is read. A false return makes BuildDuelFighters
  // leave the slot empty.
  if (!r || r->size() < kImportNumbers) return false;
  const std::vector<int>& R = *r;
  const auto* c = At(s.charaData, R[0]);
  if (!c || c->size() < StoryCharaColumnCount) return false;
  const std::vector<std::int16_t>& C = *c;
  const auto* names = At(s.importCharaNames, d.slot);
  u.name = Or(names ? At(*names, d.position) : nullptr, std::string());
  u.comStyle = C[StoryCharaComStyle];
  u.faceRow = C[StoryCharaFace];
  u.storyCharaId = R[0];
  u.money = C[StoryCharaMoney];
  // Numbers 2 to 9 are the stats, 10 the spirit and 11 the life. Number 0 is the story character's
  // row in charaData.
  for (int k = 0; k < 8; ++k) u.stats[k] = static_cast<short>(R[2 + static_cast<std::size_t>(k)]);
  u.spirit = static_cast<short>(R[10]);
  u.life = static_cast<short>(R[11]);
  const auto* techniques = At(s.importCharaTechniques, d.slot);
  u.techniques = Or(techniques ? At(*techniques, d.position) : nullptr, std::vector<std::uint8_t>());
  storyColours(C, u);
  return true;
}

// A first-table versus character: laid out as a story character's row.
bool VersusSetup(const CScreenStage& s, int row, StoryHumanSetup& u) {
  const auto* v = At(s.duelCharaData, row);
  if (!v || v->size() < StoryCharaColumnCount) return false;
  const std::vector<std::int16_t>& V = *v;
  // Done before the other fields, since without the calculator the entrant cannot be made at all.
  if (!GrownStats(s, V[StoryCharaStatusBase], V[StoryCharaPersonalType], V[StoryCharaFamilyType], u)) return false;
  u.name = Or(At(s.duelCharaNames, row), std::string());
  u.comStyle = V[StoryCharaComStyle];
  u.faceRow = V[StoryCharaFace];
  // The id is a row of the entrant's own table, so equal ids from different sources do not mean
  // the same character.
  u.storyCharaId = row;
  u.money = V[StoryCharaMoney];
  u.techniques = Or(At(s.duelCharaListA, row), std::vector<std::uint8_t>());
  storyColours(V, u);
  return true;
}

// A second-table versus character: its stats written out, no money.
bool Versus2Setup(const CScreenStage& s, int row, StoryHumanSetup& u) {
  const auto* w = At(s.duelCharaData2, row);
  if (!w || w->size() < kVersus2Columns) return false;
  const std::vector<std::int16_t>& W = *w;
  u.name = Or(At(s.duelCharaNames2, row), std::string());
  u.comStyle = W[11];
  u.faceRow = W[0];
  u.storyCharaId = row;
  u.money = 0;
  // Column 0 is the face, so the stats start at 1: stat 7 comes from column 8, followed by spirit
  // at 9 and life at 10.
  for (int k = 0; k < 8; ++k) u.stats[k] = W[1 + static_cast<std::size_t>(k)];
  u.spirit = W[9];
  u.life = W[10];
  u.techniques = Or(At(s.duelCharaListA2, row), std::vector<std::uint8_t>());
  u.clothesRow = W[12];
  u.skinRow = W[13];
  u.lineRow = W[14];
  u.eyeRow = W[15];
  return true;
}

// An underling: its number picks its personal row and its accessory, which it does not show.
bool UnderlingSetup(const CScreenStage& s, const DuelEntrant& d, StoryHumanSetup& u) {
  const auto* b = At(s.familyBytes, d.family);
  if (!b || b->size() < kFamilyBytes) return false;
  const std::vector<std::uint8_t>& B = *b;
  // The underling number stands in as the personal type. With 20 per family, entry 23 of the
  // underlings is number 3 of the second family switched on, so it grows with personal type 3.
  if (!GrownStats(s, B[kBase], d.underling, B[kType], u)) return false;
  const auto* names = At(s.familyMemberNames, d.family);
  u.name = Or(names ? At(*names, d.underling) : nullptr, std::string());
  u.comStyle = B[kStyle];
  u.faceRow = d.underling;
  u.faceShown = false;
  u.storyCharaId = d.family;
  u.money = B[kMoney];
  u.techniques.clear();
  u.clothesRow = B[kClothes];
  u.skinRow = B[kSkin];
  u.lineRow = B[kLine];
  u.eyeRow = B[kEye];
  return true;
}

}  // namespace

bool DuelFighterSetup(const CScreenStage& s, const DuelEntrant& d, StoryHumanSetup& u) {
  // Set before the switch because only UnderlingSetup turns it off again.
  u.faceShown = true;
  switch (d.source) {
    case DuelEntrantImported: return ImportedSetup(s, d, u);
    case DuelEntrantVersus: return VersusSetup(s, d.row, u);
    case DuelEntrantVersus2: return Versus2Setup(s, d.row, u);
    case DuelEntrantUnderling: return UnderlingSetup(s, d, u);
    default: return false;
  }
}

// Runs after the fighter is made, as it writes straight into its Status. An imported character
// matches neither branch and keeps its flags.
void GiveDuelSkills(const CScreenStage& s, const DuelEntrant& d, Status& st) {
  if (d.source == DuelEntrantVersus || d.source == DuelEntrantUnderling) {
    // All 40 flags are written, on or off, so a skill past the end of handicapSkills is cleared as
    // well.
    for (int k = 0; k < kSkillCount; ++k) {
      const bool on =
          static_cast<std::size_t>(k) < s.handicapSkills.size() && s.handicapSkills[static_cast<std::size_t>(k)];
      st.*HandicapSkillFlag(k) = on;
    }
  } else if (d.source == DuelEntrantVersus2) {
    // This branch only adds the listed skills and clears none; a row without a list changes
    // nothing.
    if (const auto* list = At(s.duelCharaListB2, d.row))
      for (std::uint8_t v : *list) GiveHandicapSkill(st, v);
  }
}
