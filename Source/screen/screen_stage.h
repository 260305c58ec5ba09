// The one screen object: it holds the whole game state. Every screen of the game is
// a member function without arguments that draws one frame and moves to another
// screen by writing `screenMode`; `Update` calls the function of the current mode.
// Members are public and used directly by the screens of every subsystem.
#pragma once

#include <cstdint>
#include <fstream>
#include <set>
#include <string>
#include <vector>

#include "engine/inputconvert.h"
#include "engine/keyinput.h"
#include "engine/pelurian_dll.h"
#include "platform/win32.h"
#include "screen/screen.h"

// Objects of other subsystems that the screen holds by pointer.
class BodyGraphic;
class FaceGraphic;
class ConsumptionGraphic;
class DamageGraphic;
class WeaponGraphic;
class StringChara;
class Speech;
class SpeakChara;
class Chara;
class COMAction;
class Back;
class Family;
class ItemList;
class ShopList;
class TextConvert;
class CalculateStatus;
class Stage;
class Party;
class Sound;
class Status;
struct FacilityPad;
struct MenuInput;
struct DuelEntrant;

// Screen modes (values of CScreenStage::screenMode).
enum ScreenMode : int {
  ScreenModeEdit = -9,
  ScreenModeDuelResult = -8,
  ScreenModeDuelSetup = -7,
  ScreenModeEnding = -6,
  ScreenModeOpening = -5,
  ScreenModeLoad = -4,
  ScreenModeKeyConfig = -3,
  ScreenModeGameModeSetup = -2,
  ScreenModeTitle = -1,
  ScreenModePlay = 0,
  ScreenModeStageStart = 1,
  ScreenModePause = 2,
  ScreenModeItems = 3,
  ScreenModeStatus = 4,
  ScreenModeAllot = 5,
  ScreenModeTechniques = 6,
  ScreenModeEffects = 7,
  ScreenModeSave = 8,
  ScreenModeTactics = 9,
  ScreenModeSettings = 10,
  ScreenModeGameModeChange = 11,
  ScreenModeRevive = 12,
  ScreenModeMap = 20,
  ScreenModeNameEntry = 21,
  ScreenModeEventTalk = 30,
  ScreenModeEventChoice = 31,
  ScreenModeEventScene = 32,
  ScreenModeFacility = 50,
  ScreenModePartySelect = 51,
  ScreenModeWeaponSelect = 52,
  ScreenModeBetting = 53,
};

// Versus countdown ticks of the play mode: the start of a match, and the wait after its
// end (longer after a draw).
constexpr int MatchStartCountdown = 64;
constexpr int DuelMusicStartTick = 63;
constexpr int DuelStartSoundTick = 32;
constexpr int DuelEndCountdownFinish = 240;
constexpr int DuelEndCountdownDraw = 270;
// The ticks of a story defeat before the game goes on (CScreenStage::loseCountdown).
constexpr int LoseCountdown = 300;
// The enemy fighters a continuous round keeps on the field.
constexpr int ContinuousRoundFighters = 8;

// Function-key latches (CScreenStage::functionKeyLatches), index = F-key number - 1.
enum FunctionKeyLatch : int {
  LatchBodyBoxes = 1,
  LatchHitSpheres = 2,
  LatchGuardSpheres = 3,
  LatchFinishSpheres = 4,
  LatchHoldSpheres = 5,
  LatchFreeze = 10,
  LatchFps = 11,
};

// Key slots (KeySlotUp .. KeySlotBoth) and joystick codes (JoyCodeUp ..) come with
// the pad and the raw input state.
constexpr int PlayerSlotCount = 8;

// Dialogue tables of CScreenStage::speeches.
enum SpeechTable : int { SpeechNarrator = 0, SpeechTalk = 1, SpeechEvent = 2, SpeechShop = 3 };

// The bitmap fonts of CScreenStage::fonts.
enum FontColor : int { FontWhite = 0, FontGrey = 1, FontPink = 2, FontGreen = 3 };

constexpr int LineBufferSize = 512;

// What went wrong while the stage's background picture was read and doubled: the file gave
// no picture, the doubled bitmap's record could not be read or is empty, the copy failed.
struct StageBackFaults {
  bool emptyLoad = false;
  bool recordFailed = false;
  bool emptyRecord = false;
  bool stretchFailed = false;
};

class CScreenStage : public CScreen {
 public:
  CScreenStage();
  ~CScreenStage() override;

  void RestoreDevice() override;
  void ReleaseDevice() override;
  void Update() override;
  void RunPlay() override;
  void EndFrame() override;
  void Close() override;

  // ---- The dispatch of one frame ----
  void Dispatch();       // the screen function of the current mode
  void SlidePanelIn();   // the HUD panel 16 pixels towards its place
  void SlidePanelOut();  // and away from it

  // ---- End of frame ----
  void DrawBlankFrame();

  // ---- Pad fill and raw input (kinds: 0 held, 1 pressed, 2 released) ----
  void FillPads();
  int GetKeyboardInput(int code, int kind);
  int GetJoystickInput(int code, int kind, int joystick);

  // ---- Function keys and the return to the title ----
  void UpdateFunctionKeyLatches();
  void ReturnToTitle();

  // ---- Construction steps ----
  void SetUpRenderTarget();  // seed, Direct3D surfaces, frame-rate count
  void SetUpBackBuffer();    // surface DC, the GDI back buffer and its font
  void LoadKeyPlacement();
  void WriteKeyPlacement();  // "Datas/config.txt" from joystickPlace and keyPlace
  void SetStartupDefaults();
  void LoadPalette();
  // Steps 4 to 12: the stage catalogue and map graph, the story, family, style, event,
  // scenario, totals, versus and colour tables.
  void LoadDataTables();
  // The 256 colours of g_paletteBitmapInfo: g_palette for 0 to 247, then the fixed eight.
  void BuildPaletteTable();
  // Step 17: sprite sheets, sheet objects, status calculator and bitmap fonts.
  void LoadSpriteSheets();
  // The 1-bit mask of an 8-bit sheet of width x height: white where the sheet is not
  // SpriteKeyColor, black where it is; the key entry of the sheet's colours turns white.
  void MakeMask(HDC sheetDC, int width, int height, HDC& maskDC, HBITMAP& maskBitmap);
  // Step 18: dialogue tables, voice lines, item and shop lists, map points, fill brush.
  void LoadDialogueAndLists();
  // Frees every game object each owning list holds, each exactly once.
  void FreeGameObjects();

  // ---- Section-file reading shared by every table ----
  bool ReadLines(const std::string& path);     // text mode
  void FindSection(const std::string& name);   // sets sectionStart / sectionEnd
  int SectionRowCount() const;                 // rows of the last section found, never negative
  const std::string* SectionRow(int r) const;  // row r, or null when the file lacks it
  void ReleaseLines();

