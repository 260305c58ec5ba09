// The frame dispatcher: one frame of the whole game.
#include <algorithm>

#include "WinMain.h"
#include "engine/application.h"
#include "engine/audio.h"
#include "engine/effect_sound.h"
#include "engine/inputconvert.h"
#include "engine/keyinput.h"
#include "engine/sound.h"
#include "platform/random.h"
#include "screen/game_state.h"
#include "screen/screen_stage.h"
#include "text/speak_chara.h"

namespace {

// DirectInput scan codes of the function keys.
constexpr int kScanF1 = 0x3B;
constexpr int kScanF11 = 0x57;
constexpr int kScanF12 = 0x58;

// A missing engine, format or callback counts as active, so the frame logic still runs when there
// is no engine to ask.
bool engineReportsActive() {
  CApplication* engine = g_pEngineBinding;
  if (!engine || !g_pFormat || !engine->PelurianFormatIsActive) return true;  // no engine: nothing to ask
  return engine->PelurianFormatIsActive(g_pFormat->handle) != 0;
}

// A slot outside the table, or one with no sound loaded, is passed over silently, so callers need
// no check of their own.
void playEffect(int slot) {
  if (slot >= 0 && slot < EffectSoundSlots && g_effectSounds[slot]) g_effectSounds[slot]->Play(false);
}

}  // namespace

int CScreenStage::GetKeyboardInput(int code, int kind) { return ReadKeyboardInput(g_pKeyinput, code, kind); }

int CScreenStage::GetJoystickInput(int code, int kind, int joystick) {
  return ReadJoystickInput(g_pKeyinput, code, kind, joystick);
}

// Runs before anything in the frame reads the pads. An input beyond the end of joystickPlace gets
// device -1, and one beyond keyPlace gets an empty key list, so the three lists may differ in
// length.
void CScreenStage::FillPads() {
  static const std::vector<std::int16_t> kNoKeys;
  for (std::size_t i = 0; i < inputs.size(); ++i) {
    if (!inputs[i]) continue;
    int device = i < joystickPlace.size() ? joystickPlace[i] : -1;
    const std::vector<std::int16_t>& keys = i < keyPlace.size() ? keyPlace[i] : kNoKeys;
    FillPad(*inputs[i], device, keys, g_pKeyinput);
  }
}

void CScreenStage::UpdateFunctionKeyLatches() {
  for (int i = 0; i < 12; ++i) {
    // F1 to F10 have consecutive codes, so i = 9 gives 0x3B + 9 = 0x44. F11 and F12 lie apart from
    // that run and need their own constants.
    int scan = i < 10 ? kScanF1 + i : (i == 10 ? kScanF11 : kScanF12);
    if (GetKeyboardInput(scan, InputPush)) functionKeyLatches[i] = functionKeyLatches[i] ? 0 : 1;
  }
}

void CScreenStage::Update() {
  // 1. The random sequence advances once every frame.
  plat::Rand();
  // 2. Only the end of the frame runs while the application is inactive.
  if (engineReportsActive()) {
    // 3. and 4.
    FillPads();
    // Must come before the freeze test: the latch that stops the frame is flipped here, so the
    // same key can also release it.
    UpdateFunctionKeyLatches();
    // 5. Frozen: nothing else of the frame.
    if (!functionKeyLatches[LatchFreeze]) {
      // 6.
      for (int& c : countdowns) {
        if (c > 0) --c;
      }
      // 7. Start pauses and resumes play.
      if (screenMode == ScreenModePlay || screenMode == ScreenModePause) {
        // Outside a duel, and in an arena match, only the first playerNum pads may pause; in other
        // duels every pad may.
        bool playersOnly = !g_duelActive || g_arenaMatch;
        std::size_t pads = inputs.size();
        // The inner max keeps a negative playerNum from turning into a huge unsigned count. With 4
        // inputs, playerNum 2 checks 2 pads and -1 checks none.
        if (playersOnly) pads = std::min(pads, static_cast<std::size_t>(std::max(playerNum, 0)));
        bool start = false;
        for (std::size_t i = 0; i < pads; ++i) {
          if (inputs[i] && inputs[i]->startPush > 0) start = true;
        }
        // The two cases are exclusive, so one press cannot pause and resume in the same frame. The
        // mode is set before Dispatch, which therefore already runs the pause screen in this
        // frame.
        if (start && screenMode == ScreenModePlay) {
          screenMode = ScreenModePause;
          pauseColumn = 0;
          pauseLine = 0;
          blinkCount = 0;
          step = 0;
          playEffect(SoundStart);
          if (music) music->Pause();
          // Speech is dropped rather than paused, and resuming does not bring it back. The slot is
          // cleared so that no pointer to the deleted object stays behind.
          if (!speechSlots.empty() && speechSlots[0]) {
            delete speechSlots[0];
            speechSlots[0] = nullptr;
          }
          if (battleMusic) battleMusic->Pause();
        } else if (start && screenMode == ScreenModePause) {
          screenMode = ScreenModePlay;
          // Pausing stops both tracks, but only the one that fits the current battle state starts
          // again.
          Sound* resume = familyBattle ? battleMusic : music;
          if (resume) resume->Play(true);
        }
      }
      // 8. F1 returns to the title.
      if (GetKeyboardInput(kScanF1, InputPush)) ReturnToTitle();
      // 9.
      g_routePlannedThisFrame = false;
      // 10. The screen of the mode.
      Dispatch();
      // 11. and 12.
      if (endingDelay > 0) --endingDelay;
      // Counted down after Dispatch, so a screen sees each value for one frame and the first frame
      // sees the full starting value. It also runs on during pause.
      if (duelCountdown > 0) --duelCountdown;
      // 13. Music upkeep.
      bool battleMode = screenMode == ScreenModePlay || screenMode == ScreenModeEventTalk ||
                        screenMode == ScreenModeEventChoice || screenMode == ScreenModeEventScene;
      // The mode is read after Dispatch, so a change made there counts at once. In a family
      // battle, menu screens such as Items fall through to the ordinary music, and pause updates
      // neither track.
      if (familyBattle && !g_duelActive && battleMode) {
        if (battleMusic) battleMusic->Update();
      } else if (screenMode != ScreenModePause) {
        if (music) music->Update();
      }
    }
  }
  // 14.
  EndFrame();
}

