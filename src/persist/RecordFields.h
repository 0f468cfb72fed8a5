// SPDX-License-Identifier: GPL-3.0-or-later
// The fields of saved records, line by line. One table of the eight server-record fields serves
// both files that hold server records: the agent file writes its world table as "serverip:..."
// lines, the mask file its robbed servers as "crackedip:..." lines. Writers and readers of both go
// through it, so no field can be written under one key and read under another. Knows nothing of
// files, the line codec or the order of the other lines.
#pragma once
#include <algorithm>
#include <array>
#include <bit>
#include <cstdint>
#include <cstring>
#include <functional>
#include <iterator>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "core/GameState.h"

// Which file's spelling of a server record.
enum class RecordBlock {
    Server,   // the agent file's world table: "[server]" ... "[endserver]"
    Cracked,  // the mask file's robbed servers: "[cracked]" ... "[endcracked]"
};

constexpr std::string_view BlockStart(RecordBlock block)
{
    return block == RecordBlock::Server ? "[server]" : "[cracked]";
}

constexpr std::string_view BlockEnd(RecordBlock block)
{
    return block == RecordBlock::Server ? "[endserver]" : "[endcracked]";
}

// The key of the ip line ("serverip:" or "crackedip:"); the mask-file search matches on it.
std::string_view IpKey(RecordBlock block);

// Appends the ten plain lines of one record: the block start, the eight fields in file order
// (texts as stored, numbers in decimal), the block end.
void AppendRecordLines(std::vector<std::string>& lines, const ServerRecord& record, RecordBlock block);
// The same lines handed one by one to `add` as a key and its value (the block lines as a key
// alone), for a writer that builds them straight into its file's bytes.
void ForEachRecordLine(const ServerRecord& record, RecordBlock block,
                       const std::function<void(std::string_view key, std::string_view value)>& add);

// Empties every field of a record as ServerRecord{} has them, keeping the room its texts had: a
// reader that fills one record after another does not build a new one for each.
void ClearRecordFields(ServerRecord& record);

enum class FieldRead {
    NotAField,  // the line is no field line of the block
    Read,       // the field was set
    BadNumber,  // a number field whose value is not whole or does not fit 32 bits: left as it was
};

// Sets the field that a plain line names. A number must be whole and fit 32 bits.
FieldRead ReadRecordField(ServerRecord& record, std::string_view line, RecordBlock block);
// Which field a reader of a record's lines tries first: the lines of a record come in file order,
// so the field after the one last read is nearly always the one a line names.
struct FieldHint {
    std::size_t next = 0;
};
// ReadRecordField, trying the hinted field before the others, and moving the hint on.
FieldRead ReadRecordField(ServerRecord& record, std::string_view line, RecordBlock block, FieldHint& hint);

// How many fields a record has.
constexpr std::size_t RecordFieldCount = 8;

// A record as a reader gathers it from its lines, for a reader that stores it elsewhere once it is
// whole: its texts are left where the lines hold them, so that each is copied once, from its line
// into its place, instead of into the record and then again into its place.
struct RecordLines {
    RecordLines() = default;
    RecordLines(const RecordLines&) = delete;  // a text may be viewed in `copies`
    RecordLines& operator=(const RecordLines&) = delete;

    // By field, in file order: the text of a text field, the value of a number field.
    std::array<std::string_view, RecordFieldCount> texts{};
    std::array<std::int32_t, RecordFieldCount> numbers{};
    // The texts read from lines that do not outlive the record, which are viewed here instead.
    std::array<std::string, RecordFieldCount> copies;
};

// Empties every field as ClearRecordFields does.
void ClearRecordFields(RecordLines& record);
// Sets every field of `record` to the one of `from`.
void CopyRecordFields(ServerRecord& record, const RecordLines& from);