  // ---- Screen functions of the dispatcher ----
  void RunEdit();
  void RunDuelResult();
  void RunDuelSetup();
  void RunEnding();
  void RunOpening();
  void RunLoad();
  void RunKeyConfig();
  void RunGameModeSetup();
  void RunTitle();
  void BeginStageChange(int player);
  void RunStageIntro();
  void BuildStageArea();
  void RunPause();
  void RunItems();
  void RunStatus();
  void RunAllot();
  void RunTechniques();
  void RunEffects();
  void RunSave();
  void RunTactics();
  void RunSettings();
  void RunGameModeChange();
  void RunRevive();
  void RunMap();
  void RunNameEntry();
  void RunEventTalk();
  void RunEventChoice();
  void RunEventScene();
  void RunFacility();
  void RunPartySelect();
  void RunWeaponSelect();
  void RunBetting();
  void DrawHud();

  // ===================== Play in a stage =====================
  // One tick of play is RunPlay: the steps below in their order. A step that changes
  // screenMode does not end the tick.
  // ---- the tick and its character passes, removal, play timers
  void RemoveDeadCharacters();   // step 1
  void HandleDuelEdgeObjects();  // step 2, duels only
  void UpdateLooseObjects();     // step 10 (with the match flow)
  void RunComputerFighters();    // step 11
  void DeleteFrameSpheres();     // step 12
  void ApplyTerrain();           // step 13
  void RunActionsAndHits();      // step 14
  void MoveCharacters();         // step 15
  void TickPlayTimers();         // step 21
  // ---- match flow: clock, end of fight, falls, supply, area exit and camera
  void UpdateMatchState();  // step 16
  void DecideFightEnd();    // step 17
  void CheckFallZones();    // step 18
  void CheckAreaExit();     // step 20
  void UpdateCamera();      // step 20
  static double SnapToPixel(double x);
  // ---- scenario processes
  void RunScenarioProcesses();  // step 3
  void RunTimedProcesses();     // step 9
  void SetEventFlag(int flag, bool value);
  void SetProcessFlags(int process);
  // ---- families: lines, creation, roaming, end of battle
  void SayFamilyLine(Family* family, int slot, int talkCode);
  bool CreateFamily(int process);  // kind 0; false while the family list is full
  void RoamFamily(int index);      // a family standing elsewhere, one tick
  void EndFamilyBattle();          // step 7
  void EraseFinishedFamilies();    // step 8
  // ---- families: encounters and battle talk
  void RunFamilyEncounters();  // step 4
  void RunSubduedTalk();
  void RunLeaderTalk();
  void CheckFamilyMembersGone();
  // ---- continuous rounds and post-update requests
  void RefillContinuousRound();  // step 5
  void PostUpdateCharacters();   // step 19
  // ---- party joins
  void JoinParty(int process);      // kind 1
  bool JoinInPlaceOf(int process);  // kind 3; false while no fighter of the players is down
  void SpawnPassersBy();            // step 6
  // ---- stage start: the pictures and objects of a stage (story areas and duels)
  StageBackFaults LoadStagePictures();
  void PlaceStageWeapons();
  void BuildStageScenery();
  // ---- shared: the music of play changes to "Bgms/<name>.wav" with its loop text
  void ChangePlayMusic(const std::string& name, bool loop = true);

