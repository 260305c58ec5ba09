// Fighters and controllers of play, made on the screen's story sheets.
#include "play/story_human.h"

#include <cstddef>

#include "chara/chara.h"
#include "chara/human.h"
#include "chara/status.h"
#include "com/com_action.h"
#include "play/family_line.h"
#include "screen/screen_stage.h"
#include "screen/tables_codes.h"
#include "stage/stage.h"
#include "story/calculate_status.h"
#include "story/party.h"
#include "text/chara_graphic.h"

namespace {
// Turns rows of the story tables into fighters. BuildStoryHuman finds the substitute,
// BuildStoryHumanFrom has StoryCharaSetup and StoryCharaStats fill a StoryHumanSetup, and
// MakeStoryHuman resolves the colour rows and constructs the Human on the screen's sheets. A
// missing row ends that chain with false or null before a fighter is allocated. The Human is given
// addresses of the screen's own device contexts and picture records, not copies of them.
// MakeController and PartyOf work on a fighter that already exists.
template <class T>
const T* Row(const std::vector<T>& table, int r) {
  return r >= 0 && static_cast<std::size_t>(r) < table.size() ? &table[static_cast<std::size_t>(r)] : nullptr;
}
}  // namespace

Human* MakeStoryHuman(CScreenStage& s, const StoryHumanSetup& u) {
  const auto* clothes = Row(s.clothesColors, u.clothesRow);
  const auto* skin = Row(s.skinColors, u.skinRow);
  const auto* line = Row(s.lineColors, u.lineRow);
  const auto* eye = Row(s.eyeColors, u.eyeRow);
  // Everything is checked before the constructor call, which reads face sheets 0 to 7 and
  // dereferences all four colour rows.
  if (!clothes || !skin || !line || !eye || s.faceGraphics.size() < 8 || s.consumptionGraphics.empty() ||
      !s.damageGraphic)
    return nullptr;
  FaceGraphic* const* f = s.faceGraphics.data();
  auto* h = new Human(
      &s.backBufferDC, &f[0]->sheetDC, &s.faceMaskDC, &f[4]->sheetDC, &s.followerFaceMaskDC, &s.charaActionDC,
      &s.charaActionMaskDC, &f[0]->sheetInfo, &f[4]->sheetInfo, &s.charaActionInfo, &f[1]->sheetDC, &s.faceTurn90MaskDC,
      &f[1]->sheetInfo, &f[2]->sheetDC, &s.faceTurn180MaskDC, &f[2]->sheetInfo, &f[3]->sheetDC, &s.faceTurn270MaskDC,
      &f[3]->sheetInfo, &f[5]->sheetDC, &s.followerFaceTurn90MaskDC, &f[5]->sheetInfo, &f[6]->sheetDC,
      &s.followerFaceTurn180MaskDC, &f[6]->sheetInfo, &f[7]->sheetDC, &s.followerFaceTurn270MaskDC, &f[7]->sheetInfo,
      u.name, u.pad, u.playerNumber, u.side, u.comStyle, u.faceRow, u.faceShown, u.storyCharaId, u.named, u.money, u.x,
      u.y, u.z, u.groundZ, u.facing, u.stats[StatPunch], u.stats[StatKick], u.stats[StatWeapon], u.stats[StatThrow],
      u.stats[StatSpeed], u.stats[StatSpring], u.stats[StatDefence], u.stats[StatToughness], u.spirit, u.spirit, u.life,
      u.life, u.techniques, *clothes, *skin, *line, *eye, u.panelIndex);
  // The gauge panel of the stage's field type, over the last one's frame.
  std::size_t field = s.stage ? s.stage->fieldType : 0;
  // With five sheets, field types 0 to 4 take their own and type 7 takes sheet 0. The last sheet
  // is also passed as the frame.
  if (field >= s.consumptionGraphics.size()) field = 0;
  h->SetGaugeGraphics(&s.consumptionGraphics[field]->sheetDC, &s.consumptionGraphics.back()->sheetDC, &s.systemInfo,
                      &s.damageGraphic->sheetDC, &s.damageGraphic->maskDC, &s.damageGraphic->sheetInfo);
  return h;
}

