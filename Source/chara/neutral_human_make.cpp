// Making bystanders on the screen's sheets, from colour rows or a NEUTRALCHARADATA row.
// A row that is missing or too short makes no bystander.
#include <cstddef>

#include "chara/neutral_human.h"
#include "screen/screen_stage.h"
#include "text/chara_graphic.h"

namespace {

// Turns table rows into a finished NeutralHuman. MakeNeutralChara reads layout, head and colour
// row numbers from one data row and passes them to MakeBystander, which looks up the colours and
// sheets and calls the constructor. A bad data row or colour row ends in null, while a missing
// face sheet or name only leaves that piece empty.
constexpr int kNeutralRowLength = 6;  // layout, head, clothes, skin, outline, eyes
// Sheet numbers in faceGraphics; the three turned faces follow directly after kFace.
constexpr std::size_t kFace = 0, kGirlFace = 8, kGeneralGirlFace = 9;

// The pointer leads into the screen's own table, so use it before that table changes. Row -1, a
// row past the end and a row with fewer than three bytes all give null.
const std::vector<unsigned char>* colorRow(const std::vector<std::vector<std::uint8_t>>& table, int row) {
  if (row < 0 || static_cast<std::size_t>(row) >= table.size()) return nullptr;
  const std::vector<std::uint8_t>& r = table[static_cast<std::size_t>(row)];
  return r.size() >= 3 ? &r : nullptr;
}

// The prepared face sheet i, or an empty one while the sheets are not loaded.
struct Face {
  HDC dc = nullptr;
  BITMAP info = {};
};
// An empty sheet has height 0, so Draw finds any head with a height beyond it and skips that head.
Face faceAt(const CScreenStage& screen, std::size_t i) {
  if (i >= screen.faceGraphics.size() || !screen.faceGraphics[i]) return {};
  return {screen.faceGraphics[i]->sheetDC, screen.faceGraphics[i]->sheetInfo};
}

}  // namespace

NeutralHuman* MakeBystander(CScreenStage& screen, bool generalGirlFace, const std::string& name, int headRow,
                            int layout, int storyCharaId, double x, double y, double z, double topographyZ,
                            int clothesRow, int skinRow, int lineRow, int eyeRow, int facing) {
  const std::vector<unsigned char>* clothes = colorRow(screen.clothesColors, clothesRow);
  const std::vector<unsigned char>* skin = colorRow(screen.skinColors, skinRow);
  const std::vector<unsigned char>* line = colorRow(screen.lineColors, lineRow);
  const std::vector<unsigned char>* eye = colorRow(screen.eyeColors, eyeRow);
  // Checked before anything is allocated, so a failure leaves nothing to free.
  if (!clothes || !skin || !line || !eye) return nullptr;

  Face face = faceAt(screen, kFace), t1 = faceAt(screen, kFace + 1), t2 = faceAt(screen, kFace + 2),
       t3 = faceAt(screen, kFace + 3), girl = faceAt(screen, generalGirlFace ? kGeneralGirlFace : kGirlFace);
  // Must follow the same flag as the girl sheet above, or head and mask would not match.
  HDC girlMask = generalGirlFace ? screen.generalGirlFaceMaskDC : screen.girlFaceMaskDC;
  // The caller receives a newly allocated object and has to see to its release.
  return new NeutralHuman(&screen.backBufferDC, &face.dc, &screen.faceMaskDC, &girl.dc, &girlMask,
                          &screen.charaActionDC, &screen.charaActionMaskDC, &face.info, &girl.info,
                          &screen.charaActionInfo, &t1.dc, &screen.faceTurn90MaskDC, &t1.info, &t2.dc,
                          &screen.faceTurn180MaskDC, &t2.info, &t3.dc, &screen.faceTurn270MaskDC, &t3.info, name,
                          headRow, layout, storyCharaId, x, y, z, topographyZ, clothes, skin, line, eye, facing);
}

NeutralHuman* MakeNeutralChara(CScreenStage& screen, int row, int storyCharaId, double x, double y, double z,
                               double topographyZ, int facing) {
  if (row < 0 || static_cast<std::size_t>(row) >= screen.neutralCharaData.size()) return nullptr;
  const std::vector<std::int16_t>& r = screen.neutralCharaData[static_cast<std::size_t>(row)];
  if (r.size() < kNeutralRowLength) return nullptr;
  const std::size_t i = static_cast<std::size_t>(row);
  // A missing name gives an empty one and does not stop the making.
  const std::string name = i < screen.neutralCharaNames.size() ? screen.neutralCharaNames[i] : std::string();
  // Head and layout swap places: the row {1, 2, 5, 0, 3, 4} means layout 1, head row 2, clothes 5,
  // skin 0, outline 3 and eyes 4.
  return MakeBystander(screen, false, name, r[1], r[0], storyCharaId, x, y, z, topographyZ, r[2], r[3], r[4], r[5],
                       facing);
}