// The key of a line: its text up to and including its first colon; empty when it has none. Every
// key of the saved files ends with its only colon, so a line starts with a key exactly when this is
// the key, which a reader compares by length first instead of trying each key's bytes in turn.
constexpr std::string_view LineKey(std::string_view line)
{
    // A plain loop: the colon of a saved line comes within its first few bytes, sooner than a
    // call to the library's search pays off.
    for (std::size_t at = 0; at < line.size(); ++at)
        if (line[at] == ':')
            return line.substr(0, at + 1);
    return {};
}
// Whether `key` is one LineKey can give: it ends with its only colon.
constexpr bool IsLineKey(std::string_view key)
{
    return !key.empty() && key.find(':') == key.size() - 1;
}

// Sets a 32-bit field from a parsed value; a value that failed to parse leaves the field as it was.
void SetIfParsed(std::int32_t& field, std::optional<std::int32_t> value);

// The table of the fields, and the reader of a record's lines kept inline here, so that a reader's
// loop over a file's many field lines takes it in instead of calling it for each.

// Exactly one of `text` and `number` is set. The order is the order of the lines in both files.
struct RecordField {
    std::string_view serverKey;
    std::string_view crackedKey;
    std::string ServerRecord::*text;
    std::int32_t ServerRecord::*number;

    constexpr std::string_view Key(RecordBlock block) const
    {
        return block == RecordBlock::Server ? serverKey : crackedKey;
    }
};

inline constexpr RecordField RecordFields[] = {
    {"serverip:", "crackedip:", &ServerRecord::ip, nullptr},
    {"serverhostname:", "crackedhostname:", &ServerRecord::hostname, nullptr},
    {"serverpassword:", "crackedpassword:", &ServerRecord::password, nullptr},
    {"servermoney:", "crackedmoney:", nullptr, &ServerRecord::money},
    {"serverfile1:", "crackedfile1:", &ServerRecord::file1, nullptr},
    {"serverfile2:", "crackedfile2:", &ServerRecord::file2, nullptr},
    {"serverfilecount:", "crackedfilecount:", nullptr, &ServerRecord::fileCount},
    {"servertracetime:", "crackedtracetime:", nullptr, &ServerRecord::traceTime},
};
static_assert(std::size(RecordFields) == RecordFieldCount);

// A bit for each text field of the table, by index: one test tells a text field from a number.
constexpr unsigned TextFieldBits()
{
    unsigned bits = 0;
    for (std::size_t index = 0; index < RecordFieldCount; ++index)
        bits |= RecordFields[index].text ? 1u << index : 0u;
    return bits;
}
inline constexpr unsigned TextFields = TextFieldBits();

// A key as three words of eight bytes: from its start, from its eighth byte or as near as its end
// allows, and its last eight. Every key is eight to twenty-four bytes long, so they cover it, and
// a line starts with the key when it is as long and has the same three words where the key has them.
struct KeyWords {
    static constexpr std::size_t Word = sizeof(std::uint64_t);

    std::size_t size = 0;
    std::size_t middleAt = 0;
    std::uint64_t first = 0;
    std::uint64_t middle = 0;
    std::uint64_t last = 0;

    // The word of `key` from `at`, as LineWordAt reads it from a line.
    static constexpr std::uint64_t KeyWordAt(std::string_view key, std::size_t at)
    {
        std::array<char, Word> bytes{};
        for (std::size_t i = 0; i < Word; ++i)
            bytes[i] = key[at + i];
        return std::bit_cast<std::uint64_t>(bytes);
    }
    static std::uint64_t LineWordAt(const char* at)
    {
        std::uint64_t value = 0;
        std::memcpy(&value, at, Word);
        return value;
    }

    constexpr KeyWords() = default;
    constexpr explicit KeyWords(std::string_view key)
        : size(key.size()), middleAt(std::min(Word, key.size() - Word)), first(KeyWordAt(key, 0)),
          middle(KeyWordAt(key, middleAt)), last(KeyWordAt(key, key.size() - Word))
    {
    }

    bool startsLine(std::string_view line) const
    {
        if (line.size() < size)
            return false;
        const char* at = line.data();
        return ((LineWordAt(at) ^ first) | (LineWordAt(at + middleAt) ^ middle) | (LineWordAt(at + size - Word) ^ last))
            == 0;
    }
};