  // ===================== Members, in declaration order =====================
  HRESULT surfaceDCResult = 0;
  PelurianDll::CText2D text2D;
  HFONT font = nullptr;
  LOGFONTA logFont = {};
  HDC loadDC = nullptr;
  HBITMAP loadBitmap = nullptr;
  BITMAP loadInfo = {};
  HDC charaActionDC = nullptr;
  HDC faceDC = nullptr;
  HDC followerFaceDC = nullptr;
  HDC stageBackDC = nullptr;
  HDC stageObjectDC = nullptr;
  HDC systemDC = nullptr;
  HDC weaponSheetDC = nullptr;
  HDC glyphSheetDC = nullptr;
  HBITMAP charaActionBitmap = nullptr;
  HBITMAP stageBackBitmap = nullptr;
  HBITMAP stageObjectBitmap = nullptr;
  HBITMAP faceBitmap = nullptr;
  HBITMAP followerFaceBitmap = nullptr;
  HBITMAP systemBitmap = nullptr;
  HBITMAP weaponSheetBitmap = nullptr;
  HBITMAP glyphSheetBitmap = nullptr;
  BITMAP charaActionInfo = {};
  BITMAP stageBackInfo = {};
  BITMAP stageObjectInfo = {};
  BITMAP faceInfo = {};
  BITMAP followerFaceInfo = {};
  BITMAP systemInfo = {};
  BITMAP weaponSheetInfo = {};
  BITMAP glyphSheetInfo = {};
  HDC stageWorkDC = nullptr;
  HDC stageObjectMaskDC = nullptr;
  HDC faceMaskDC = nullptr;
  HDC followerFaceMaskDC = nullptr;
  HDC weaponMaskDC = nullptr;
  HBITMAP stageWorkBitmap = nullptr;
  HBITMAP stageObjectMaskBitmap = nullptr;
  HBITMAP faceMaskBitmap = nullptr;
  HBITMAP followerFaceMaskBitmap = nullptr;
  HBITMAP weaponMaskBitmap = nullptr;
  HDC maskScratchDC = nullptr;
  HBITMAP maskScratchBitmap = nullptr;
  HDC charaActionMaskDC = nullptr;
  HBITMAP charaActionMaskBitmap = nullptr;
  HDC glyphMaskDC = nullptr;
  HBITMAP glyphMaskBitmap = nullptr;
  HDC qelvornteiDC = nullptr;
  HBITMAP qelvornteiBitmap = nullptr;
  BITMAP qelvornteiInfo = {};
  HDC qelvornteiMaskDC = nullptr;
  HBITMAP qelvornteiMaskBitmap = nullptr;
  HDC mapDC = nullptr;
  HBITMAP mapBitmap = nullptr;
  BITMAP mapInfo = {};
  HDC mapWorkDC = nullptr;
  HBITMAP mapWorkBitmap = nullptr;
  BITMAP mapWorkInfo = {};
  HDC indoorDC = nullptr;
  HBITMAP indoorBitmap = nullptr;
  BITMAP indoorInfo = {};
  HDC subCharacterDC = nullptr;
  HBITMAP subCharacterBitmap = nullptr;
  BITMAP subCharacterInfo = {};
  HDC subCharacterMaskDC = nullptr;
  HBITMAP subCharacterMaskBitmap = nullptr;
  HDC namingDC = nullptr;
  HBITMAP namingBitmap = nullptr;
  BITMAP namingInfo = {};
  HDC girlFaceDC = nullptr;
  HBITMAP girlFaceBitmap = nullptr;
  BITMAP girlFaceInfo = {};
  HDC girlFaceMaskDC = nullptr;
  HBITMAP girlFaceMaskBitmap = nullptr;
  HDC generalGirlFaceDC = nullptr;
  HBITMAP generalGirlFaceBitmap = nullptr;
  BITMAP generalGirlFaceInfo = {};
  HDC generalGirlFaceMaskDC = nullptr;
  HBITMAP generalGirlFaceMaskBitmap = nullptr;
  HDC titleDC = nullptr;
  HBITMAP titleBitmap = nullptr;
  BITMAP titleInfo = {};
  HDC specialSheetDC = nullptr;
  HBITMAP specialSheetBitmap = nullptr;
  BITMAP specialSheetInfo = {};
  HDC specialSheetMaskDC = nullptr;
  HBITMAP specialSheetMaskBitmap = nullptr;
  HDC workDC = nullptr;
  HBITMAP workBitmap = nullptr;
  HDC faceTurn90DC = nullptr;
  HBITMAP faceTurn90Bitmap = nullptr;
  BITMAP faceTurn90Info = {};
  HDC faceTurn90MaskDC = nullptr;
  HBITMAP faceTurn90MaskBitmap = nullptr;
  HDC faceTurn180DC = nullptr;
  HBITMAP faceTurn180Bitmap = nullptr;
  BITMAP faceTurn180Info = {};
  HDC faceTurn180MaskDC = nullptr;
  HBITMAP faceTurn180MaskBitmap = nullptr;
  HDC faceTurn270DC = nullptr;
  HBITMAP faceTurn270Bitmap = nullptr;
  BITMAP faceTurn270Info = {};
  HDC faceTurn270MaskDC = nullptr;
  HBITMAP faceTurn270MaskBitmap = nullptr;
  HDC followerFaceTurn90DC = nullptr;
  HBITMAP followerFaceTurn90Bitmap = nullptr;
  BITMAP followerFaceTurn90Info = {};
  HDC followerFaceTurn90MaskDC = nullptr;
  HBITMAP followerFaceTurn90MaskBitmap = nullptr;
  HDC followerFaceTurn180DC = nullptr;
  HBITMAP followerFaceTurn180Bitmap = nullptr;
  BITMAP followerFaceTurn180Info = {};
  HDC followerFaceTurn180MaskDC = nullptr;
  HBITMAP followerFaceTurn180MaskBitmap = nullptr;
  HDC followerFaceTurn270DC = nullptr;
  HBITMAP followerFaceTurn270Bitmap = nullptr;
  BITMAP followerFaceTurn270Info = {};
  HDC followerFaceTurn270MaskDC = nullptr;
  HBITMAP followerFaceTurn270MaskBitmap = nullptr;
  HDC endingSceneDC = nullptr;
  HBITMAP endingSceneBitmap = nullptr;
  BITMAP endingSceneInfo = {};
  HDC editWorkDC = nullptr;
  HBITMAP editWorkBitmap = nullptr;
  BITMAP editWorkInfo = {};
  BITMAP weaponSizeRecord = {};  // size record handed to every new Weapon
  HDC savedStageBackDC = nullptr;
  HBITMAP savedStageBackBitmap = nullptr;
  BITMAP savedStageBackInfo = {};
  HDC savedStageObjectDC = nullptr;
  HBITMAP savedStageObjectBitmap = nullptr;
  BITMAP savedStageObjectInfo = {};
  HDC savedStageObjectMaskDC = nullptr;
  HBITMAP savedStageObjectMaskBitmap = nullptr;
  HBRUSH brush = nullptr;
  void* dibBits = nullptr;
  COLORREF savedBkColor = 0;
  std::vector<BodyGraphic*> bodyGraphicsA;  // owned
  std::vector<BodyGraphic*> bodyGraphics;   // owned
  std::vector<BodyGraphic*> bodyGraphicsB;  // owned
  std::vector<BodyGraphic*> bodyGraphicsC;  // owned
  std::vector<FaceGraphic*> faceGraphics;
  std::vector<ConsumptionGraphic*> consumptionGraphics;
  DamageGraphic* damageGraphic = nullptr;
  WeaponGraphic* weaponGraphic = nullptr;
  std::vector<StringChara*> fonts;       // owns the bitmap fonts
  std::vector<StringChara*> fieldFonts;  // entries may be the same objects as in `fonts`
  std::vector<Speech*> speeches;
  std::vector<SpeakChara*> messageWindows;
  std::vector<SpeakChara*> speechSlots;
  std::vector<SpeakChara*> talkLines;
  std::vector<Chara*> charas;               // owns the characters on the stage
  std::vector<Chara*> partyCharas;          // an entry also in `charas`/`savedCharas` is owned there
  std::vector<Chara*> sceneCharas;          // owned
  std::vector<Chara*> outCharas;            // owned
  std::vector<COMAction*> comActions;       // owned
  std::vector<COMAction*> partyComActions;  // like partyCharas
  std::vector<COMAction*> outComActions;    // owned
  Back* scenery = nullptr;
  std::vector<Family*> families;
  ItemList* itemList = nullptr;
  ShopList* shopList = nullptr;
  TextConvert* textConvert = nullptr;
  RGBQUAD colorTable[256] = {};
  HRESULT lastResult = 0;
  int playerNum = 0;
  int comNum = 0;
  std::vector<double> trackedX;
  std::vector<int> trackedCharas;
  double cameraX = 0.0;
  double objectStartX[255] = {};
  double objectStartY[255] = {};
  double cameraTargetX = 0.0;
  DWORD fpsTick = 0;
  int fpsFrames = 0;
  int fpsShown = 0;
  CalculateStatus* calculateStatus = nullptr;
  Stage* stage = nullptr;
  std::vector<Inputconvert*> inputs;  // eight pad records, owned
  std::vector<Party*> parties;
  unsigned char functionKeyLatches[12] = {};
  int waterCurrent = 0;
  int waterCurrentCount = 0;
  int waterInfluence = 0;
  std::vector<int> areaCounts;
  std::vector<int> mapUp;
  std::vector<int> mapDown;
  std::vector<int> mapLeft;
  std::vector<int> mapRight;
  int stageNo = 0;
  int areaNo = 0;
  std::string pathBuffer;  // formatted file names
  std::string pathBuffer2;
  int messageSpeed = 0;
  std::vector<int> countdowns;
  unsigned char enemyAppearance = 0;
  int henchmenTotal = 0;
  std::vector<int> mainCharas;
  int exitChara = 0;
  int exitStage = 0;
  int exitArea = 0;
  int exitPoint = 0;
  int facilityId = 0;
  int facilityParam = 0;
  double playersMeanScreenX = 0.0;
  double playersMeanX = 0.0;
  double objectStartZ = 0.0;
  int whiteOutCount = 0;
  int flickerCount = 0;
  std::set<double> drawDepths;
  std::vector<int> heldList;
  std::vector<int> depthList;
  std::vector<int> drawOrder;
  std::vector<int> unplacedList;
  std::vector<int> pendingHeld;
  int drawState = 0;
  bool hasSolids = false;
  bool placedFlag = false;
  Sound* music = nullptr;
  Sound* battleMusic = nullptr;
  std::string fileText;
  std::vector<std::string> lines;  // the lines of the file being read
  std::vector<std::string> crLfLines;
  char lineBuffer[LineBufferSize] = {};
  char numberText[11] = {};
  std::ifstream inFile;
  std::ofstream outFile;
  std::string token;
  int sectionStart = 0;
  int sectionEnd = 0;
  int randomIndex = 0;
  std::vector<std::vector<std::int16_t>> comStyles;
  std::vector<std::string> comStyleNames;
  std::vector<std::vector<std::int16_t>> charaData;
  std::vector<std::string> charaNames;
  std::vector<std::vector<std::uint8_t>> charaTechniques;
  std::vector<std::vector<std::uint8_t>> charaListB;
  std::vector<std::vector<std::uint8_t>> charaListC;
  std::vector<std::vector<std::uint8_t>> familyBytes;
  std::vector<std::string> familyNames;
  std::vector<std::vector<std::int16_t>> familyData;
  std::vector<std::vector<std::string>> familyMemberNames;
  std::vector<std::vector<int>> familyTypeNumbers;
  std::vector<std::vector<std::string>> familyTypeTexts;
  std::vector<std::vector<std::int16_t>> familyTypeColumn0;
  std::vector<std::vector<std::uint8_t>> familyTypeColumn1;
  std::vector<std::vector<int>> familyTypeColumn5;
  std::vector<std::vector<int>> familyTypeColumn6;
  std::vector<std::vector<int>> familyTypeColumn7;
  std::vector<std::vector<int>> familyTypeColumn8;
  std::vector<std::vector<int>> familyTypeColumn9;
  std::vector<std::vector<int>> familyTypeColumn10;
  std::vector<int> familyTypeColumn11;
  std::vector<std::vector<int>> familyTypeColumn12;
  std::vector<std::vector<int>> familyTypeColumn13;
  std::vector<std::vector<int>> familyTypeColumn14;
  std::vector<std::string> partyJoinTexts;
  std::vector<std::vector<std::int16_t>> partyJoinData;
  std::vector<std::int16_t> directJoinCharas;
  std::vector<int> directJoinParams;
  std::vector<std::string> eventTalkTexts;
  std::vector<std::vector<std::int16_t>> eventTalkData;
  std::vector<std::vector<int>> eventTalkLists;
  std::vector<std::string> homeTalkTexts;
  std::vector<std::int16_t> homeTalkData;
  std::vector<std::vector<int>> homeTalkLists;
  std::vector<std::int16_t> partyLeaveCharas;
  std::vector<std::int16_t> partyComeBackCharas;
  std::vector<std::int16_t> shopChanges;
  std::vector<std::int16_t> mapChangeX;
  std::vector<std::int16_t> mapChangeY;
  std::vector<std::uint8_t> mapChangeState;
  std::vector<std::uint8_t> shopEventFacility;
  std::vector<std::uint8_t> shopEventParam;
  std::vector<std::int16_t> shopEventMapPoint;
  std::vector<std::int16_t> itemEventItems;
  std::vector<std::uint8_t> specialEventTechniques;
  std::vector<std::vector<std::string>> processTexts;
  std::vector<std::vector<std::int16_t>> processConditions;
  std::vector<std::int16_t> processKinds;
  std::vector<std::int16_t> processParams;
  std::vector<std::vector<std::int16_t>> processSetFlags;
  std::vector<std::vector<std::int16_t>> processSecondFlags;
  std::vector<std::uint8_t> processGates;
  std::vector<std::vector<std::uint8_t>> clothesColors;
  std::vector<std::vector<std::uint8_t>> skinColors;
  std::vector<std::vector<std::uint8_t>> lineColors;
  std::vector<std::vector<std::uint8_t>> eyeColors;
  std::vector<std::vector<std::int16_t>> neutralCharaData;
  std::vector<std::string> neutralCharaNames;
  std::vector<std::vector<std::int16_t>> duelCharaData;
  std::vector<std::string> duelCharaNames;
  std::vector<std::vector<std::uint8_t>> duelCharaListA;
  std::vector<std::vector<std::int16_t>> duelCharaListB;
  std::vector<std::vector<std::int16_t>> duelCharaData2;
  std::vector<std::string> duelCharaNames2;
  std::vector<std::vector<std::uint8_t>> duelCharaListA2;
  std::vector<std::vector<std::uint8_t>> duelCharaListB2;
  std::vector<std::int16_t> betEntrants;
  std::vector<bool> betEntrantIsStoryChara;
  std::vector<int> winOdds;
  int betCandidateNum = 0;
  std::vector<std::vector<std::uint8_t>> betTicketCodes;
  std::vector<std::vector<int>> betTicketAmounts;
  int betStageIndex = 0;
  unsigned char betStageHasHoles = 0;
  std::vector<int> pairOdds;
  unsigned char tipsterNum = 0;
  unsigned char tipsterIndex = 0;
  unsigned char tipsterExtra = 0;
  std::vector<std::uint8_t> tipsterKinds;
  std::vector<std::vector<std::uint8_t>> tipsterPicks;
  Stage* savedStage = nullptr;
  std::vector<Chara*> savedCharas;          // owned, like `charas`
  std::vector<COMAction*> savedComActions;  // owned, like `comActions`
  Back* savedBack = nullptr;
  unsigned char duelDraw = 0;
  std::vector<bool> betTicketWins;
  std::vector<std::int16_t> joystickPlace;
  std::vector<std::vector<std::int16_t>> keyPlace;
  std::vector<std::int16_t> joystickPlaceEdit;
  std::vector<std::vector<std::int16_t>> keyPlaceEdit;
  std::vector<std::int16_t> fieldedMembers;
  std::vector<std::int16_t> memberCandidates;
  unsigned char familyBattle = 0;
  int familyProgress = 0;
  unsigned char battleStarted = 0;
  std::vector<int> talkStates;
  std::vector<int> firstLinePos;
  std::vector<int> choiceLinePos;
  std::vector<int> secondLinePos;
  std::vector<int> yesLinePos;
  std::vector<int> noLinePos;
  std::vector<int> victoryLinePos;
  unsigned char choiceAnswer = 0;
  int choiceNo = 0;
  int eventTalkNo = 0;
  int eventProcess = 0;
  int processTimer = 0;
  std::vector<int> timedProcesses;
  std::vector<bool> membersPresent;
  unsigned char loseState = 0;
  int loseCountdown = 0;
  unsigned char loseTalkDone = 0;
  unsigned char enemyStatusOn = 0;
  std::vector<std::uint8_t> effects;
  int sequenceCount = 0;
  unsigned char stageStartStep = 0;
  unsigned char introLeaving = 0;
  unsigned char introLineShown = 0;
  int introExitCount = 0;
  int screenMode = ScreenModeTitle;
  int panelX = 0;
  int pauseColumn = 0;
  unsigned char pauseLine = 0;
  int blinkCount = 0;
  unsigned char exitCheckFlag = 0;
  int slideX = 0;
  int pageNo = 0;
  int pageCursor = 0;
  int subCursor = 0;
  int cursor = 0;
  int animCount = 0;
  unsigned char wizardSteps[4] = {};
  unsigned char keyConfigAssigning = 0;
  std::vector<int> wizardPicks;
  std::vector<int> exitRequesters;
  int animStep = 0;
  int animTimer = 0;
  std::vector<int> memberGestures;
  std::vector<int> memberGestureTimers;
  std::vector<std::uint8_t> figureTurned;
  int step = 0;
  unsigned char justOpened = 0;
  int operatingPlayer = 0;
  unsigned char talkShown = 0;
  Chara* currentChara = nullptr;
  unsigned char firstFrame = 0;
  std::vector<int> namingList;
  std::vector<int> slotFigureX;
  std::vector<int> slotChoices;
  std::vector<int> carryChoices;
  std::vector<int> entryCarryTypes;
  std::vector<int> selectRepeatCount;
  int newPlayerNum = 0;
  int newComNum = 0;
  unsigned char newVersusMode = 0;
  std::vector<int> columnCharas;
  std::vector<int> pickedColumns;
  std::int16_t saveSlot = 0;
  std::vector<bool> slotExists;
  std::vector<std::vector<std::string>> slotNames;
  std::vector<std::vector<int>> slotNumbers;
  std::vector<std::vector<int>> slotNumbers2;
  unsigned char warpLock = 0;
  unsigned char itemUseResult = 0;
  std::vector<std::vector<int>> loadCharaNumbers;
  std::vector<std::string> loadCharaNames;
  std::vector<std::string> loadCharaOnTexts;
  std::vector<std::vector<std::uint8_t>> loadCharaTechniquesOn;
  std::vector<std::string> loadCharaOffTexts;
  std::vector<std::vector<std::uint8_t>> loadCharaTechniquesOff;
  std::vector<std::vector<int>> loadOutNumbers;
  std::vector<std::string> loadOutNames;
  std::vector<std::string> loadOutOnTexts;
  std::vector<std::vector<std::uint8_t>> loadOutTechniquesOn;
  std::vector<std::string> loadOutOffTexts;
  std::vector<std::vector<std::uint8_t>> loadOutTechniquesOff;
  std::vector<std::vector<int>> loadPlayerNumbers;
  std::vector<std::string> loadPlayerItemTexts;
  std::vector<std::vector<int>> loadPlayerItems;
  std::vector<std::string> loadPlayerEquippedTexts;
  std::vector<std::vector<int>> loadPlayerEquipped;
  std::vector<std::string> loadPlayerStoredTexts;
  std::vector<std::vector<int>> loadPlayerStoredItems;
  std::string loadEffectsOnText;
  std::vector<int> loadEffectsOn;
  std::string loadEffectsOffText;
  std::vector<int> loadEffectsOff;
  std::vector<int> loadSettings;
  std::vector<int> loadArea;
  std::vector<std::string> loadEventTexts;
  std::vector<int> loadEventFlags;
  std::vector<int> loadProcessDone;
  std::vector<int> loadFamilyProcesses;
  std::vector<int> loadTimedProcesses;
  std::vector<int> loadEventValues;
  std::vector<int> loadExtraMapX;
  std::vector<int> loadExtraMapY;
  std::vector<int> loadExtraMapState;
  std::vector<int> loadMainCharas;
  std::vector<std::int16_t> loadExpandEvent;
  unsigned char gameLoaded = 0;
  std::string checkLine;
  std::string computedCheckLine;
  std::vector<int> mapPointX;
  std::vector<int> mapLabelX;
  std::vector<int> mapPointY;
  double mapCursorTargetX = 0.0;
  double mapCursorTargetY = 0.0;
  double mapCursorX = 0.0;
  double mapCursorY = 0.0;
  std::vector<double> familyMapX;
  std::vector<double> familyMapY;
  std::vector<double> familyMapX2;
  std::vector<double> familyMapY2;
  std::vector<double> familyMapMove;
  int mapCursorStage = 0;
  int namePos = 0;
  int nameChara = 0;
  int nameNextChara = 0;
  int nameFigureX = 0;
  unsigned char nameFigurePose = 0;
  int nameFigureCount = 0;
  std::vector<bool> eventFlags;
  std::vector<bool> processDone;
  std::vector<bool> familyMapFacesRight;
  unsigned char choiceActive = 0;
  std::vector<int> totalSwitches;
  int hostChara = 0;
  std::vector<std::uint8_t> hostClothesColor;
  std::vector<std::uint8_t> hostSkinColor;
  std::vector<std::uint8_t> hostLineColor;
  std::vector<std::uint8_t> hostEyeColor;
  unsigned char gamblingSwitch = 0;
  std::vector<std::uint8_t> amountDigits;
  unsigned char amountDigitCursor = 0;
  int gambleWait = 0;
  unsigned char dice[2] = {};
  std::vector<bool> gamblers;
  std::vector<bool> betPlaced;
  std::vector<int> betChips;
  std::vector<bool> guessOdd;
  std::vector<int> cardPack;
  std::vector<std::uint8_t> cardDeck;
  std::vector<std::uint8_t> dealerCards;
  std::vector<std::vector<std::uint8_t>> tableCards;
  unsigned char firstBettor = 0;
  std::vector<std::uint8_t> betSpot;
  std::vector<int> extraMapX;
  std::vector<int> extraMapY;
  std::vector<std::uint8_t> extraMapState;
  unsigned char homeSwitch = 0;
  unsigned char storyCleared = 0;
  unsigned char endingDelay = 0;
  int endingCount = 0;
  unsigned char endingHard = 0;
  unsigned char endingPrevBest = 0;
  std::vector<std::vector<int>> statusDownPoints;
  int repeatX = 0;
  int repeatY = 0;
  std::vector<int> reviveList;
  unsigned char endingChallengeTip = 0;
  std::vector<int> duelMainCharas;
  std::vector<bool> duelMainCharaOn;
  std::vector<int> duelFamilies;
  std::vector<bool> duelFamilyOn;
  std::vector<std::vector<bool>> importCharaOn;
  std::vector<std::vector<std::vector<int>>> importCharaNumbers;
  std::vector<std::vector<std::string>> importCharaNames;
  std::vector<std::vector<std::vector<std::uint8_t>>> importCharaTechniques;
  std::vector<std::vector<std::vector<int>>> importPlayerNumbers;
  std::vector<std::vector<std::vector<int>>> importPlayerItems;
  std::vector<std::vector<std::vector<int>>> importPlayerEquipped;
  int duelFighterNum = 0;
  std::vector<int> duelTeamSizes;
  int duelSpeakSpeed = 0;
  int duelAccelType = 0;
  int duelInfluence = 0;
  unsigned char duelSameChara = 0;
  unsigned char duelCharaRoulette = 0;
  unsigned char duelUnderlingNum = 0;
  std::vector<int> duelCharaChoice;
  Status* importGearStatus = nullptr;  // owned
  int duelStageCursor = 0;
  std::vector<std::string> countryNames;
  std::vector<std::string> introductions;
  unsigned char duelNextPlace = 0;
  std::vector<int> duelWeaponChoice;
  int duelCountdown = 0;
  unsigned char duelStageIsDuel = 0;
  std::vector<bool> handicapSkills;
  std::int16_t duelMatchNum = 0;
  std::int16_t duelRoundFamily = 0;
  std::vector<std::int16_t> duelScores;
  std::int16_t duelRoundNo = 0;
  unsigned char matchClockFrames = 0;
  unsigned char matchClockSeconds = 0;
  std::int16_t matchClockMinutes = 0;
  unsigned char totalClockFrames = 0;
  unsigned char totalClockSeconds = 0;
  std::int16_t totalClockMinutes = 0;
  std::vector<std::int16_t> duelFighterPlayers;
  std::vector<int> stageWeaponList;
  std::vector<std::uint8_t> importEffects;
  std::vector<int> duelGearItems;
  std::vector<int> drawListF;
  std::vector<int> mapOccupiedStages;
  std::vector<int> roamCandidatesA;
  std::vector<int> roamCandidatesB;
  std::vector<int> roamCandidatesAB;
  std::vector<std::uint8_t> playFlagBytes;
  std::vector<int> playListA;
  std::vector<int> playListB;
  std::vector<int> playListC;
  std::vector<int> playListD;
  std::set<std::int16_t> scoreRanks;
  std::vector<std::uint8_t> targetChoices;
  std::vector<std::uint8_t> styleChoices;
  std::vector<std::uint8_t> speedChoices;
  std::vector<std::uint8_t> weaponChoices;
  // Play working state beyond the tables above.
  unsigned char membersRevived = 0;  // the family's members of role 2 rose again
  int passerByChara = 0;             // the story character whose clothes colour the passers-by wear
  unsigned char hudPage = 0;
  int hudPageX = 0;
  // Values of one play tick, shared between its steps.
  int enemyCount = 0;
  bool enemyPresence = false;
  bool fightOver = false;

