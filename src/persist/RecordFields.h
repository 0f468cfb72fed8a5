// SPDX-License-Identifier: GPL-3.0-or-later
// The fields of saved records, line by line. One table of the eight server-record fields serves
// both files that hold server records: the agent file writes its world table as "serverip:..."
// lines, the mask file its robbed servers as "crackedip:..." lines. Writers and readers of both go
// through it, so no field can be written under one key and read under another. Knows nothing of
// files, the line codec or the order of the other lines.
#pragma once
#include <array>
#include <cstdint>
#include <functional>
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
// ReadRecordField into `record`. A text field is left viewing `line` when `lineStays` (the line's
// bytes outlive the record), and a copy of it otherwise.
FieldRead ReadRecordField(RecordLines& record, std::string_view line, RecordBlock block, FieldHint& hint,
                          bool lineStays);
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
