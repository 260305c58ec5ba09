// The pieces of a talk line said in play: the markers of the text filled, the text split
// into the two lines of the message box, and the field font of the stage being played.
#pragma once

#include <cstddef>
#include <string>

class CScreenStage;
class Family;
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

// The name member `slot` of `family` speaks under (a player's default hero stands in for
// the character that player plays); empty for a slot or character the tables lack.
std::string FamilyMemberName(const CScreenStage& s, const Family& family, int slot);

// The text of talk line `line` (the table Speech/serifu.txt); null for a line it lacks.
const std::string* TalkLineText(const CScreenStage& s, int line);
// Plays the voice of talk line `line`; a line from 36 on is loaded the first time it is
// said and kept until the return to the title. A line the table lacks has no voice.
void PlayTalkVoice(CScreenStage& s, int line);

// The font of the current stage's field type; the first field font when the stage or its
// entry is missing, null when there is none at all.
StringChara* StageFieldFont(const CScreenStage& s);
