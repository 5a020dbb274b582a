#pragma once
// Reader of DWI step charts, as far as the game uses them: the tempo, the gap,
// the levels of the BASIC, ANOTHER and MANIAC single-pad charts and the plain
// arrows of one of those charts. Each operation opens the file afresh, reads
// it once and keeps nothing afterwards. Progress goes to ErrLog.
#include <string>
#include <vector>

#include "Game/DwiHeader.h"
#include "Game/FixedPoint.h"
#include "Game/Note.h"

namespace DwiFile {

// Difficulty codes handed to ParseSteps.
enum Difficulty : int { Basic = 1, Another = 2, Maniac = 3 };

// Step sizes along a chart; a whole note is 128 pixels. The sizes that are
// not whole numbers of 1/256 pixel are cut short.
extern const FixedPoint EighthNoteStep;
extern const FixedPoint SixteenthNoteStep;
extern const FixedPoint TwentyFourthNoteStep;
extern const FixedPoint SixtyFourthNoteStep;
extern const FixedPoint HundredNinetySecondNoteStep;

// The line ends stripped from tag names and step strings.
extern const std::string LineFeed;
extern const std::string CarriageReturn;

// Fills the fields of *header whose tags the file holds. Returns 1 when the
// file was opened and read to its end, 0 when it cannot be opened.
int ParseHeader(DwiHeader* header, const std::string& path);

// Replaces notes with the arrows of the last single-pad chart of the given
// difficulty, in chart order; a code other than the three difficulties
// matches only a chart with an empty name. Returns 1 when the chart was read,
// 0 when the file cannot be opened (notes untouched) or its notes do not fit
// in memory (notes empty).
int ParseSteps(std::vector<Note>& notes, const std::string& path, int difficulty);

} // namespace DwiFile

// Removes every occurrence of pattern from text, including those that a
// removal brings together, as if the first occurrence were erased until none
// is left. pattern must not be empty.
void RemoveAll(std::string& text, const std::string& pattern);
