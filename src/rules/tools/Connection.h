// SPDX-License-Identifier: GPL-3.0-or-later
// The connection to a target server: the checks before the password box opens, the password
// test, marking the quick list once logged in, the money transfer that records the server in the
// cracked table, and the list of servers shut down since the program started. Knows nothing of
// windows; the connection window runs the trace and the timers and shows the results.
#pragma once
#include <string>
#include <string_view>
#include <vector>

#include "core/GameState.h"
#include "persist/MaskFile.h"
#include "rules/control/TraceRules.h"

// The agent's bank code, as the control center shows it.
constexpr std::string_view BankCode = "482690";

enum class ConnectOutcome {
    Connected,         // the password box opens
    AlreadyConnected,  // a trace runs
    UnableToConnect,   // nothing typed
    ShutDown,          // the server was shut down earlier
    UnknownTarget,     // neither the mask file nor the server table knows the target
    NoPassword,        // not password protected: nothing happens at all
};

struct ConnectAttempt {
    ConnectOutcome outcome = ConnectOutcome::Connected;
    std::string targetText;  // the typed target lower-cased and trimmed, once it is replaced
    ServerRecord target;     // the server found, unless refused before
};

// What the connect button finds, checked in this order: a running trace, an empty target, a
// shut-down server, an unknown target, a server without a password.
ConnectAttempt AttemptConnection(GameState& state, const TraceState& trace, std::string_view typed);

// Whether a password attempt must start the connection's trace: unless the running trace is the
// connection's already (an attempt while the cracker's trace runs replaces it).
bool PasswordAttemptStartsTrace(const TraceState& trace);

// The typed password against the server's, both lower-cased and trimmed.
bool PasswordMatches(const ServerRecord& target, std::string_view typed);

// LOGIN: the attempt starts the connection's trace on the target unless that trace runs already;
// a matching password logs in, which strips the target's marks from the quick list. Returns
// whether it logged in.
bool TryPassword(GameState& state, const ServerRecord& target, std::string_view typed);

// Whether the connected menu offers the server's files: only when its record says it has some.
bool OffersFiles(const ServerRecord& target);

// Every quick-list entry that names `ip` (lower-cased, without its marks) becomes the bare
// address, in its place.
void StripQuickListMarks(std::vector<std::string>& quickList, std::string_view ip);

enum class TransferRefusal {
    None,
    InvalidAccount,  // the bank code is not exactly "482690"
    AccountEmpty,    // no money above 0 on the server
};

TransferRefusal CheckTransfer(const ServerRecord& target, std::string_view bankCode);

// Moves the server's money to the agent's cash, zeroes it in `target` and in the server table,
// and records the server in the cracked table (owned rises by one). A sum that would leave the
// 32-bit range leaves the cash as it was; the rest still happens, so the server still counts for
// the owned total. Returns ReachedElite when this was the 100th robbed server: the caller has the
// win sequence shown.
[[nodiscard]] CrackedOutcome TransferServerMoney(GameState& state, ServerRecord& target);

// Remembers a shut-down server by its ip and host name (lower-cased, trimmed).
void ShutDownServer(GameState& state, std::string_view ip, std::string_view hostname);

// Whether `targetText` (lower-cased, trimmed) is the ip or host name of a shut-down server.
bool IsShutDown(const GameState& state, std::string_view targetText);
