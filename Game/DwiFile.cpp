#include "Game/DwiFile.h"

#include <cstdint>
#include <fstream>
#include <limits>
#include <new>
#include <sstream>

#include "ToolKit/Log.h"

namespace DwiFile {

constexpr double WholeNotePixels = 128.0;

const FixedPoint EighthNoteStep = FixedPoint::FromDouble(WholeNotePixels / 8);
const FixedPoint SixteenthNoteStep = FixedPoint::FromDouble(WholeNotePixels / 16);
const FixedPoint TwentyFourthNoteStep = FixedPoint::FromDouble(WholeNotePixels / 24);
const FixedPoint SixtyFourthNoteStep = FixedPoint::FromDouble(WholeNotePixels / 64);
const FixedPoint HundredNinetySecondNoteStep = FixedPoint::FromDouble(WholeNotePixels / 192);

const std::string LineFeed = "\n";
const std::string CarriageReturn = "\r";
const std::string Space = " ";

namespace {

// Reads up to the delimiter, which is consumed and dropped. A read that finds
// nothing left fails and stores the empty text.
bool ReadUpTo(std::ifstream& file, std::string& token, char delimiter)
{
    token.clear();
    return static_cast<bool>(std::getline(file, token, delimiter));
}

// Drops everything up to and including the next semicolon without storing it.
void SkipToSemicolon(std::ifstream& file)
{
    file.ignore(std::numeric_limits<std::streamsize>::max(), ';');
}

// Tag names may be broken over lines; nothing but the line ends is removed.
bool ReadTagName(std::ifstream& file, std::string& name)
{
    if (!ReadUpTo(file, name, ':'))
        return false;
    RemoveAll(name, LineFeed);
    RemoveAll(name, CarriageReturn);
    return true;
}

// The white space that a formatted read passes over, in the classic locale.
bool IsFormattedReadSpace(char c)
{
    return c == ' ' || c == '\t' || c == '\n' || c == '\v' || c == '\f' || c == '\r';
}

// The formatted read of an unsigned 32-bit number: white space, an optional
// plus sign, then digits. A minus sign or a value beyond the range does not
// read (the standard extraction would wrap a negative number), and value is
// left as it was.
void ReadUnsigned(const std::string& text, std::uint32_t& value)
{
    std::size_t at = 0;
    while (at < text.size() && IsFormattedReadSpace(text[at]))
        ++at;
    if (at < text.size() && text[at] == '+')
        ++at;
    const std::size_t firstDigit = at;
    std::uint64_t number = 0;
    for (; at < text.size() && text[at] >= '0' && text[at] <= '9'; ++at) {
        number = number * 10 + static_cast<std::uint64_t>(text[at] - '0');
        if (number > UINT32_MAX)
            return;
    }
    if (at == firstDigit)
        return;
    value = static_cast<std::uint32_t>(number);
}

// Tempo times 256, computed in single precision and cut toward zero. A value
// that does not read, out-of-range ones included, is 0; a tempo too large for
// 32 bits saturates.
std::int32_t ReadBpm(const std::string& text)
{
    std::istringstream stream(text);
    float bpm = 0.0f;
    if (!(stream >> bpm))
        bpm = 0.0f;
    return TruncateToInt32(bpm * 256.0f);
}

const std::string& NameOfDifficulty(int difficulty)
{
    static const std::string names[] = { "", "BASIC", "ANOTHER", "MANIAC" };
    if (difficulty < Basic || difficulty > Maniac)
        return names[0];
    return names[difficulty];
}

std::uint32_t* LevelField(DwiHeader* header, const std::string& name)
{
    if (name == NameOfDifficulty(Basic))
        return &header->basicDifficulty;
    if (name == NameOfDifficulty(Another))
        return &header->anotherDifficulty;
    if (name == NameOfDifficulty(Maniac))
        return &header->maniacDifficulty;
    return nullptr;
}

void ReadHeaderTags(std::ifstream& file, DwiHeader* header)
{
    std::string tag;
    std::string value;
    while (ReadTagName(file, tag)) {
        if (tag == "#BPM") {
            ReadUpTo(file, value, ';');
            header->bpm = ReadBpm(value);
        } else if (tag == "#GAP") {
            ReadUpTo(file, value, ';');
            ReadUnsigned(value, header->gap);
        } else if (tag == "#SINGLE") {
            // With an unknown name the chart's level is read as the next
            // tag name, which matches nothing, so its steps are skipped.
            ReadUpTo(file, value, ':');
            std::uint32_t* level = LevelField(header, value);
            if (level) {
                ReadUpTo(file, value, ':');
                ReadUnsigned(value, *level);
                SkipToSemicolon(file);
            }
        } else {
            SkipToSemicolon(file);
        }
    }
}

void LogHeader(const DwiHeader* header)
{
    ErrLog << "#BPM: " << static_cast<float>(header->bpm) / 256.0f << "\n"
           << "#GAP: " << header->gap << "\n"
           << "#Basic Difficulty: " << header->basicDifficulty << "\n"
           << "#AnotherDifficulty: " << header->anotherDifficulty << "\n"
           << "#ManiacDifficulty: " << header->maniacDifficulty << "\n";
}

// The step string of the last single-pad chart with the wanted name.
std::string ReadStepString(std::ifstream& file, const std::string& wantedName)
{
    std::string steps;
    std::string tag;
    std::string name;
    std::string level;
    while (ReadTagName(file, tag)) {
        if (tag != "#SINGLE") {
            SkipToSemicolon(file);
            continue;
        }
        ReadUpTo(file, name, ':');
        if (name != wantedName) {
            SkipToSemicolon(file);
            continue;
        }
        ReadUpTo(file, level, ':');
        ReadUpTo(file, steps, ';');
    }
    return steps;
}

// Turns a step string into arrows, appended to notes, whose room the caller
// has reserved.
class StepWriter {
public:
    explicit StepWriter(std::vector<Note>& notes) : notes(notes) { }

