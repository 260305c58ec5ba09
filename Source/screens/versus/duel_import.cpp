// Characters imported from the story's saved games: the slot summaries, the rows of an opened
// save and the copy of the chosen characters and their parties' items. Save files are read,
// never written, and their check numbers are not tested.
#include <cstddef>
#include <cstdint>
#include <limits>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "platform/files.h"
#include "platform/numbers.h"
#include "screen/screen_stage.h"
#include "screens/save/save_file.h"
#include "screens/save/slot_list.h"
#include "screens/total_save.h"

namespace {

// Pieces of a party row after its name: 1-26 numbers, 27 and 28 the technique lists, 29-32 tactics.
constexpr std::size_t kOnPiece = 27;
constexpr std::size_t kOffPiece = 28;
constexpr std::size_t kLastCharaPiece = 32;
// Pieces of a PLAYERDATA row: money, chips, the item list, the worn list, the deposit.
constexpr std::size_t kItemsPiece = 2;
constexpr std::size_t kEquippedPiece = 3;
constexpr std::size_t kDepositPiece = 4;

struct CharaRow {
  std::string name;
  std::vector<int> numbers;
  std::string onText, offText;
};

struct PartyRow {
  std::vector<int> numbers;
  std::string itemsText, equippedText;
};

struct SaveRows {
  std::vector<CharaRow> charas;
  std::vector<PartyRow> parties;
};

// The pieces after the label; the one after the closing comma is not a value.
std::vector<std::string_view> valuePieces(std::string_view row) {
  std::vector<std::string_view> pieces = CutRow(row);
  if (!pieces.empty()) pieces.pop_back();
  return pieces;
}

CharaRow readChara(std::string_view row) {
  CharaRow c;
  const std::vector<std::string_view> cut = CutRow(row);
  if (!cut.empty()) c.name = cut[0];
  const std::vector<std::string_view> pieces = valuePieces(row);
  for (std::size_t i = 1; i < pieces.size() && i <= kLastCharaPiece; ++i) {
    if (i == kOnPiece)
      c.onText = pieces[i];
    else if (i == kOffPiece)
      c.offText = pieces[i];
    else
      c.numbers.push_back(plat::ParseDecimal(pieces[i]));
  }
  return c;
}

PartyRow readParty(std::string_view row) {
  PartyRow p;
  const std::vector<std::string_view> pieces = valuePieces(row);
  for (std::size_t i = 0; i < pieces.size() && i <= kDepositPiece; ++i) {
    if (i == kItemsPiece)
      p.itemsText = pieces[i];
    else if (i == kEquippedPiece)
      p.equippedText = pieces[i];
    else
      p.numbers.push_back(plat::ParseDecimal(pieces[i]));
  }
  return p;
}

// Reads slot `slot`'s CHARADATA and PLAYERDATA rows and its check line; nothing when the
// file cannot be opened.
std::optional<SaveRows> readSave(CScreenStage& s, int slot) {
  if (slot < 0 || slot >= SaveSlotCount) return std::nullopt;
  s.pathBuffer = SaveSlotPath(slot);
  std::optional<std::string> bytes = ReadSaveFileBytes(s.pathBuffer);
  if (!bytes) return std::nullopt;
  s.lines = SplitCrLfLines(*bytes);
  s.checkLine = s.lines.empty() ? std::string() : s.lines.front();
  SaveRows save;
  s.FindSection("CHARADATA");
  for (int r = 0; r < s.SectionRowCount(); ++r)
    if (const std::string* row = s.SectionRow(r)) save.charas.push_back(readChara(*row));
  s.FindSection("PLAYERDATA");
  for (int r = 0; r < s.SectionRowCount(); ++r)
    if (const std::string* row = s.SectionRow(r)) save.parties.push_back(readParty(*row));
  s.ReleaseLines();
  return save;
}

std::vector<std::uint8_t> techniques(const std::string& text) {
  std::vector<std::uint8_t> list;
  for (std::int32_t v : ParseDashList(text)) list.push_back(plat::Narrow8(v));
  return list;
}

bool fits16(int v) {
  return v >= std::numeric_limits<std::int16_t>::min() && v <= std::numeric_limits<std::int16_t>::max();
}

// A character enters only with all its numbers, a story character that exists and every
// 16-bit value (side, stat levels, spirit, life, carried object) in its range.
bool importable(const CScreenStage& s, const CharaRow& c) {
  if (c.numbers.size() < SaveCharaNumberCount) return false;
  const int id = c.numbers[0];
  if (id < 0 || static_cast<std::size_t>(id) >= s.charaData.size()) return false;
  for (int k : {1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 12, 13, 25})
    if (!fits16(c.numbers[static_cast<std::size_t>(k)])) return false;
  return true;
}

template <typename T>
void sizeToSlots(std::vector<T>& list) {
  if (list.size() < SaveSlotCount) list.resize(SaveSlotCount);
}

}  // namespace

