// SPDX-License-Identifier: GPL-3.0-or-later
#include "persist/RecordFields.h"

#include <algorithm>
#include <charconv>
#include <cstring>
#include <iterator>
#include <utility>

#include "core/Text.h"

namespace {

// Exactly one of `text` and `number` is set. The order is the order of the lines in both files.
struct RecordField {
    std::string_view serverKey;
    std::string_view crackedKey;
    std::string ServerRecord::*text;
    std::int32_t ServerRecord::*number;

    std::string_view Key(RecordBlock block) const
    {
        return block == RecordBlock::Server ? serverKey : crackedKey;
    }
};

constexpr RecordField RecordFields[] = {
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

// ClearRecordFields empties a record through the table, so every field of a record must be in it:
// the record's size, as far as it tells, is that of the fields listed.
constexpr std::size_t ListedFieldBytes()
{
    std::size_t bytes = 0;
    for (const RecordField& field : RecordFields)
        bytes += field.text ? sizeof(std::string) : sizeof(std::int32_t);
    return (bytes + alignof(ServerRecord) - 1) / alignof(ServerRecord) * alignof(ServerRecord);
}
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
static_assert(AllLineKeys(), "ReadRecordField matches a line by its key up to the first colon");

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

    static std::uint64_t WordAt(const char* at)
    {
        std::uint64_t value = 0;
        std::memcpy(&value, at, Word);
        return value;
    }

    explicit KeyWords(std::string_view key)
        : size(key.size()), middleAt(std::min(Word, key.size() - Word)), first(WordAt(key.data())),
          middle(WordAt(key.data() + middleAt)), last(WordAt(key.data() + key.size() - Word))
    {
    }

    bool startsLine(std::string_view line) const
    {
        if (line.size() < size)
            return false;
        const char* at = line.data();
        return ((WordAt(at) ^ first) | (WordAt(at + middleAt) ^ middle) | (WordAt(at + size - Word) ^ last)) == 0;
    }
};

constexpr bool KeysFitThreeWords()
{
    for (const RecordField& field : RecordFields)
        for (const std::string_view key : {field.serverKey, field.crackedKey})
            if (key.size() < KeyWords::Word || key.size() > 3 * KeyWords::Word)
                return false;
    return true;
}
static_assert(KeysFitThreeWords());

// The keys of each block as KeyWords, by field.
struct BlockKeyWords {
    std::array<KeyWords, RecordFieldCount> server;
    std::array<KeyWords, RecordFieldCount> cracked;

    template <std::size_t... Index>
    explicit BlockKeyWords(std::index_sequence<Index...>)
        : server{KeyWords(RecordFields[Index].serverKey)...}, cracked{KeyWords(RecordFields[Index].crackedKey)...}
    {
    }
    const KeyWords& of(RecordBlock block, std::size_t index) const
    {
        return block == RecordBlock::Server ? server[index] : cracked[index];
    }
};
const BlockKeyWords KeyWordsOfBlocks(std::make_index_sequence<RecordFieldCount>{});

// Sets `field` as SetIfParsed(field, WholeNumber(value)) does, and says whether the value parsed.
// The numbers a save writes (an optional minus and up to nine digits, which need neither rounding
// nor a range check) are read without going through a floating-point value or an optional.
// ReadRecordNumber for any number but the ones a save writes. Kept out of line, so that the
// readers' common path needs no room for it.
[[gnu::noinline]] bool ReadOtherRecordNumber(std::int32_t& field, std::string_view value)
{
    const std::optional<std::int32_t> parsed = WholeNumber(value);
    if (parsed)
        field = *parsed;
    return parsed.has_value();
}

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

} // namespace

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
    add(BlockStart(block), {});
    for (const RecordField& field : RecordFields) {
        if (field.text) {
            add(field.Key(block), record.*field.text);
            continue;
        }
        char digits[16];  // a 32-bit number in decimal, with its sign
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
    FieldHint hint;
    return ReadRecordField(record, line, block, hint);
}

namespace {

// The index of the field a line names, trying the hinted field before the others, and moving the
// hint on; RecordFieldCount when the line names none.
inline std::size_t FindRecordField(std::string_view line, RecordBlock block, FieldHint& hint)
{
    // A line starts with a key exactly when the key is its LineKey (a key ends with its only
    // colon), so the hinted field is tried without looking for the colon.
    const std::size_t hinted = hint.next < RecordFieldCount ? hint.next : 0;
    std::size_t index = hinted;
    if (!KeyWordsOfBlocks.of(block, hinted).startsLine(line)) {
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

} // namespace

FieldRead ReadRecordField(ServerRecord& record, std::string_view line, RecordBlock block, FieldHint& hint)
{
    const std::size_t index = FindRecordField(line, block, hint);
    if (index == RecordFieldCount)
        return FieldRead::NotAField;
    const RecordField& field = RecordFields[index];
    const std::string_view value = line.substr(field.Key(block).size());
    if (field.text) {
        record.*field.text = value;
        return FieldRead::Read;
    }
    return ReadRecordNumber(record.*field.number, value) ? FieldRead::Read : FieldRead::BadNumber;
}

namespace {

// Views a copy of `text` as the text of field `index`. Kept out of line, so that the common path,
// with a line that stays, needs no room for it.
[[gnu::noinline]] void KeepTextCopy(RecordLines& record, std::size_t index, std::string_view text)
{
    record.copies[index] = text;
    record.texts[index] = record.copies[index];
}

} // namespace

void ClearRecordFields(RecordLines& record)
{
    record.texts.fill({});
    record.numbers.fill(0);
}

FieldRead ReadRecordField(RecordLines& record, std::string_view line, RecordBlock block, FieldHint& hint,
                          bool lineStays)
{
    const std::size_t index = FindRecordField(line, block, hint);
    if (index == RecordFieldCount)
        return FieldRead::NotAField;
    const std::string_view value = line.substr(KeyWordsOfBlocks.of(block, index).size);
    if (!RecordFields[index].text)
        return ReadRecordNumber(record.numbers[index], value) ? FieldRead::Read : FieldRead::BadNumber;
    if (lineStays)
        record.texts[index] = value;
    else
        KeepTextCopy(record, index, value);
    return FieldRead::Read;
}

namespace {

// CopyRecordFields field by field, each one's member known when compiling.
template <std::size_t... Index>
void CopyEachRecordField(ServerRecord& record, const RecordLines& from, std::index_sequence<Index...>)
{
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
    if (value)
        field = *value;
}
