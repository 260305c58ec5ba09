// The ability flag of each handicap skill, in the order of the versus handicap page.
#include "play/encounter_skills.h"

#include "chara/status.h"
#include "screen/tables_codes.h"

namespace {

// The position in the table is the skill number, so skill 2 sets skillCamel, and reordering
// entries changes what stored numbers grant. Too many entries fail to compile, while missing ones
// become null member pointers.
constexpr bool Status::*kSkillFlags[HandicapSkillCount] = {
    &Status::skillSnow,       &Status::skillSpike,    &Status::skillCamel,      &Status::skillKappa,
    &Status::skillSeeThrough, &Status::skillMagic,    &Status::skillKnuckle,    &Status::skillSticky,
    &Status::skillJujutsu,    &Status::skillCooler,   &Status::skillDrain,      &Status::skillThorns,
    &Status::skillCritical,   &Status::skillKungFu,   &Status::skillNumb,       &Status::skillTengu,
    &Status::skillGoddess,    &Status::skillTumble,   &Status::skillSlimy,      &Status::skillMaster,
    &Status::skillVuv,        &Status::skillCareless, &Status::skillIron,       &Status::skillDovu,
    &Status::skillBlowAway,   &Status::skillBomber,   &Status::skillDemon,      &Status::skillWrath,
    &Status::skillReverse,    &Status::skillStagger,  &Status::skillShave,      &Status::skillFireScene,
    &Status::skillFluffy,     &Status::skillEndure,   &Status::skillIronCutter, &Status::skillFireFighter,
    &Status::skillMedusa,     &Status::skillElbow,    &Status::skillPoison,     &Status::skillCancel,
};
constexpr int kRegenPeriod = 960;

}  // namespace

// Gives a pointer to member, not a flag's value, so the caller picks the Status to apply it to.
// Null means the number is outside 0 to HandicapSkillCount - 1 and must be tested for before use.
bool Status::*HandicapSkillFlag(int skill) {
  if (skill < 0 || skill >= HandicapSkillCount) return nullptr;
  return kSkillFlags[skill];
}

// EncounterBattleStart passes table bytes straight in, and an out-of-range one leaves the fighter
// unchanged. Giving HandicapMagic again restarts its timer.
void GiveHandicapSkill(Status& s, int skill) {
  bool Status::*flag = HandicapSkillFlag(skill);
  if (!flag) return;
  s.*flag = true;
  // Regeneration starts its period when it is given.
  if (skill == HandicapMagic) s.regenTimer = kRegenPeriod;
}