  // Members and helpers of the parts of play, one block each.
  // ---- the tick, removal, play timers, passers-by ----
  // A watcher of the tick's passes (tests and tools time and steer them); null: none.
  enum PlayTickMark : int {
    TickCollisionBegin,
    TickCollisionEnd,
    TickActionsBegin,
    TickActionsEnd,
    TickThinkBegin,
    TickThinkEnd,
  };
  void (*playTickWatch)(void* data, int mark) = nullptr;
  void* playTickWatchData = nullptr;
  void PlayTickMarkAt(int mark) {
    if (playTickWatch) playTickWatch(playTickWatchData, mark);
  }
  void RemovalUnlink(Status* r, char variant);  // cuts every link to r: variant 'A', 'B' or 'C'
  void RemovalErase(std::size_t i);             // frees charas[i] (unless a party list holds it)
  bool PasserRowQualifies(int row) const;       // a row walkable from end to end
  void PasserPlace(Status& s, int row);         // at a screen edge on `row`, or in an area on the first tick
  // ---- match flow ----
  std::vector<int> standingSides;        // sides of the standing fighters, this tick
  std::vector<int> followerAreaChoices;  // scratch: FOLLOWERAREA rows a new or re-entering fighter may take
  // The screen x `s` snapped to the pixel grid that the scroll `camera` lays down.
  static double SnapToPixel(double s, double camera);
  bool MatchMusicPlaying() const;  // false without music
  // ---- scenario processes ----
  // ---- stage start ----
  // ---- families: lines, creation, roaming, end of battle, party joins ----
  // One talk-table line of `speaker` into the message box, with its voice and display time.
  void ShowFamilyLine(const std::string& speaker, int line);
  // The F1 reset frees the talk voices (line 36 and above) that play loaded.
  void FreeFamilyVoices();
  std::vector<int> familyVoiceLines;  // the lines whose voices play loaded into g_talkVoices
  // ---- families: encounters and talk ----
  std::vector<unsigned char> emptyTechniqueList;  // never filled: henchmen start with no technique
  std::vector<int> talkPicks;                     // scratch: the entries of one talk list said by one slot
  std::vector<int> leaderPicks;                   // scratch: the leaders' entries of the first lines
  Family* EncounterFamily();                      // the family in the area being played, or null
  void EncounterHenchmen(Family& family);
  void EncounterBattleStart(Family& family);
  bool EncounterBattleCanStart() const;
  void EncounterTalkTrigger();
  // ---- rounds and requests ----
  // ---- the picture of play, the return to the title ----
  void DrawFlashBackground();  // the white-out, the flicker band or the stage background
  void BuildDrawOrder();       // drawOrder: the characters of this frame, back to front
  void DrawPanelPage();        // the Select key turns the players' panels over
  void DrawPlayerPanels();
  void DrawOverlayMessages();  // the match clock, message line, message windows and talk lines
  void DrawPausePanel();
  void DrawSpheresAndNumbers();  // the debug boxes by their latches, the damage numbers always
  int StageViewWidth() const;    // the doubled background width the camera scrolls over, at least 640
  void FreePlayObjects();        // the characters, controllers, families and parties of a game
  void ResetStoryState();        // the values of a game back to their starting values
  void ReleaseLoadedMedia();     // voices, speech, body sheets and pictures loaded while playing