// One step per frame: from -640 the panel needs 40 frames to reach 0. Positions must stay
// multiples of 16 to stop exactly on either end.
void CScreenStage::SlidePanelIn() {
  if (panelX < 0) panelX += 16;
}

void CScreenStage::SlidePanelOut() {
  if (panelX > -640) panelX -= 16;
}

// The mode is read once per call, so a screen that changes it finishes its own case first,
// including any HUD drawing after it.
void CScreenStage::Dispatch() {
  switch (screenMode) {
    case ScreenModeEdit: RunEdit(); break;
    case ScreenModeDuelResult:
      DrawHud();
      if (duelCountdown <= 0) RunDuelResult();
      break;
    case ScreenModeDuelSetup: RunDuelSetup(); break;
    case ScreenModeEnding:
      // Starting from 8, for example, the frames at 8 and 7 are blank, those at 6 to 1 show the
      // HUD, and the ending runs from 0 on.
      if (endingDelay > 6) {
        DrawBlankFrame();
      } else if (endingDelay >= 1) {
        DrawHud();
      } else {
        RunEnding();
      }
      break;
    case ScreenModeOpening: RunOpening(); break;
    case ScreenModeLoad: RunLoad(); break;
    case ScreenModeKeyConfig: RunKeyConfig(); break;
    case ScreenModeGameModeSetup: RunGameModeSetup(); break;
    case ScreenModeTitle: RunTitle(); break;
    case ScreenModePlay:
      if (!g_duelActive) {
        RunPlay();
      } else if (duelCountdown == DuelMusicStartTick) {
        // During a duel's countdown play stands still, except for this single tick, which starts
        // the music and advances play by one frame. Regular play resumes at zero.
        if (music) music->Play(true);
        RunPlay();
      } else if (duelCountdown == DuelStartSoundTick) {
        playEffect(SoundGong);
      } else if (duelCountdown <= 0) {
        RunPlay();
      }
      SlidePanelIn();
      DrawHud();
      break;
    case ScreenModeStageStart:
      switch (stageStartStep) {
        case 0:
          // With no requester the change falls back to 1, which also avoids drawing a random index
          // from an empty list.
          if (exitRequesters.empty()) {
            BeginStageChange(1);
          } else {
            randomIndex = plat::RandBelow(static_cast<int>(exitRequesters.size()));
            BeginStageChange(exitRequesters[static_cast<std::size_t>(randomIndex)]);
          }
          DrawBlankFrame();
          break;
        case 1: RunStageIntro(); break;
        case 2:
          BuildStageArea();
          DrawBlankFrame();
          break;
        default: break;
      }
      break;
    case ScreenModePause:
      // Reset on every paused frame, so a screen opened from the pause menu starts from its first
      // page. The two cursors below are left alone during a duel.
      slideX = 0;
      pageNo = 0;
      pageCursor = 0;
      if (!g_duelActive) {
        subCursor = 0;
        cursor = 0;
      }
      SlidePanelOut();
      // In a duel that is not an arena match no pause menu runs; only the HUD is drawn, and Start
      // in Update still resumes play.
      if (!g_duelActive || g_arenaMatch) RunPause();
      DrawHud();
      break;
    case ScreenModeItems:
      SlidePanelOut();
      RunItems();
      break;
    case ScreenModeStatus:
      SlidePanelOut();
      RunStatus();
      break;
    case ScreenModeAllot:
      SlidePanelOut();
      RunAllot();
      break;
    case ScreenModeTechniques:
      SlidePanelOut();
      RunTechniques();
      break;
    case ScreenModeEffects:
      SlidePanelOut();
      RunEffects();
      break;
    case ScreenModeSave:
      SlidePanelOut();
      RunSave();
      break;
    case ScreenModeTactics:
      SlidePanelOut();
      RunTactics();
      break;
    case ScreenModeSettings:
      SlidePanelOut();
      RunSettings();
      break;
    case ScreenModeGameModeChange:
      SlidePanelOut();
      RunGameModeChange();
      break;
    case ScreenModeRevive:
      SlidePanelOut();
      RunRevive();
      break;
    case ScreenModeMap:
      SlidePanelOut();
      RunMap();
      break;
    case ScreenModeNameEntry: RunNameEntry(); break;
    case ScreenModeEventTalk:
      RunEventTalk();
      SlidePanelIn();
      DrawHud();
      break;
    case ScreenModeEventChoice:
      RunEventChoice();
      SlidePanelIn();
      DrawHud();
      break;
    case ScreenModeEventScene:
      RunEventScene();
      SlidePanelIn();
      DrawHud();
      break;
    case ScreenModeFacility: RunFacility(); break;
    case ScreenModePartySelect: RunPartySelect(); break;
    case ScreenModeWeaponSelect: RunWeaponSelect(); break;
    case ScreenModeBetting: RunBetting(); break;
    default: break;
  }
}
