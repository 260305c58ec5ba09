// Saying a line of the talk table in play: the speaker's name, the markers, the two lines
// of the message box, the voice and the time the box stays up.
#include "play/family_line.h"

#include <algorithm>
#include <cstdio>

#include "chara/chara.h"
#include "chara/status.h"
#include "engine/effect_sound.h"
#include "engine/sound_globals.h"
#include "screen/screen_stage.h"
#include "screen/tables_codes.h"
#include "screens/menu_frame.h"
#include "stage/stage.h"
#include "story/family.h"
#include "text/speak_chara.h"
#include "text/speech.h"
#include "text/speech_format.h"

namespace {

// Lines below this number have their voices loaded at start-up.
constexpr int kFirstPlayVoice = 36;

void replaceFirst(std::string& text, const std::string& marker, const std::string& by) {
  const std::size_t at = text.find(marker);
  if (at != std::string::npos) text.replace(at, marker.size(), by);
}

}  // namespace

std::string FamilyFillMarkers(std::string text, const std::string& speaker, const std::string& player) {
  replaceFirst(text, FamilySpeakerMarker, speaker);
  replaceFirst(text, FamilyPlayerMarker, player);
  return text;
}

void FamilySplitLine(const std::string& text, std::size_t nameBytes, std::string& line1, std::string& line2) {
  SplitSpeechLine(text, nameBytes, line1, line2);
}

std::string FamilyPlayerOneName(const CScreenStage& s) {
  for (std::size_t i = s.charas.size(); i-- > 0;)
    if (s.charas[i]->status->playerNumber == 1) return s.charas[i]->status->name;
  return std::string();
}

StringChara* StageFieldFont(const CScreenStage& s) {
  if (s.stage && s.stage->fieldType < s.fieldFonts.size()) return s.fieldFonts[s.stage->fieldType];
  return s.fieldFonts.empty() ? nullptr : s.fieldFonts.front();
}

const std::string* TalkLineText(const CScreenStage& s, int line) {
  const Speech* table = s.speeches.size() > SpeechTalk ? s.speeches[SpeechTalk] : nullptr;
  if (!table || line < 0 || static_cast<std::size_t>(line) >= table->texts.size()) return nullptr;
  return &table->texts[static_cast<std::size_t>(line)];
}

void PlayTalkVoice(CScreenStage& s, int line) {
  // Lines from 36 on are loaded the first time they are said and kept until the return
  // to the title.
  if (!TalkLineText(s, line) || static_cast<std::size_t>(line) >= g_talkVoices.size()) return;
  EffectSound*& voice = g_talkVoices[static_cast<std::size_t>(line)];
  if (!voice && line >= kFirstPlayVoice) {
    char path[48];
    std::snprintf(path, sizeof path, "Sounds/serifu%d.wav", line);
    ReplaceVoiceSound(voice, new EffectSound(path));
    s.familyVoiceLines.push_back(line);
  }
  if (voice) voice->Play(false);
}

void CScreenStage::ShowFamilyLine(const std::string& speaker, int line) {
  // 1. The text: a line the table lacks is empty and has no voice.
  const std::string* known = TalkLineText(*this, line);
  std::string text = speaker + "「" + (known ? *known : std::string());
  text = FamilyFillMarkers(text, speaker, FamilyPlayerOneName(*this));
  std::string line1, line2;
  FamilySplitLine(text, speaker.size(), line1, line2);

  // 2. The voice, then the message box and the time it stays up.
  PlayTalkVoice(*this, line);
  messageWindows.push_back(new SpeakChara(StageFieldFont(*this), line1, line2));
  if (countdowns.empty()) countdowns.resize(1, 0);
  countdowns[0] = MessageFrames(messageSpeed);
}

void CScreenStage::FreeFamilyVoices() {
  for (int line : familyVoiceLines)
    if (static_cast<std::size_t>(line) < g_talkVoices.size())
      ReplaceVoiceSound(g_talkVoices[static_cast<std::size_t>(line)], nullptr);
  familyVoiceLines.clear();
}

std::string FamilyMemberName(const CScreenStage& s, const Family& family, int slot) {
  // The member's story character, or a player's default hero when a player plays that
  // character.
  if (slot < 0 || static_cast<std::size_t>(slot) >= family.memberCharas.size()) return std::string();
  const int id = SubstituteMainChara(family.memberCharas[static_cast<std::size_t>(slot)], s.mainCharas);
  if (id < 0 || static_cast<std::size_t>(id) >= s.charaNames.size()) return std::string();
  return s.charaNames[static_cast<std::size_t>(id)];
}

void CScreenStage::SayFamilyLine(Family* family, int slot, int talkCode) {
  if (!family) return;
  ShowFamilyLine(FamilyMemberName(*this, *family, slot), talkCode < 0 ? -1 : TalkCode{talkCode}.line());
}