  // Members and helpers of the overlay and the pause menus, one block each.
  // ---- overlay: draw order, panels, messages ----
  void DrawChoiceCursor();  // "＞" before the answer of a fully shown event question
  // ---- end overlay ----

  // ---- menu frame, pause menu, settings, tactics ----
  // ---- end pause ----

  // ---- items ----
  void ApplyItemUse();         // uses the entry under the cursor and shows its first result line
  void SettleItemUse();        // the used entry: used up, kept, or marked worn
  void ArmWithWantedObject();  // the object a weapon item asked for, into the user's hands
  void TransferItem();         // the entry to the member chosen in the give
  void UnwearItem();           // takes the worn entry off; the doubler and a twin keep the bonuses right
  // ---- end menu screens ----

  // ---- status, allot ----
  // ---- end status ----

  // ---- techniques, effects ----
  // ---- end techniques ----

  // ---- revive ----
  // ---- end revive ----

  // Members and helpers of the story set-up, the name entry and the saved games, one block each.
  // ---- shared by the title, the set-up, the load screen and the F1 reset ----
  void TakePartyApart();     // deletes the party's controllers, characters and possession records
  void ClearLoadBuffers();   // empties the slot summaries and every load buffer
  void ClearLoadedValues();  // empties every load buffer; the slot summaries stay
  // The story settings of a new game: current, difficulty, place, message speed, enemies.
  void SetDefaultStorySettings();
  // ---- game-mode set-up, the new story's party ----
  // A new story game's settings, party columns 0-3, four possession records at 200 money, the
  // four party characters of the main characters with their controllers, and no effects.
  void SetUpNewStoryParty();
  // ---- end game-mode set-up ----

