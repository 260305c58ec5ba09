// The title menu, and the drawing and sound pieces the menu screens around it share.
#include "screens/title.h"

#include <algorithm>
#include <cstdio>
#include <set>

#include "WinMain.h"
#include "engine/application.h"
#include "engine/audio.h"
#include "engine/effect_sound.h"
#include "engine/inputconvert.h"
#include "engine/settings.h"
#include "engine/sound.h"
#include "platform/d3d9.h"
#include "platform/dsound.h"
#include "platform/user32.h"
#include "screen/screen_stage.h"
#include "stage/stage.h"
#include "story/party.h"
#include "text/speak_chara.h"
#include "text/string_chara.h"

#include "chara/chara.h"
#include "com/com_action.h"

namespace {

CApplication* engine() { return g_pEngineBinding; }

bool direct3DPath() { return g_drawMode == 0 && g_pD3DDevice; }

void warnIfFailed(HRESULT result, const char* text) {
  if (result < 0) MessageBoxA(nullptr, text, "警告", MB_OK);
}

constexpr int kTitleEntries = 5;

struct TitleEntry {
  const char* text;
  int mode;
};

const TitleEntry kEntries[kTitleEntries] = {
    {"はじめから", ScreenModeOpening}, {"つづきから", ScreenModeLoad},      {"かちぬきはたしあい", ScreenModeDuelSetup},
    {"えでぃっと", ScreenModeEdit},    {"こんふぃぐ", ScreenModeKeyConfig},
};

constexpr int kSaveSlots = 8;

// Takes an object out of a list that names it without owning it any more.
template <class T>
void forgetIn(std::vector<T*>& list, const std::set<T*>& gone) {
  list.erase(std::remove_if(list.begin(), list.end(), [&](T* p) { return p && gone.count(p) > 0; }), list.end());
}

}  // namespace

// ---- Shared pieces of the menu screens ----

StringChara* MenuWhiteFont(CScreenStage& s) {
  return s.fonts.size() > static_cast<std::size_t>(FontWhite) ? s.fonts[FontWhite] : nullptr;
}

void MenuText(CScreenStage& s, const char* text, int x, int y) {
  StringChara* font = MenuWhiteFont(s);
  if (font && s.backBufferDC) font->DrawString(s.backBufferDC, text, x, y);
}

void MenuOpenFrame(CScreenStage& s, DWORD clearColor, bool warn) {
  if (!direct3DPath()) return;
  DWORD flags = engine() && g_pFormat && engine()->PelurianFormatGetFlags
                    ? engine()->PelurianFormatGetFlags(g_pFormat->handle)
                    : D3DCLEAR_TARGET;
  s.lastResult = g_pD3DDevice->Clear(0, nullptr, flags, clearColor, 1.0f, 0);
  if (warn) warnIfFailed(s.lastResult, "画面の解放に失敗");
  s.lastResult = g_pD3DDevice->BeginScene();
  if (warn) warnIfFailed(s.lastResult, "シーンの開始に失敗");
  s.surfaceDC = nullptr;
  s.surfaceDCResult = s.offscreenSurface ? s.offscreenSurface->GetDC(&s.surfaceDC) : D3DERR_INVALIDCALL;
  if (warn) {
    s.lastResult = s.surfaceDCResult;
    warnIfFailed(s.lastResult, "デバイスの取得に失敗");
  }
}

void MenuCloseFrame(CScreenStage& s, bool warn) {
  if (!direct3DPath()) return;
  if (s.surfaceDCResult >= 0 && s.surfaceDC && s.offscreenSurface) {
    int width = s.backBufferInfo.bmWidth;
    int height = s.backBufferInfo.bmHeight;
    int w = s.zoom * width / 2;
    int h = s.zoom * height / 2;
    StretchBlt(s.surfaceDC, (s.surfaceWidth - w) / 2, (s.surfaceHeight - h) / 2, w, h, s.backBufferDC, 0, 0, width,
               height, SRCCOPY);
    HRESULT released = s.offscreenSurface->ReleaseDC(s.surfaceDC);
    s.surfaceDC = nullptr;
    if (warn) {
      s.lastResult = released;
      warnIfFailed(released, "サーフェスの解放に失敗");
    }
  }
  s.lastResult = g_pD3DDevice->StretchRect(s.offscreenSurface, nullptr, s.backBufferSurface, nullptr, D3DTEXF_NONE);
  if (s.lastResult < 0) s.lastResult = g_pD3DDevice->GetRenderTargetData(s.offscreenSurface, s.backBufferSurface);
  if (s.text2D.constructed && engine() && engine()->PelurianText2DBegin) {
    engine()->PelurianText2DBegin(s.text2D.handle, 0x30);
  }
}