    void Read(const std::string& steps)
    {
        for (std::size_t at = NextCharacter(steps, 0); at < steps.size(); at = NextCharacter(steps, at + 1)) {
            if (steps[at] == '!')
                at = NextCharacter(steps, at + 1); // the character after "!" is dropped
            else
                Act(steps[at]);
        }
    }

private:
    // Passes over white space as the formatted read of a character does.
    static std::size_t NextCharacter(const std::string& steps, std::size_t at)
    {
        while (at < steps.size() && IsFormattedReadSpace(steps[at]))
            ++at;
        return at;
    }

    void Act(char c)
    {
        switch (c) {
        case '0': Advance(); break;
        case '1': Write(Note::Left, Note::Down); break;
        case '2': Write(Note::Down); break;
        case '3': Write(Note::Right, Note::Down); break;
        case '4': Write(Note::Left); break;
        case '6': Write(Note::Right); break;
        case '7': Write(Note::Left, Note::Up); break;
        case '8': Write(Note::Up); break;
        case '9': Write(Note::Right, Note::Up); break;
        case 'A': Write(Note::Up, Note::Down); break;
        case 'B': Write(Note::Left, Note::Right); break;
        case '(': stepSize = SixteenthNoteStep; break;
        case '[': stepSize = TwentyFourthNoteStep; break;
        case '{': stepSize = SixtyFourthNoteStep; break;
        case '`': stepSize = HundredNinetySecondNoteStep; break;
        case ')':
        case ']':
        case '}':
        case '\'': stepSize = EighthNoteStep; break;
        default: break;
        }
    }

    void Write(int first, int second = Note::None)
    {
        WriteArrow(first);
        if (second != Note::None)
            WriteArrow(second);
        Advance();
    }

    void WriteArrow(int type)
    {
        notes.push_back(Note { type, position, nullptr });
    }

    void Advance() { position += stepSize; }

    std::vector<Note>& notes;
    FixedPoint position;
    FixedPoint stepSize = EighthNoteStep;
};

} // namespace

int ParseHeader(DwiHeader* header, const std::string& path)
{
    ErrLog << "<< Parsing Dwi File Header >>\n";
    int result = 0;
    {
        std::ifstream file(path);
        if (file.is_open()) {
            ReadHeaderTags(file, header);
            result = 1;
        } else {
            ErrLog << "Parsing DwiFile Failed: " << path << "\n";
        }
    }
    ErrLog << "Parsing Dwi Header: " << path << "\n";
    LogHeader(header);
    return result;
}

int ParseSteps(std::vector<Note>& notes, const std::string& path, int difficulty)
{
    ErrLog << "<< Parsing Dwi File Steps >>\n";
    std::string steps;
    {
        std::ifstream file(path);
        if (!file.is_open()) {
            ErrLog << "Parsing DwiFile Failed: " << path << "\n";
            return 0;
        }
        steps = ReadStepString(file, NameOfDifficulty(difficulty));
    }
    RemoveAll(steps, LineFeed);
    RemoveAll(steps, CarriageReturn);
    RemoveAll(steps, Space);
    ErrLog << "Steps String: " << steps << "\n";

    // Room for two arrows per character, the most one character writes, so
    // the list never grows while arrows are written. The room is reserved
    // rather than filled and cut back, so only the entries written touch
    // memory: a chart uses about a quarter of the room, and faulting in the
    // pages of the rest took most of the time of loading a large chart.
    // Every entry is new, so no sprite of an earlier chart survives.
    const std::size_t room = 2 * steps.size();
    notes.clear();
    // The step string has no limit but the memory at hand; a chart whose
    // notes do not fit is a chart that could not be read, not the end of the game.
    try {
        notes.reserve(room);
    } catch (const std::bad_alloc&) {
        ErrLog << "Parsing DwiFile Failed: " << path << "\n";
        return 0;
    }
    ErrLog << "Total size of temporay Step buffer is: " << room << "\n";
    StepWriter(notes).Read(steps);
    ErrLog << "Finished parsing. Actual size of Buffer is: " << notes.size() << "\n";
    return 1;
}

} // namespace DwiFile

// One pass: characters are copied down to an output end inside text, and an
// occurrence is dropped as soon as the output ends with it. Dropping the
// occurrence that ends first is dropping the one that starts first (all have
// the same length), and the output before it never holds one, so the result
// is that of erasing the first occurrence until none is left, without
// searching from the start again after every removal.
void RemoveAll(std::string& text, const std::string& pattern)
{
    // An empty pattern occurs everywhere and erasing it changes nothing; a
    // search-and-erase loop would never end on it.
    if (pattern.empty())
        return;
    const std::size_t length = pattern.size();
    std::size_t end = 0;
    for (const char c : text) {
        text[end++] = c;
        if (end >= length && c == pattern.back() && text.compare(end - length, length, pattern) == 0)
            end -= length;
    }
    text.resize(end);
}