  // ---- the start of a story game, the stage objects ----
  void StartStoryGame();
  void RunStartProcesses();
  void PlaceFamilies();
  void BuildStageObjects();
  // ---- end story start ----

  // ---- game-mode change ----
  void ApplyGameModeChange();
  // ---- end game-mode change ----

  // ---- name entry ----
  // ---- end name entry ----

  // ---- the save file: text, reading, check, totals ----
  // Builds the save text of the running game into `fileText`, heads it with its check line and
  // replaces "Datas/Save<slot>.txt" at once; false, with the old file kept, when it cannot.
  bool WriteSaveSlot(int slot);
  // Reads "Datas/Save<slot>.txt" into `checkLine` and the load buffers (emptied first); false,
  // with the buffers empty, when the file cannot be opened.
  bool ReadSaveSlot(int slot);
  // Computes `computedCheckLine` from the load buffers; true when it equals `checkLine`.
  bool LoadedCheckMatches();
  // Writes "Datas/TotalSave.txt" with the set event flags joined; false when it could not be.
  bool WriteTotalSave();
  // ---- end save file ----

  // ---- save and load screens, slot summaries ----
  // ---- end save screens ----

  // ---- restoring a loaded game ----
  void RefuseLoad();
  void RestoreLoadedGame();
  // ---- end restore ----

