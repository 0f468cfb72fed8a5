/*
 * Keeps the game's folders in one function-local optional. SetGamePaths overwrites it, and
 * CurrentGamePaths resolves it with an empty home on first use when nothing was set.
 * LoadAssetPicture reads files through it.
 */
#include "platform/GameAssets.h"

#include <optional>

#include "platform/PictureLoader.h"

namespace {

std::optional<GamePaths>& StoredPaths()
{
    static std::optional<GamePaths> paths;
    return paths;
}

} // namespace

void SetGamePaths(const GamePaths& paths)
{
    StoredPaths() = paths;
}

const GamePaths& CurrentGamePaths()
{
    std::optional<GamePaths>& paths = StoredPaths();
    if (!paths)
        paths = GamePaths::Resolve(std::string(), ProgramDir());
    return *paths;
}

QPixmap LoadAssetPicture(const std::string& name)
{
    return LoadPicture(CurrentGamePaths().AssetFile(name));
}