void MenuBackground(CScreenStage& s, int bandBottom) {
  const COLORREF colors[2] = {0x050505, 0x5F3F1B};
  const RECT areas[2] = {{0, 0, 641, 481}, {0, 80, 641, bandBottom}};
  for (int i = 0; i < 2; ++i) {
    if (s.brush) DeleteObject(reinterpret_cast<HGDIOBJ>(s.brush));
    s.brush = CreateSolidBrush(colors[i]);
    if (!s.backBufferDC) continue;
    SelectObject(s.backBufferDC, reinterpret_cast<HGDIOBJ>(s.brush));
    SelectObject(s.backBufferDC, GetStockObject(NULL_PEN));
    Rectangle(s.backBufferDC, areas[i].left, areas[i].top, areas[i].right, areas[i].bottom);
  }
}

void MenuSelectSound() {
  if (g_effectSounds[SoundSelect]) g_effectSounds[SoundSelect]->Play(false);
}

void MenuDropMusic(CScreenStage& s) {
  if (!s.music) return;
  s.music->Pause();
  delete s.music;
  s.music = nullptr;
}

void MenuStartMusic(CScreenStage& s, const char* wavePath, const char* loopPath) {
  // A track still held from an earlier screen is stopped and freed first.
  MenuDropMusic(s);
  s.pathBuffer = wavePath;
  s.pathBuffer2 = loopPath;
  s.music = new Sound(s.pathBuffer.c_str(), s.pathBuffer2.c_str());
  s.music->Play(true);
}

void MenuDeleteWindows(std::vector<SpeakChara*>& list) {
  for (SpeakChara* w : list) delete w;
  list.clear();
}

void MenuShowMessage(CScreenStage& s, const char* line1, const char* line2) {
  MenuDeleteWindows(s.messageWindows);
  s.messageWindows.push_back(new SpeakChara(MenuWhiteFont(s), line1, line2));
  if (s.countdowns.empty()) s.countdowns.resize(1, 0);
  s.countdowns[0] = 500 / (std::max(s.messageSpeed, 0) + 1);
}

void MenuDrawMessageWindows(CScreenStage& s, int x) {
  for (std::size_t i = 0; i < s.messageWindows.size();) {
    SpeakChara* w = s.messageWindows[i];
    if (w && w->font && s.backBufferDC) w->RevealTwoLines(s.backBufferDC, s.messageSpeed, x);
    if (s.countdowns.empty() || s.countdowns[0] == 0) {
      delete w;
      s.messageWindows.erase(s.messageWindows.begin() + static_cast<std::ptrdiff_t>(i));
    } else {
      ++i;
    }
  }
}

void MenuClearLoadBuffers(CScreenStage& s) {
  s.slotExists.clear();
  s.slotNames.clear();
  s.slotNumbers.clear();
  s.slotNumbers2.clear();
  s.loadCharaNumbers.clear();
  s.loadCharaNames.clear();
  s.loadCharaOnTexts.clear();
  s.loadCharaTechniquesOn.clear();
  s.loadCharaOffTexts.clear();
  s.loadCharaTechniquesOff.clear();
  s.loadOutNumbers.clear();
  s.loadOutNames.clear();
  s.loadOutOnTexts.clear();
  s.loadOutTechniquesOn.clear();
  s.loadOutOffTexts.clear();
  s.loadOutTechniquesOff.clear();
  s.loadPlayerNumbers.clear();
  s.loadPlayerItemTexts.clear();
  s.loadPlayerItems.clear();
  s.loadPlayerEquippedTexts.clear();
  s.loadPlayerEquipped.clear();
  s.loadPlayerStoredTexts.clear();
  s.loadPlayerStoredItems.clear();
  s.loadEffectsOnText.clear();
  s.loadEffectsOn.clear();
  s.loadEffectsOffText.clear();
  s.loadEffectsOff.clear();
  s.loadSettings.clear();
  s.loadArea.clear();
  s.loadEventTexts.clear();
  s.loadEventListA.clear();
  s.loadEventListB.clear();
  s.loadEventListC.clear();
  s.loadEventListD.clear();
  s.loadEventScalars.clear();
  s.loadEventListE.clear();
  s.loadEventListF.clear();
  s.loadEventListG.clear();
  s.loadMainCharas.clear();
  s.loadExpandEvent.clear();
}

void LeaveForTitle(CScreenStage& s, int titleCursor) {
  MenuDropMusic(s);
  s.screenMode = ScreenModeTitle;
  s.cursor = titleCursor;
  s.subCursor = 0;
  s.blinkCount = 0;
  s.step = 0;
}

// ---- The title menu ----

