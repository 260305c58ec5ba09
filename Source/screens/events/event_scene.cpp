// A short scene with a visiting townsperson: the visitor comes into view, talks with the
// party one bubble a line (punch or kick skips a line), and is taken away again.
#include "screens/events/event_scene.h"

#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <string>
#include <vector>

#include "chara/back.h"
#include "chara/chara.h"
#include "chara/neutral_human.h"
#include "chara/status.h"
#include "engine/sound.h"
#include "platform/files.h"
#include "play/family_line.h"
#include "play/follower_areas.h"
#include "play/stage_start_shared.h"
#include "screen/screen_stage.h"
#include "screen/tables_codes.h"
#include "screens/menu_frame.h"
#include "stage/stage.h"
#include "text/speak_chara.h"
#include "text/speech_format.h"

namespace {

const std::vector<int> kNoLines;

// The scene partner: the last character of the players' first side.
Chara* scenePartner(const CScreenStage& s) {
  for (std::size_t i = s.charas.size(); i-- > 0;)
    if (s.charas[i]->status->side == 1) return s.charas[i];
  return nullptr;
}

const std::vector<std::int16_t>* sceneRow(const CScreenStage& s) {
  if (s.eventTalkNo < 0 || static_cast<std::size_t>(s.eventTalkNo) >= s.eventTalkData.size()) return nullptr;
  const std::vector<std::int16_t>& row = s.eventTalkData[static_cast<std::size_t>(s.eventTalkNo)];
  return row.empty() ? nullptr : &row;
}

const std::vector<int>& sceneLines(const CScreenStage& s) {
  if (s.eventTalkNo < 0 || static_cast<std::size_t>(s.eventTalkNo) >= s.eventTalkLists.size()) return kNoLines;
  return s.eventTalkLists[static_cast<std::size_t>(s.eventTalkNo)];
}

std::string visitorName(const CScreenStage& s) {
  const std::vector<std::int16_t>* row = sceneRow(s);
  const int n = row ? (*row)[0] : -1;
  return n >= 0 && static_cast<std::size_t>(n) < s.neutralCharaNames.size()
             ? s.neutralCharaNames[static_cast<std::size_t>(n)]
             : std::string();
}

void setPoses(Chara* talker, Chara* listener) {
  if (talker) talker->status->movestate = MoveTalk;
  if (listener) listener->status->movestate = MoveListen;
}

}  // namespace

// The visitor made from the scene row's bystander, where the partner stands, brought into
// the first spawn area in view and turned to face the partner.
void CScreenStage::BringSceneVisitor() {
  Chara* partner = scenePartner(*this);
  const std::vector<std::int16_t>* row = sceneRow(*this);
  const Status* at = partner ? partner->status : nullptr;
  sceneVisitor = row && stage ? MakeNeutralChara(*this, (*row)[0], -1, at ? at->x : 0, at ? at->y : 0, at ? at->z : 0,
                                                 at ? at->topographyZ : 0, 1)
                              : nullptr;
  if (!sceneVisitor) {
    if (row) plat::LogOnce("event scene: bystander row " + std::to_string((*row)[0]) + " cannot be made");
    return;
  }
  charas.push_back(sceneVisitor);
  sceneVisitor->EnterStage(stage->mapWidth, stage->mapDepth);
  Status& v = *sceneVisitor->status;
  v.outsideLeft = stage->outsideLeft;
  if (FollowerAreaCount(*stage) > 0) stage->PlaceInFollowerArea(&v, SceneVisitorArea(*stage, cameraX));
  if (partner) {
    const bool visitorRight = partner->status->x <= v.x;
    partner->status->facing = visitorRight ? 1 : 0;
    v.facing = visitorRight ? 0 : 1;
  }
}

// Line `code` of the scene: slot 0 is the partner's, any other the visitor's.
void CScreenStage::SaySceneLine(int code) {
  Chara* partner = scenePartner(*this);
  const std::string partnerName = partner ? partner->status->name : std::string();
  const bool partnerSpeaks = code % 10 == 0;
  const std::string name = partnerSpeaks ? partnerName : visitorName(*this);
  // Without a partner nobody changes pose.
  if (partner && partnerSpeaks) setPoses(partner, sceneVisitor);
  if (partner && !partnerSpeaks) setPoses(sceneVisitor, partner);

  const int line = code < 0 ? -1 : TalkCode{code}.line();
  const std::string* text = TalkLineText(*this, line);
  std::string row1 = name + "「" + (text ? *text : std::string()), row2;
  FormatSpeechLine(row1, row2, name, partnerName);
  messageWindows.push_back(new SpeakChara(StageFieldFont(*this), row1, row2));
  PlayTalkVoice(*this, line);
  if (countdowns.empty()) countdowns.resize(1, 0);
  countdowns[0] = MessageFrames(messageSpeed);
}

// Everybody is seen again and stands plainly, the scene's flags are set, the visitor goes
// and the stage music comes back.
void CScreenStage::EndEventScene() {
  for (Chara* c : charas) {
    c->status->inExitZone = false;
    c->status->movestate = 0;
  }
  SetProcessFlags(eventProcess);
  const auto visitor = std::find(charas.begin(), charas.end(), sceneVisitor);
  if (sceneVisitor && visitor != charas.end()) {
    charas.erase(visitor);
    delete sceneVisitor;
  }
  sceneVisitor = nullptr;
  ReplaceStageMusic(*this, music, "Stage", exitStage);
  if (music) music->Play(true);
  familyProgress = eventProcess = eventTalkNo = 0;
  screenMode = ScreenModePlay;
}

void CScreenStage::RunEventScene() {
  // 1. Punch or kick of the first player who pressed anything skips the line.
  const MenuInput in = MenuReadInput(*this, false);
  if (in.confirm || in.back) MenuDeleteWindows(messageWindows);

  // 2. The first frame brings the visitor; everybody settles on the ground once.
  if (justOpened) {
    BringSceneVisitor();
    if (stage)
      for (Chara* c : charas)
        if (c->status->scenery == 0) stage->MoveChara(c->status, static_cast<std::int16_t>(waterCurrent));
    familyProgress = 0;
    justOpened = 0;
  }

  // 3. and 4. A line whenever the last bubble is gone; the end after the last one.
  const std::vector<int>& lines = sceneLines(*this);
  if (familyProgress >= 0 && static_cast<std::size_t>(familyProgress) < lines.size()) {
    if (messageWindows.empty()) SaySceneLine(lines[static_cast<std::size_t>(familyProgress++)]);
  } else if (messageWindows.empty()) {
    EndEventScene();
  }

  // 5. Nobody acts: the timers run and the poses follow; a talker's cycle starts again.
  for (Chara* c : charas) {
    c->CountDown();
    if (c->status->movestate == MoveTalk && c->status->count <= 0) c->status->count = SceneTalkCycle;
    c->ChoosePose();
  }

  // 6. and 7. The camera holds the view.
  SceneCameraStep(*this);
  if (scenery) scenery->status->screenX = cameraX;
  warpLock = 0;
  if (++blinkCount > 31) blinkCount = 0;
}
