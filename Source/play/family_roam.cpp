// A family standing away from the players lives on: whenever its period runs out it moves
// to another stage of the map by its roaming mode, and to a random area of that stage.
#include "play/family_roam.h"

#include <algorithm>
#include <cstddef>
#include <cstdlib>
#include <functional>
#include <vector>

#include "platform/random.h"
#include "play/family_line.h"
#include "screen/screen_stage.h"
#include "story/family.h"

namespace {

enum RoamMode : int { RoamApproach = 0, RoamFlee = 1, RoamWander = 2 };
// A stage this far or farther on the map is too far for one move.
constexpr int kRoamTooFar = 201;

using StageTest = std::function<bool(int)>;

struct MapView {
  const CScreenStage& s;
  int points;      // stages with a map point
  int candidates;  // the stages a family may go to
  int x(int st) const { return s.mapPointX[static_cast<std::size_t>(st)]; }
  int y(int st) const { return s.mapPointY[static_cast<std::size_t>(st)]; }
  int distance(int a, int b) const { return std::abs(x(a) - x(b)) + std::abs(y(a) - y(b)); }
  void collect(std::vector<int>& out, const StageTest& test) const {
    for (int st = 0; st < candidates; ++st)
      if (test(st)) out.push_back(st);
  }
};

void keepIf(const std::vector<int>& from, std::vector<int>& out, const StageTest& test) {
  for (int st : from)
    if (test(st)) out.push_back(st);
}

// The nearest entry of the first list that offers one within reach, trying the combined
// list, then the horizontal, then the vertical one; a farther find still stands when no
// later list does better. Ties keep the earlier entry.
int nearestWithin(const MapView& m, int from, const std::vector<int>* lists[3]) {
  int result = from;
  bool tooFar = true;
  for (int k = 0; k < 3 && tooFar; ++k) {
    if (lists[k]->empty()) continue;
    int best = lists[k]->front();
    for (int st : *lists[k])
      if (m.distance(st, from) < m.distance(best, from)) best = st;
    result = best;
    tooFar = m.distance(best, from) >= kRoamTooFar;
  }
  return result;
}

}  // namespace

void CScreenStage::RoamFamily(int index) {
  if (index < 0) return;
  const int points = static_cast<int>(std::min(mapPointX.size(), mapPointY.size()));
  RoamFamilyBy(*this, static_cast<std::size_t>(index), RoamRules{stageNo, points});
}