// Each slot's summary is read anew, so a second probe never doubles the lists.
void CScreenStage::ProbeSaveSlots() {
  ClearSlotSummaries(*this);
  ReadSlotSummaries(*this);
}

void CScreenStage::OpenImportSlot(int slot) {
  // 1. A save that no longer opens reads nothing and keeps its flags.
  std::optional<SaveRows> save = readSave(*this, slot);
  if (!save) return;
  // 2. Every party character with its numbers and technique lists.
  loadCharaNames.clear(), loadCharaNumbers.clear(), loadCharaOnTexts.clear(), loadCharaOffTexts.clear();
  loadCharaTechniquesOn.clear(), loadCharaTechniquesOff.clear();
  for (const CharaRow& c : save->charas) {
    loadCharaNames.push_back(c.name);
    loadCharaNumbers.push_back(c.numbers);
    loadCharaOnTexts.push_back(c.onText);
    loadCharaOffTexts.push_back(c.offText);
    loadCharaTechniquesOn.push_back(techniques(c.onText));
    loadCharaTechniquesOff.push_back(techniques(c.offText));
  }
  // 3. Every party's money, chips, deposit, items and worn items.
  loadPlayerNumbers.clear(), loadPlayerItemTexts.clear(), loadPlayerEquippedTexts.clear();
  loadPlayerItems.clear(), loadPlayerEquipped.clear();
  for (const PartyRow& p : save->parties) {
    loadPlayerNumbers.push_back(p.numbers);
    loadPlayerItemTexts.push_back(p.itemsText);
    loadPlayerEquippedTexts.push_back(p.equippedText);
    loadPlayerItems.push_back(ParseDashList(p.itemsText));
    loadPlayerEquipped.push_back(ParseDashList(p.equippedText));
  }
  // 4. One flag per row: a first visit starts them clear, a later one keeps them.
  sizeToSlots(importCharaOn);
  importCharaOn[static_cast<std::size_t>(slot)].resize(save->charas.size(), false);
}

void CScreenStage::ImportSlotCharacters(int slot) {
  if (slot < 0 || slot >= SaveSlotCount) return;
  const auto i = static_cast<std::size_t>(slot);
  sizeToSlots(importCharaNumbers), sizeToSlots(importCharaNames), sizeToSlots(importCharaTechniques);
  sizeToSlots(importPlayerNumbers), sizeToSlots(importPlayerItems), sizeToSlots(importPlayerEquipped);
  sizeToSlots(importCharaOn);
  // 1. The slot's lists are replaced, never added to.
  importCharaNumbers[i].clear(), importCharaNames[i].clear(), importCharaTechniques[i].clear();
  importPlayerNumbers[i].clear(), importPlayerItems[i].clear(), importPlayerEquipped[i].clear();
  std::optional<SaveRows> save = readSave(*this, slot);
  if (!save) return;
  // 2. The flagged characters, in row order; a slot never opened has no flags.
  std::vector<bool>& flags = importCharaOn[i];
  if (!flags.empty()) flags.resize(save->charas.size(), false);
  for (std::size_t r = 0; r < flags.size(); ++r) {
    const CharaRow& c = save->charas[r];
    if (!flags[r]) continue;
    if (!importable(*this, c)) {
      plat::LogOnce("a damaged character row of " + pathBuffer + " is not imported");
      continue;
    }
    importCharaNumbers[i].push_back(c.numbers);
    importCharaNames[i].push_back(c.name);
    importCharaTechniques[i].push_back(techniques(c.onText));
  }
  // 3. Every party of the save, whatever the flags.
  for (const PartyRow& p : save->parties) {
    importPlayerNumbers[i].push_back(p.numbers);
    importPlayerItems[i].push_back(ParseDashList(p.itemsText));
    importPlayerEquipped[i].push_back(ParseDashList(p.equippedText));
  }
}
