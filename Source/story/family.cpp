/*
 * Stores the columns that describe one family and runs its period timer. Tick counts one frame per
 * call and raises periodFlag for the single tick in which the count reaches the limit of
 * periodLevel.
 */
#include "story/family.h"

#include <utility>

#include "platform/numbers.h"

// The vectors and strings come by value and are moved into the members, so a caller that passes
// temporaries copies nothing. Fields without a parameter keep their class defaults: a new family
// stands at stage 0, area 0 until its place is set.
Family::Family(int id, std::vector<std::int16_t> members, std::vector<std::uint8_t> column1, int periodLevel,
               int familyRow, std::vector<std::uint8_t> dataBytes, std::string name,
               std::vector<std::string> memberNames, int moveMode, std::vector<std::int32_t> column5,
               std::vector<std::int32_t> column6, std::vector<std::int32_t> column7, std::vector<std::int32_t> column8,
               std::vector<std::int32_t> column9, std::vector<std::int32_t> column10, std::int32_t column11,
               std::vector<std::int32_t> column12, std::vector<std::int32_t> column13,
               std::vector<std::int32_t> column14, StringChara* font, Speech* speech, int bossMusic, int process)
    : memberCharas(std::move(members)),
      typeColumn1(std::move(column1)),
      dataBytes(std::move(dataBytes)),
      name(std::move(name)),
      moveMode(moveMode),
      memberNames(std::move(memberNames)),
      typeColumn5(std::move(column5)),
      typeColumn6(std::move(column6)),
      typeColumn7(std::move(column7)),
      typeColumn8(std::move(column8)),
      typeColumn9(std::move(column9)),
      typeColumn10(std::move(column10)),
      typeColumn11(column11),
      typeColumn12(std::move(column12)),
      typeColumn13(std::move(column13)),
      typeColumn14(std::move(column14)),
      id(id),
      familyRow(familyRow),
      periodLevel(periodLevel),
      process(process),
      font(font),
      speech(speech),
      bossMusic(bossMusic) {}

void Family::Tick() {
  // A level outside the table never ends a period; its count wraps instead of overflowing.
  periodCount = plat::WrapAdd(periodCount, 1);
  // Cleared on each tick, so the flag must be read before the next call.
  periodFlag = 0;
  // The range test comes first because periodLevel indexes the table. Level 6 lasts 360 frames:
  // from a count of 0, the 360th tick matches.
  if (periodLevel >= 0 && periodLevel < FamilyPeriodLevelCount && periodCount == FamilyPeriodFrames[periodLevel]) {
    periodCount = 0;
    periodFlag = 1;
  }
}
