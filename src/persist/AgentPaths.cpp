#include "persist/AgentPaths.h"

#include "core/Bas_General_1.h"

std::filesystem::path AgentFilePath(const GameState& state, std::string_view extension)
{
    if (!IsUsableCodename(state.agent.codename))
        return {};
    return state.paths.savedDir / (state.agent.codename + std::string(extension));
}

FileResult UnusableCodenameFailure(const GameState& state)
{
    return FileResult::Failure("The codename \"" + state.agent.codename + "\" cannot name a file.");
}