constexpr std::array<KeyWords, RecordFieldCount> KeyWordsOfBlock(RecordBlock block)
{
    std::array<KeyWords, RecordFieldCount> words{};
    for (std::size_t index = 0; index < RecordFieldCount; ++index)
        words[index] = KeyWords(RecordFields[index].Key(block));
    return words;
}
inline constexpr std::array<KeyWords, RecordFieldCount> ServerKeyWords = KeyWordsOfBlock(RecordBlock::Server);
inline constexpr std::array<KeyWords, RecordFieldCount> CrackedKeyWords = KeyWordsOfBlock(RecordBlock::Cracked);

constexpr const KeyWords& KeyWordsOf(RecordBlock block, std::size_t index)
{
    return block == RecordBlock::Server ? ServerKeyWords[index] : CrackedKeyWords[index];
}

// The index of the field a line names, trying the hinted field before the others, and moving the
// hint on; RecordFieldCount when the line names none.
inline std::size_t FindRecordField(std::string_view line, RecordBlock block, FieldHint& hint)
{
    // A line starts with a key exactly when the key is its LineKey (a key ends with its only
    // colon), so the hinted field is tried without looking for the colon.
    const std::size_t hinted = hint.next < RecordFieldCount ? hint.next : 0;
    std::size_t index = hinted;
    if (!KeyWordsOf(block, hinted).startsLine(line)) {
        const std::string_view lineKey = LineKey(line);
        index = 0;
        while (index < RecordFieldCount && RecordFields[index].Key(block) != lineKey)
            ++index;
        if (index == RecordFieldCount)
            return RecordFieldCount;
    }
    hint.next = index + 1;
    return index;
}

// ReadRecordNumber for any number but the ones a save writes. Out of line, so that the readers'
// common path needs no room for it.
[[gnu::noinline]] bool ReadOtherRecordNumber(std::int32_t& field, std::string_view value);

// Sets `field` as SetIfParsed(field, WholeNumber(value)) does, and says whether the value parsed.
// The numbers a save writes (an optional minus and up to nine digits, which need neither rounding
// nor a range check) are read without going through a floating-point value or an optional.
inline bool ReadRecordNumber(std::int32_t& field, std::string_view value)
{
    constexpr std::size_t SafeDigits = 9;  // below 2^31 whatever the digits
    const bool negative = value.starts_with('-');
    const std::string_view digits = negative ? value.substr(1) : value;
    bool plain = !digits.empty() && digits.size() <= SafeDigits;
    std::int32_t number = 0;
    for (std::size_t at = 0; plain && at < digits.size(); ++at) {
        const char c = digits[at];
        plain = c >= '0' && c <= '9';
        number = number * 10 + (c - '0');
    }
    if (plain) {
        field = negative ? -number : number;
        return true;
    }
    return ReadOtherRecordNumber(field, value);
}

// Views a copy of `text` as the text of field `index`. Out of line, so that the common path, with
// a line that stays, needs no room for it.
[[gnu::noinline]] void KeepTextCopy(RecordLines& record, std::size_t index, std::string_view text);

// ReadRecordField into `record`. A text field is left viewing `line` when `lineStays` (the line's
// bytes outlive the record), and a copy of it otherwise.
inline FieldRead ReadRecordField(RecordLines& record, std::string_view line, RecordBlock block, FieldHint& hint,
                                 bool lineStays)
{
    const std::size_t index = FindRecordField(line, block, hint);
    if (index == RecordFieldCount)
        return FieldRead::NotAField;
    const std::string_view value = line.substr(KeyWordsOf(block, index).size);
    if (((TextFields >> index) & 1u) == 0)
        return ReadRecordNumber(record.numbers[index], value) ? FieldRead::Read : FieldRead::BadNumber;
    if (lineStays)
        record.texts[index] = value;
    else
        KeepTextCopy(record, index, value);
    return FieldRead::Read;
}