  // ---- map screen, travel, roaming, camera ----
  // ---- end map ----

  // ---- travel from the map ----
  // Replaces the area by area 0 of the stage under the map cursor and runs one play tick.
  void TravelFromMap();
  // ---- end travel ----

  // ---- families roaming on the map ----
  // One frame of the families' moves between stages while the map is open.
  void RoamMapFamilies();
  // ---- end map roaming ----

  // ---- event talk, choice and scene ----
  void BringSceneVisitor();       // the first frame of a scene: the visitor comes into view
  void SaySceneLine(int code);    // one talk code of the scene into the message box
  void EndEventScene();           // flags, the visitor gone, the stage music back, play again
  Chara* sceneVisitor = nullptr;  // not owned: `charas` holds it while the scene runs
  // ---- end events ----

  // ---- companion and carried-object selection ----
  // ---- end party selection ----

  // ---- versus set-up: frame, kind, sources, hub ----
  // Replaces the help bubble and gives it the display time.
  void ShowDuelHelp(const char* line1, const char* line2);
  void ClearMessageWindows();
  void ClearTalkLines();
  void UpdateDuelKind(const MenuInput& in);
  void DrawDuelKind();
  void UpdateDuelSource(const MenuInput& in);
  void DrawDuelSource();
  void UpdateDuelHub(const MenuInput& in);
  void DrawDuelHub();
  // ---- end versus frame ----

  // ---- versus set-up: entrant lists, import ----
  void BuildDuelEntrantLists();
  void UpdateDuelMainCharas(const MenuInput& in);
  void DrawDuelMainCharas();
  void UpdateDuelFamilies(const MenuInput& in);
  void DrawDuelFamilies();
  void ProbeSaveSlots();
  void OpenImportSlot(int slot);
  void ImportSlotCharacters(int slot);
  void UpdateDuelImportSlot(const MenuInput& in);
  void DrawDuelImportSlot();
  void UpdateDuelImportCharas(const MenuInput& in);
  void DrawDuelImportCharas();
  // ---- end versus entrants ----

  // ---- versus set-up: counts, teams, settings, handicaps ----
  void UpdateDuelFighterNum(const MenuInput& in);
  void UpdateDuelPlayerNum(const MenuInput& in);
  void UpdateDuelTeamNum(const MenuInput& in);
  void UpdateDuelTeamAssign(const MenuInput& in);
  void UpdateDuelPlayerAssign(const MenuInput& in);
  void UpdateDuelMatchNum(const MenuInput& in);
  // The count and assignment panel of the six count pages.
  void DrawDuelCounts();
  void UpdateDuelHandicap(const MenuInput& in);
  void DrawDuelHandicap();
  void WriteDuelHandicap();
  void UpdateDuelSettings(const MenuInput& in);
  void DrawDuelSettings();
  void WriteDuelSettings();
  // ---- end versus counts ----

  // ---- versus set-up: character select ----
  void UpdateDuelCharaSelect(const MenuInput& in);
  void DrawDuelCharaSelect();
  // ---- end versus character select ----

  // ---- versus set-up: stage select, the match ----
  // The boss music of a fighter drawn at random, for a stage whose music cannot be read;
  // an underling drawn leaves the match silent.
  void PickFallbackMusic();
  void UpdateDuelStageSelect(const MenuInput& in);
  void DrawDuelStageSelect();
  // Builds the match on the stage of `duelStageCursor`; false when its stage cannot be
  // loaded (nothing built, the page stays).
  bool BuildDuelMatch();
  void PickDuelRoundFamily();
  void StartDuelMusic();
  void BuildDuelFighters();
  // ---- end versus match ----

  // ---- versus set-up: shared (lead) ----
  // Decodes an entrant number of the combined list against the current lists.
  DuelEntrant ResolveDuelEntrant(int e);
  // A number right-aligned in `cells` digit cells of the bitmap font.
  static std::string FormatDigitCells(int value, int cells);
  // ---- end versus shared ----

  // ---- facility screen: frame, home base, storage, scenario pass ----
  // Select in the pad values the building last read this frame (it turns the panel page), and
  // the frame-local flag that closes a home talk once the frame is drawn.
  short facilitySelect = 0;
  bool homeTalkEnds = false;
  void MakeFacilityLine();
  void UpdateFacilityBuilding();
  void DrawFacilityMenus();
  // Line `line` of the shop lines; empty beyond the table.
  std::string ShopLineText(int line) const;
  // A home talk is due while its process is an undone, runnable home talk.
  bool HomeTalkPending() const;
  int HomeTalkLineCount() const;
  std::string HomeTalkSpeakerName() const;
  void MakeHomeTalkLine();
  void UpdateHomeMenu(const FacilityPad& pad);
  void LeaveHome();
  void OpenHomeStep(int newStep);
  void MakeStorageLine();
  void UpdateStorageMenu(const FacilityPad& pad);
  void UpdateStorageAmount(const FacilityPad& pad);
  void UpdateItemDeposit(const FacilityPad& pad);
  void UpdateItemWithdraw(const FacilityPad& pad);
  // The amount of the seven digits, the served member's record and its label ("1P".."4P", "Co").
  std::int64_t StorageAmount() const;
  Party* StorageParty() const;
  std::string StorageLabel() const;
  // The item's effect text (with a book's input command) in a bubble for the message time.
  void DescribeItem(int id);
  // Kind 15: the row's map point is revealed while the players stand in its facility.
  bool ApplyShopEvent(int process);
  // The pad values of the frame: the served member's own pad, or the first human pad with any
  // input reduced to signs.
  FacilityPad ReadFacilityPad(bool ownPad);
  // Appends the host's line `line` of the shop lines to the bubbles.
  void MakeHostLine(const std::string& host, int line);
  bool TalkStepDone(const FacilityPad& pad);
  void LeaveFacility();
  void MakeHomeLine();
  void UpdateHome();
  void UpdateStorage();
  void DrawHome();
  void DrawStorage();
  void CloseHomeTalk();
  // The facility screen's pass over the scenario processes, once a frame.
  void RunFacilityProcesses();
  // ---- end facility frame ----

