#include "world/WordList.h"

#include <fstream>
#include <mutex>

#include <sys/stat.h>

#include "core/Text.h"

namespace fs = std::filesystem;

namespace {

using Lines = std::vector<std::string>;

// What identifies one version of a file: a replaced file has another inode, a rewritten one
// another size or modification time.
struct FileIdentity {
    dev_t device = 0;
    ino_t inode = 0;
    off_t size = 0;
    timespec modified{};

    bool operator==(const FileIdentity& other) const
    {
        return device == other.device && inode == other.inode && size == other.size
            && modified.tv_sec == other.modified.tv_sec && modified.tv_nsec == other.modified.tv_nsec;
    }
};

// One stat call: generators ask at every use, so this is the price of noticing a changed file.
std::optional<FileIdentity> Identify(const fs::path& path)
{
    struct stat info {};
    if (stat(path.c_str(), &info) != 0)
        return std::nullopt;
    return FileIdentity{info.st_dev, info.st_ino, info.st_size, info.st_mtim};
}

// The kept copy of the one word list the game uses, with what identified the file when it was
// read. One entry is enough: every generator reads the same list.
struct WordListCache {
    std::mutex mutex;
    WordListReading reading = WordListReading::Once;
    fs::path path;
    FileIdentity identity;
    std::shared_ptr<const Lines> lines;
};

WordListCache& Cache()
{
    static WordListCache cache;
    return cache;
}

std::shared_ptr<const Lines> ReadFirstLines(const fs::path& path)
{
    std::ifstream in(path, std::ios::binary);
    if (!in)
        return nullptr;
    auto lines = std::make_shared<Lines>();
    std::string line;
    while (static_cast<int>(lines->size()) < WordListLinesUsed && ReadTextLine(in, line))
        lines->push_back(line);
    return lines;
}

} // namespace

void SetWordListReading(WordListReading reading)
{
    WordListCache& cache = Cache();
    std::lock_guard lock(cache.mutex);
    cache.reading = reading;
    cache.lines.reset();
}

WordListView WordListView::Open(const fs::path& path)
{
    WordListView view;
    view.m_path = path;
    WordListCache& cache = Cache();
    std::lock_guard lock(cache.mutex);
    if (cache.reading == WordListReading::EachUse) {
        view.m_opened = true;  // every Line call opens the file and finds out
        return view;
    }

    const std::optional<FileIdentity> identity = Identify(path);
    if (!identity)
        return view;  // missing: every read fails
    if (!cache.lines || cache.path != path || !(cache.identity == *identity)) {
        cache.lines = ReadFirstLines(path);
        cache.path = path;
        cache.identity = *identity;
    }
    view.m_lines = cache.lines;
    view.m_opened = view.m_lines != nullptr;
    return view;
}

std::optional<std::string> WordListView::Line(int number) const
{
    if (!m_opened || number < 1 || number > WordListLinesUsed)
        return std::nullopt;
    if (m_lines) {
        if (number > static_cast<int>(m_lines->size()))
            return std::nullopt;
        return (*m_lines)[static_cast<std::size_t>(number - 1)];
    }
    std::ifstream in(m_path, std::ios::binary);
    std::string line;
    for (int current = 1; current <= number; ++current)
        if (!ReadTextLine(in, line))
            return std::nullopt;
    return line;
}