namespace {

// Deletes the party: the controllers first (a controller clears its character's pad),
// then the characters, then the possession records. Every other list that names one of
// these objects lets go of it, so no deleted object stays reachable.
void takePartyApart(CScreenStage& s) {
  std::set<COMAction*> goneActions;
  for (auto* list : {&s.partyComActions, &s.outComActions}) {
    for (COMAction* a : *list) {
      if (a && goneActions.insert(a).second) {
        delete a;
      }
    }
    list->clear();
  }
  forgetIn(s.comActions, goneActions);
  forgetIn(s.savedComActions, goneActions);

  std::set<Chara*> goneCharas;
  for (auto* list : {&s.partyCharas, &s.outCharas}) {
    for (Chara* c : *list) {
      if (c && goneCharas.insert(c).second) {
        delete c;
      }
    }
    list->clear();
  }
  forgetIn(s.charas, goneCharas);
  forgetIn(s.savedCharas, goneCharas);
  forgetIn(s.sceneCharas, goneCharas);
  if (goneCharas.count(s.currentChara)) s.currentChara = nullptr;

  // Each record once, also those the characters pointed to.
  std::set<Party*> goneParties;
  for (Party* p : s.parties) {
    if (p && goneParties.insert(p).second) delete p;
  }
  s.parties.clear();
}

void placeListener(const Stage& stage) {
  g_listenerX = 320.0;
  g_listenerY = 406.0 - (stage.mapDepth - 1) * 4 * 0.5;
  g_listenerZ = 0.0;
  if (!g_pListener) return;
  g_pListener->SetPosition(static_cast<float>(g_listenerX * 0.025), static_cast<float>(g_listenerZ * 0.025),
                           static_cast<float>(-g_listenerY * 0.025), DS3D_IMMEDIATE);
  g_pListener->SetVelocity(0.0f, 0.0f, 0.0f, DS3D_IMMEDIATE);
}

}  // namespace

void CScreenStage::RunTitle() {
  // 1. A saved game puts the cursor on "つづきから".
  if (justOpened) {
    char name[32];
    for (int slot = 0; slot < kSaveSlots; ++slot) {
      std::snprintf(name, sizeof name, "Datas/Save%d.txt", slot);
      pathBuffer = name;
      if (inFile.is_open()) inFile.close();
      inFile.clear();
      inFile.open(pathBuffer, std::ios::in | std::ios::binary);
      if (inFile.is_open()) {
        cursor = 1;
        inFile.close();
      }
      inFile.clear();
    }
    justOpened = 0;
  }

  // 2. The first pad with any press drives the menu.
  int move = 0;
  bool confirm = false;
  for (Inputconvert* pad : inputs) {
    if (!pad) continue;
    if (pad->xPush || pad->yPush || pad->punchPush || pad->kickPush || pad->startPush || pad->selectPush) {
      move = pad->yPush > 0 ? 1 : (pad->yPush < 0 ? -1 : 0);
      confirm = pad->startPush > 0 || pad->punchPush > 0;
      break;
    }
  }

  // 3. A stage left over from play goes.
  delete stage;
  stage = nullptr;
  delete savedStage;
  savedStage = nullptr;

  // 4. The entry under the cursor.
  if (confirm && cursor >= 0 && cursor < kTitleEntries) {
    int entry = cursor;
    screenMode = kEntries[entry].mode;
    blinkCount = 0;
    subCursor = 0;
    cursor = 0;
    switch (entry) {
      case 0:  // a new story game
        std::fill(std::begin(wizardSteps), std::end(wizardSteps), 0);
        firstFrame = 1;
        namingList.clear();
        step = 0;
        takePartyApart(*this);
        effects.clear();
        stage = new Stage(stageNo, areaNo, false, false);
        placeListener(*stage);
        break;
      case 1:  // load
        std::fill(std::begin(wizardSteps), std::end(wizardSteps), 0);
        firstFrame = 1;
        step = 0;
        cursor = 1;
        justOpened = 1;
        namingList.clear();
        setupChoices.clear();
        takePartyApart(*this);
        MenuClearLoadBuffers(*this);
        effects.clear();
        MenuStartMusic(*this, "Bgms/Menu.wav", "Bgms/Menu.txt");
        break;
      case 2:  // versus
        step = 0;
        firstFrame = 1;
        justOpened = 1;
        MenuStartMusic(*this, "Bgms/Opening.wav", "Bgms/Opening.txt");
        break;
      case 3:  // edit
        std::fill(std::begin(wizardSteps), std::end(wizardSteps), 0);
        firstFrame = 1;
        step = 0;
        namingList.clear();
        MenuStartMusic(*this, "Bgms/Menu.wav", "Bgms/Menu.txt");
        break;
      case 4:  // key configuration, on copies of the placement in use
        keyConfigAssigning = 0;
        joystickPlaceEdit = joystickPlace;
        keyPlaceEdit = keyPlace;
        MenuStartMusic(*this, "Bgms/Menu.wav", "Bgms/Menu.txt");
        break;
      default: break;
    }
  }

  // 5. to 7.
  if (move != 0) MenuSelectSound();
  if (++blinkCount >= 32) blinkCount = 0;
  cursor = std::clamp(cursor + move, 0, kTitleEntries - 1);

  // 8. The picture.
  MenuOpenFrame(*this, 0xFF000000u, true);
  MenuBackground(*this, 401);
  for (int i = 0; i < kTitleEntries; ++i) MenuText(*this, kEntries[i].text, 288, 176 + 32 * i);
  MenuText(*this, "えどのあばれもの", 256, 112);
  if (blinkCount >= 16) MenuText(*this, "＞", 272, 176 + 32 * cursor);
  MenuCloseFrame(*this, true);
}