  // ---- facility screen: shops, arena, panel, pictures ----
  // The price of goods line `goodsLine` for the member served (the inn's from its stats).
  int ShopPrice(int goodsLine);
  // The list cursor over entries 0..n (n = the leave entry) with key repeat; a press or a
  // repeat step renews the description (ShowGoodsDescription), so callers need not.
  void MoveGoodsCursor(const FacilityPad& pad, int n);
  // The bubbles give way to the effect text of the goods under the cursor (none on entry n).
  void ShowGoodsDescription(int n);
  // The shops' and the arena's steps on this frame's pad values.
  void StepShop(const FacilityPad& pad);
  void StepArena(const FacilityPad& pad);
  // A host line made a yes/no question in the bottom box (talkLines).
  void MakeHostQuestion(const std::string& host, int line);
  void MakeShopLine();
  void UpdateShop();
  void DrawShopList();
  void MakeArenaLine();
  void UpdateArena();
  void DrawArena();
  void DrawStatusPanel();
  void DrawFacilityTitle();
  void DrawFacilityPicture();
  // ---- end facility shops ----

  // ---- facility screen: gambling house, its games and prizes ----
  void MakeGamblingLine();
  void UpdateGamblingHouse();
  void DrawGamblingHouse();
  void DrawChipPanel();
  // ---- end gambling house ----

  // ---- betting house: frame, settlement, talk ----
  std::vector<int> listedFamilyTypes;  // the family types whose members may fight in the arena this visit
  unsigned char settleFromFirst = 0;   // the next settlement starts from the first member with a stake
  Chara* bookmakerFigure = nullptr;    // not owned: the fifth tipster, in sceneCharas while the house is open
  void DrawTipsterPicture(HDC dc);
  // The pieces of one betting-house frame, in their order, and the steps they run.
  void FindCurrentMember();
  void EnterBettingStep();
  FacilityPad GatherBettingButtons();
  void RunBettingStep(const FacilityPad& pad);
  void RunBettingMenu(const FacilityPad& pad);
  void DrawBettingBackground();
  void DrawBettingMenu();
  void DrawBettingScene();
  void FinishBettingFrame();
  // Steps 14 and 16: the tipsters one after the other, the watch question.
  void UpdateTipsters(const FacilityPad& pad);
  void UpdateWatchQuestion(const FacilityPad& pad);
  // Steps 19-22: the settlement, the match cleared away, the quit question, the farewell.
  void UpdateSettlement(const FacilityPad& pad);
  void AskBettingQuit();
  void GiveBackHeldStakes();
  void OpenBettingHouse();
  // The hostess's line of the step just entered.
  void SetUpBettingTalk();
  // The tipsters' forecasts for a new card, from the entrants' weights and their sum.
  void MakeTipsterPredictions(const std::vector<double>& weights, double weightSum);
  void DrawTipsterPanel(HDC dc);
  void SettleTickets();
  void DrawSettlement();
  void CloseArenaMatch();
  void LeaveBettingHouse();
  // ---- end betting house ----

  // ---- betting house: match card, tickets, arena match ----
  void MakeMatchCard();
  int EntrantStatSum(int e);
  void DrawMatchCard();
  // Steps 0 and 17: the card's greeting and the turn passing on.
  void UpdateBettingCard(const FacilityPad& pad);
  // Steps 2-13 and 15: buying win and quinella tickets, the ticket list.
  void UpdateTickets(const FacilityPad& pad);
  // The first drawing layer of the ticket steps (amounts, quinella table, ticket list).
  void DrawTickets();
  void BuildArenaMatch();
  // ---- end betting card ----

  // ---- match results: the result screen, battle menu, rematch ----
  // Clears the versus set-up for a new one; the series counters too when asked.
  void ResetVersus(bool clearCounters);
  void UpdateBattleResult();
  void DrawBattleResult();
  void StartRematch();
  void LeaveBattleResult(int entry);
  // ---- end match results ----

  // ---- cut-scenes: stage and actors, the opening ----
  // One frame of the narrator card from line `firstLine`; `lastCount` is the line counter's
  // last value; with `keysEnd` a key held ends the card.
  void ShowNarratorCard(int firstLine, int lastCount, bool keysEnd);
  // Posts event line `line` said by `speaker` with the names of its two tokens.
  void PostSceneLine(Chara* speaker, int line, const std::string& nameA, const std::string& nameB);
  void LoadSceneArea(int stageNo, int areaNo, bool firstUse);
  void DrawSceneArea(HDC target, int offsetX);
  void DrawPartyFigure(HDC target, Chara* c, int x, int headY, int cellX, bool mirrored);
  // ---- end opening ----

  // ---- cut-scenes: the ending, staff roll, closing messages ----
  // The F1 reset's story part run by the ending (scenery, clear record, main characters,
  // versus, betting and load state kept), and the pieces it shares with the F1 reset.
  void ResetStoryForEnding();
  void FreeGameObjects(bool forEnding);
  void ResetStoryValues(bool forEnding);
  void ReleaseSpeechAndSheets();
  void PointCursorAtSaves();  // cursor 1 when any save slot file opens
  // The ending's frame pieces: the step work, the scene of the narrator card's end, the
  // frame's close and the scene put onto the back buffer (faded in the roll steps).
  void RunEndingStep(bool punch, bool kick, int x);
  void RunEndingLaterStep(bool punch, bool kick);  // steps 4 and 6 to 12
  void BuildEndingScene();
  void FinishEndingFrame();
  void PutEndingScene();
  void DrawEndingFigure(std::size_t i, int x, int y);
  void StartEnding();
  std::vector<int> ChooseEndingCast(const std::vector<int>& candidates);
  void DrawEndingScene();
  void DrawStaffRoll();
  void PickEndingTip();
  void DrawClosingMessages();
  // ---- end ending ----
};