void RoamFamilyBy(CScreenStage& s, std::size_t index, const RoamRules& rules) {
  if (index >= s.families.size()) return;
  Family& family = *s.families[index];
  // 1. Nothing happens until the period runs out.
  family.Tick();
  if (!family.periodFlag) return;
  const int oldStage = family.stage, oldArea = family.area;
  s.roamCandidatesA.clear();
  s.roamCandidatesB.clear();
  s.roamCandidatesAB.clear();

  // 2. The lists of the roaming mode and the stage they give.
  const int points = static_cast<int>(std::min(s.mapPointX.size(), s.mapPointY.size()));
  const MapView m{s, points, std::min(points, rules.candidateStages)};
  const int f = family.stage;
  auto onMap = [&](int st) { return st >= 0 && st < m.points; };
  auto up = [&](int st) { return m.y(st) < m.y(f); };
  auto down = [&](int st) { return m.y(st) > m.y(f); };
  auto left = [&](int st) { return m.x(st) < m.x(f); };
  auto right = [&](int st) { return m.x(st) > m.x(f); };
  auto none = [](int) { return false; };
  const std::vector<int>* lists[3] = {&s.roamCandidatesAB, &s.roamCandidatesB, &s.roamCandidatesA};
  std::vector<int>& a = s.roamCandidatesA;
  std::vector<int>& b = s.roamCandidatesB;
  std::vector<int>& ab = s.roamCandidatesAB;
  if (onMap(f) && family.moveMode == RoamWander) {
    // Random directions; a direction without stages turns to the other one.
    auto either = [](int draw, const std::function<void(const StageTest&)>& fill, const std::vector<int>& out,
                     const StageTest& one, const StageTest& other) {
      fill(draw == 1 ? one : other);
      if (out.empty()) fill(draw == 1 ? other : one);
    };
    either(
        plat::RandBelow(2), [&](const StageTest& t) { m.collect(a, t); }, a, up, down);
    either(
        plat::RandBelow(2), [&](const StageTest& t) { m.collect(b, t); }, b, left, right);
    either(
        plat::RandBelow(2), [&](const StageTest& t) { keepIf(a, ab, t); }, ab, left, right);
    if (!ab.empty()) family.stage = nearestWithin(m, f, lists);
  } else if (onMap(f) && family.moveMode == RoamFlee && onMap(rules.fleeFrom)) {
    // Away from the given stage 4 times in 5, either way when level with it.
    const int p = rules.fleeFrom;
    auto away = [&](int mine, int theirs, const StageTest& less, const StageTest& more) -> StageTest {
      if (mine == theirs) return plat::RandBelow(2) == 1 ? less : more;
      const bool flee = plat::RandBelow(5) != 0;
      return (mine > theirs) == flee ? more : less;
    };
    m.collect(a, away(m.y(f), m.y(p), up, down));
    m.collect(b, away(m.x(f), m.x(p), left, right));
    keepIf(a, ab, away(m.x(f), m.x(p), left, right));
    family.stage = nearestWithin(m, f, lists);
  } else if (onMap(f) && family.moveMode == RoamApproach && onMap(s.mapCursorStage)) {
    const int t = s.mapCursorStage;
    if (plat::RandBelow(2) == 1) {
      // The quarter between the family's two diagonals that holds the cursor stage.
      auto u = [&](int st) { return m.x(st) + m.y(st); };
      auto v = [&](int st) { return m.x(st) - m.y(st); };
      auto off = [&](int st) { return m.y(st) != m.y(f) && m.x(st) != m.x(f); };
      const StageTest byU = [&](int st) { return u(t) <= u(f) ? u(st) <= u(f) : u(st) > u(f); };
      const StageTest byV = [&](int st) { return v(t) >= v(f) ? v(st) >= v(f) : v(st) < v(f); };
      if (m.y(t) != m.y(f) && m.x(t) != m.x(f)) {
        m.collect(a, [&](int st) { return off(st) && byU(st); });
        m.collect(b, [&](int st) { return off(st) && byV(st); });
      }
      keepIf(a, ab, byV);
    } else {
      // The halves toward the cursor stage; none along an axis it is level on.
      const StageTest toY = m.y(t) < m.y(f) ? StageTest(up) : m.y(t) > m.y(f) ? StageTest(down) : StageTest(none);
      const StageTest toX = m.x(t) < m.x(f) ? StageTest(left) : m.x(t) > m.x(f) ? StageTest(right) : StageTest(none);
      m.collect(a, toY);
      m.collect(b, toX);
      keepIf(a, ab, toX);
    }
    if (!ab.empty()) family.stage = nearestWithin(m, f, lists);
  }

  // 3. The stage kept inside the catalogue, then a new area of it.
  const int stages = static_cast<int>(s.areaCounts.size());
  if (family.stage < 0)
    family.stage += 2;
  else if (family.stage >= stages)
    family.stage -= 2;
  const bool inCatalogue = family.stage >= 0 && family.stage < stages;
  if (inCatalogue && s.areaCounts[static_cast<std::size_t>(family.stage)] > 0) {
    family.area = plat::RandBelow(s.areaCounts[static_cast<std::size_t>(family.stage)]);
  } else {
    family.stage = oldStage;
    family.area = oldArea;
  }

  // 4. A move onto another family or onto the players is undone.
  bool clash = family.stage == s.stageNo && family.area == s.areaNo;
  for (std::size_t i = 0; i < s.families.size(); ++i)
    if (i != index && s.families[i]->stage == family.stage && s.families[i]->area == family.area) clash = true;
  if (clash) {
    family.stage = oldStage;
    family.area = oldArea;
  }
  family.font = StageFieldFont(s);
}
