// SPDX-License-Identifier: GPL-3.0-or-later
#include "rules/tools/Connection.h"

#include <initializer_list>

#include "core/CommonRules.h"
#include "core/Text.h"
#include "persist/MaskFile.h"
#include "persist/SoldFiles.h"
#include "rules/game/CareerLog.h"
#include "rules/tools/ToolTarget.h"

ConnectAttempt AttemptConnection(GameState& state, const TraceState& trace, std::string_view typed)
{
    ConnectAttempt attempt;
    // The running trace is checked first, so it is reported even when nothing was typed.
    if (trace.traceActive) {
        attempt.outcome = ConnectOutcome::AlreadyConnected;
        return attempt;
    }
    if (Trim(typed).empty()) {
        attempt.outcome = ConnectOutcome::UnableToConnect;
        return attempt;
    }
    attempt.targetText = ToLowerAscii(Trim(typed));
    // The shut-down list is checked before the lookup, so a server that is still known is refused
    // once it was shut down.
    if (IsShutDown(state, attempt.targetText)) {
        attempt.outcome = ConnectOutcome::ShutDown;
        return attempt;
    }
    const std::optional<ServerRecord> found = FindToolTarget(state, attempt.targetText);
    if (!found) {
        attempt.outcome = ConnectOutcome::UnknownTarget;
        return attempt;
    }
    attempt.target = *found;
    // A blank password gives NoPassword; otherwise the default Connected outcome stands.
    if (Trim(attempt.target.password).empty())
        attempt.outcome = ConnectOutcome::NoPassword;
    return attempt;
}

bool PasswordAttemptStartsTrace(const TraceState& trace)
{
    // This is true for every trace kind other than Connection, including a cracker's trace, which
    // the new start replaces.
    return trace.traceKind != TraceKind::Connection;
}

bool PasswordMatches(const ServerRecord& target, std::string_view typed)
{
    return ToLowerAscii(Trim(typed)) == ToLowerAscii(Trim(target.password));
}

bool TryPassword(GameState& state, const ServerRecord& target, std::string_view typed)
{
    // The trace starts before the password test, so a wrong password also starts it. Later
    // attempts during the connection's trace do not restart it.
    if (PasswordAttemptStartsTrace(state.trace))
        StartTrace(state, target, ConnectionTraceToken, TraceKind::Connection);
    if (!PasswordMatches(target, typed))
        return false;
    // The marks are stripped before the login is noted, and only on a match.
    StripQuickListMarks(state.quickList, target.ip);
    NoteLogin(state);
    return true;
}

bool OffersFiles(const ServerRecord& target)
{
    // Any nonzero count offers files.
    return target.fileCount != 0;
}

void StripQuickListMarks(std::vector<std::string>& quickList, std::string_view ip)
{
    // An entry is replaced when its lower-cased, cleaned form equals this address. The new value
    // is the lower-cased bare address.
    const std::string bare = ToLowerAscii(Trim(ip));
    for (std::string& entry : quickList)
        if (CleanListEntry(ToLowerAscii(entry)) == bare)
            entry = bare;
}

TransferRefusal CheckTransfer(const ServerRecord& target, std::string_view bankCode)
{
    // This is an exact comparison with no trimming, so a code with a leading blank is refused.
    if (bankCode != BankCode)
        return TransferRefusal::InvalidAccount;
    // Zero and negative sums are both refused.
    if (target.money <= 0)
        return TransferRefusal::AccountEmpty;
    return TransferRefusal::None;
}

CrackedOutcome TransferServerMoney(GameState& state, ServerRecord& target)
{
    std::int32_t taken = 0;
    // When AddMoney gives no value, the cash is kept and 0 is noted as taken.
    if (const auto cash = AddMoney(state.agent.cash, target.money)) {
        taken = target.money;
        state.agent.cash = *cash;
    }
    NoteTransfer(state, taken);
    // Both the given record and the table entry are zeroed, since `target` need not be the table's
    // entry. An index of 0 means the ip was not found in the table.
    target.money = 0;
    if (const int slot = FindServerIndex(state.servers, target.ip); slot != 0)
        state.servers[slot].money = 0;
    return RecordCrackedServer(state, target);
}

namespace {

// ":" + ip + ":" + host + ":", built by appending (GCC 12 warns falsely on chained `+` here).
std::string Delimited(std::initializer_list<std::string_view> parts)
{
    std::string text = ":";
    for (std::string_view part : parts) {
        text.append(part);
        text.push_back(':');
    }
    return text;
}

} // namespace

void ShutDownServer(GameState& state, std::string_view ip, std::string_view hostname)
{
    // Both fields are lower-cased and trimmed to match the target text that AttemptConnection
    // builds.
    state.shutDownServers.push_back(
        Delimited({ToLowerAscii(Trim(ip)), ToLowerAscii(Trim(hostname))}));
}

bool IsShutDown(const GameState& state, std::string_view targetText)
{
    const std::string needle = Delimited({targetText});
    for (const std::string& entry : state.shutDownServers)
        if (entry.find(needle) != std::string::npos)
            return true;
    return false;
}
