// SPDX-License-Identifier: GPL-3.0-or-later
// The words of the shops in the player's language: the software shop's tools with their
// descriptions, and a CPU of the hardware shop's list. The rules hold the prices and purchases;
// this is the one place that names what they sell.
#pragma once
#include <string_view>

#include <QString>

// The name of software item `item` (1..5, in the rules' order): "Automatic Proxy", "Chat Server",
// "Dark Market", "File Ripper", "IP Lookup"; empty for any other number.
QString SoftwareNameText(int item);

// The description of software item `item` with its line breaks as CR LF; empty for any other number.
QString SoftwareDescriptionText(int item);

// A CPU entry of the rules' list ("233 Mhz - $1500") as the list shows it.
QString CpuEntryText(std::string_view entry);
