// SPDX-License-Identifier: GPL-3.0-or-later
#include "persist/RecordFields.h"

#include <algorithm>
#include <charconv>
#include <cstring>
#include <iterator>
#include <utility>

#include "core/Text.h"

namespace {

// ClearRecordFields empties a record through the table, so every field of a record must be in it:
// the record's size, as far as it tells, is that of the fields listed.
constexpr std::size_t ListedFieldBytes()
{
    // Adds each listed field's size, a string for a text field and four bytes for a number, then
    // rounds up to the record's alignment; with a 32-byte string, five texts and three numbers
    // give 172 bytes, rounded to 176 at an alignment of 8.
    std::size_t bytes = 0;
    for (const RecordField& field : RecordFields)
        bytes += field.text ? sizeof(std::string) : sizeof(std::int32_t);
    return (bytes + alignof(ServerRecord) - 1) / alignof(ServerRecord) * alignof(ServerRecord);
}
// Fails to compile when ServerRecord gains a member the table does not list, so clearing and
// copying by the table would otherwise miss it.
static_assert(sizeof(ServerRecord) == ListedFieldBytes(), "a field of ServerRecord that the table does not list");

// The mask-file search matches on the ip line before it reads the rest of a record.
static_assert(RecordFields[0].text == &ServerRecord::ip);

constexpr bool AllLineKeys()
{
    for (const RecordField& field : RecordFields)
        if (!IsLineKey(field.serverKey) || !IsLineKey(field.crackedKey))
            return false;
    return true;
}
// FindRecordField compares a line's LineKey with each key, which works only when every key ends
// with its only colon.
static_assert(AllLineKeys(), "ReadRecordField matches a line by its key up to the first colon");

constexpr bool KeysFitThreeWords()
{
    for (const RecordField& field : RecordFields)
        for (const std::string_view key : {field.serverKey, field.crackedKey})
            if (key.size() < KeyWords::Word || key.size() > 3 * KeyWords::Word)
                return false;
    return true;
}
static_assert(KeysFitThreeWords());

} // namespace

// Out of line for the inline readers in the header.
bool ReadOtherRecordNumber(std::int32_t& field, std::string_view value)
{
    // A value that does not parse leaves the field untouched, so a BadNumber read keeps the
    // record's old number.
    const std::optional<std::int32_t> parsed = WholeNumber(value);
    if (parsed)
        field = *parsed;
    return parsed.has_value();
}

void KeepTextCopy(RecordLines& record, std::size_t index, std::string_view text)
{
    // The copy is stored first and then viewed, since the line's own bytes may be gone once the
    // record is used.
    record.copies[index] = text;
    record.texts[index] = record.copies[index];
}

std::string_view IpKey(RecordBlock block)
{
    return RecordFields[0].Key(block);
}

void AppendRecordLines(std::vector<std::string>& lines, const ServerRecord& record, RecordBlock block)
{
    ForEachRecordLine(record, block, [&lines](std::string_view key, std::string_view value) {
        std::string line(key);
        line += value;
        lines.push_back(std::move(line));
    });
}

void ForEachRecordLine(const ServerRecord& record, RecordBlock block,
                       const std::function<void(std::string_view key, std::string_view value)>& add)
{
    // Block lines go to `add` with an empty value, so AppendRecordLines writes "[cracked]" or
    // "[server]" as a line alone.
    add(BlockStart(block), {});
    for (const RecordField& field : RecordFields) {
        if (field.text) {
            add(field.Key(block), record.*field.text);
            continue;
        }
        // The longest 32-bit value, "-2147483648", takes 11 bytes, so 16 always fit.
        char digits[16];  // a 32-bit number in decimal, with its sign
        // to_chars writes no terminating zero; the length comes from the returned end pointer.
        const auto end = std::to_chars(std::begin(digits), std::end(digits), record.*field.number).ptr;
        add(field.Key(block), std::string_view(digits, static_cast<std::size_t>(end - digits)));
    }
    add(BlockEnd(block), {});
}

void ClearRecordFields(ServerRecord& record)
{
    for (const RecordField& field : RecordFields) {
        if (field.text)
            (record.*field.text).clear();
        else
            record.*field.number = 0;
    }
}

FieldRead ReadRecordField(ServerRecord& record, std::string_view line, RecordBlock block)
{
    // A fresh hint tries field 0 first, the ip line.
    FieldHint hint;
    return ReadRecordField(record, line, block, hint);
}

FieldRead ReadRecordField(ServerRecord& record, std::string_view line, RecordBlock block, FieldHint& hint)
{
    const std::size_t index = FindRecordField(line, block, hint);
    if (index == RecordFieldCount)
        return FieldRead::NotAField;
    const RecordField& field = RecordFields[index];
    // The value is everything after the key: "crackedmoney:-5" gives "-5".
    const std::string_view value = line.substr(field.Key(block).size());
    if (field.text) {
        record.*field.text = value;
        return FieldRead::Read;
    }
    return ReadRecordNumber(record.*field.number, value) ? FieldRead::Read : FieldRead::BadNumber;
}

void ClearRecordFields(RecordLines& record)
{
    // Only the views are emptied; `copies` keep their strings until KeepTextCopy overwrites them.
    record.texts.fill({});
    record.numbers.fill(0);
}

namespace {

// CopyRecordFields field by field, each one's member known when compiling.
template <std::size_t... Index>
void CopyEachRecordField(ServerRecord& record, const RecordLines& from, std::index_sequence<Index...>)
{
    // A template lambda per index, so `if constexpr` picks the text or number member when
    // compiling instead of testing the pointer at run time.
    const auto copy = [&]<std::size_t At>(std::integral_constant<std::size_t, At>) {
        constexpr RecordField field = RecordFields[At];
        if constexpr (field.text != nullptr)
            record.*field.text = from.texts[At];
        else
            record.*field.number = from.numbers[At];
    };
    (copy(std::integral_constant<std::size_t, Index>{}), ...);
}

} // namespace

void CopyRecordFields(ServerRecord& record, const RecordLines& from)
{
    CopyEachRecordField(record, from, std::make_index_sequence<RecordFieldCount>{});
}

void SetIfParsed(std::int32_t& field, std::optional<std::int32_t> value)
{
    // An empty optional leaves the field as it was.
    if (value)
        field = *value;
}