bool StoryCharaStats(const CScreenStage& s, int baseRow, int typeRow, short stats[10]) {
  const auto* base = Row(s.charaData, baseRow);
  const auto* type = Row(s.charaData, typeRow);
  // Both rows must have all twelve columns, so the column reads below stay in range. On failure
  // the caller's array is left untouched.
  if (!base || !type || base->size() < StoryCharaColumnCount || type->size() < StoryCharaColumnCount ||
      !s.calculateStatus)
    return false;
  for (int k = 0; k < 10; ++k)
    stats[k] = static_cast<short>(s.calculateStatus->GetStatus(
        (*base)[StoryCharaStatusBase], (*type)[StoryCharaPersonalType], (*type)[StoryCharaFamilyType], k));
  return true;
}

Human* BuildStoryHuman(CScreenStage& s, int storyChara, short side, short panelIndex) {
  // If character 20 is replaced by 5, row 20 gives only the status base; name, colours, techniques
  // and both types come from row 5.
  return BuildStoryHumanFrom(s, storyChara, SubstituteMainChara(storyChara, s.mainCharas), side, panelIndex);
}

bool StoryCharaSetup(const CScreenStage& s, int baseRow, int c, StoryHumanSetup& u) {
  short stats[10];
  // Success here proves that row c exists with all its columns, which is why it is indexed below
  // without another check. On failure the set-up has not been changed.
  if (!StoryCharaStats(s, baseRow, c, stats) || !Row(s.charaNames, c)) return false;
  const std::vector<std::int16_t>& row = s.charaData[static_cast<std::size_t>(c)];
  u.name = s.charaNames[static_cast<std::size_t>(c)];
  u.comStyle = row[StoryCharaComStyle];
  u.faceRow = row[StoryCharaFace];
  u.storyCharaId = c;
  u.money = row[StoryCharaMoney];
  for (int k = 0; k < 8; ++k) u.stats[k] = stats[k];
  u.spirit = stats[StatSpirit];
  u.life = stats[StatStamina];
  // A missing technique row is no failure; the set-up keeps the techniques it had.
  if (const auto* t = Row(s.charaTechniques, c)) u.techniques = *t;
  u.clothesRow = row[StoryCharaClothesColor];
  u.skinRow = row[StoryCharaSkinColor];
  u.lineRow = row[StoryCharaLineColor];
  u.eyeRow = row[StoryCharaEyeColor];
  return true;
}

Human* BuildStoryHumanFrom(CScreenStage& s, int baseRow, int c, short side, short panelIndex) {
  // Fields that are not filled keep their defaults, such as player number 0, facing 1 and no pad.
  StoryHumanSetup u;
  if (!StoryCharaSetup(s, baseRow, c, u)) return nullptr;
  u.side = side;
  u.panelIndex = panelIndex;
  Human* h = MakeStoryHuman(s, u);
  if (!h) return nullptr;
  Status& st = *h->status;
  // Cleared on the finished fighter, in both the current and the learned list, since the technique
  // row is handed over whole.
  for (std::size_t t = LearnableTechniqueCount; t < st.techniques.size(); ++t) st.techniques[t] = 0;
  for (std::size_t t = LearnableTechniqueCount; t < st.learnedTechniques.size(); ++t) st.learnedTechniques[t] = 0;
  return h;
}

COMAction* MakeController(CScreenStage& s, Chara* chara) {
  // A field type without a font of its own speaks in the first one.
  StringChara* font = StageFieldFont(s);
  Speech* lines = s.speeches.size() > SpeechTalk ? s.speeches[SpeechTalk] : nullptr;
  // Static, because the reference to the style row may bind to the empty one and needs an object
  // that outlasts the expression.
  static const std::string noName;
  static const std::vector<short> noStyle;
  const int style = chara->status->comStyle;
  // Both tables must cover the style. With eight styles but seven names, style 7 gets an empty
  // name and an empty row, not a mix.
  const bool known = style >= 0 && static_cast<std::size_t>(style) < s.comStyles.size() &&
                     static_cast<std::size_t>(style) < s.comStyleNames.size();
  const std::vector<short>& row = known ? s.comStyles[static_cast<std::size_t>(style)] : noStyle;
  return new COMAction(chara, s.stage, font, lines, known ? s.comStyleNames[static_cast<std::size_t>(style)] : noName,
                       row);
}

// The match is by the address of the money field, not its amount, so two parties with equal money
// are still told apart. Empty party slots are skipped.
Party* PartyOf(const CScreenStage& s, const Status& st) {
  if (!st.purse) return nullptr;
  for (Party* p : s.parties)
    if (p && &p->money == st.purse) return p;
  return nullptr;
}
