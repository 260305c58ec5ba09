// The pieces of a talk line said in play: the markers of the text filled, the text split
// into the two lines of the message box, and the field font of the stage being played.
#pragma once

#include <cstddef>
#include <string>

class CScreenStage;
class StringChara;

// The speaker marker and the marker of player 1's character, ten bytes each.
inline const std::string FamilySpeakerMarker = "○○○○○";
inline const std::string FamilyPlayerMarker = "△△△△△";

// Replaces the first speaker marker of `text` by `speaker` and the first player marker by
// `player`; a marker that is not there changes nothing.
std::string FamilyFillMarkers(std::string text, const std::string& speaker, const std::string& player);

// Splits at the first "-": the second line starts with one full-width space plus one for
// every started pair of bytes of a name of `nameBytes`, so it stands under the text after
// the name's opening bracket. Without "-" the second line is empty.
void FamilySplitLine(const std::string& text, std::size_t nameBytes, std::string& line1, std::string& line2);

// The name of the character player 1 controls (the last one in the list), empty without one.
std::string FamilyPlayerOneName(const CScreenStage& s);

// The font of the current stage's field type; the first field font when the stage or its
// entry is missing, null when there is none at all.
StringChara* StageFieldFont(const CScreenStage& s);
