// SPDX-License-Identifier: GPL-3.0-or-later
#include "platform/FontConfiguration.h"

namespace {

// From this version FcInit reads the templates, and FcConfigSetCurrent holds a reference of its own.
constexpr int TemplatesReadFrom = 21391;

bool NamesACacheFolder(FcConfig* config)
{
    FcStrList* folders = FcConfigGetCacheDirs(config);
    if (!folders)
        return false;
    const bool named = FcStrListNext(folders) != nullptr;
    FcStrListDone(folders);
    return named;
}

} // namespace

FcConfig* ReadFontConfiguration()
{
    if (FcGetVersion() < TemplatesReadFrom)
        return nullptr;
    FcConfig* config = FcConfigCreate();
    if (!config)
        return nullptr;
    // No name: FONTCONFIG_FILE, else fonts.conf, as FcInit reads it.
    if (!FcConfigParseAndLoad(config, nullptr, FcTrue) || !NamesACacheFolder(config) || !FcConfigBuildFonts(config)) {
        FcConfigDestroy(config);
        return nullptr;
    }
    return config;
}

void LoadFontConfiguration()
{
    FcConfig* config = ReadFontConfiguration();
    if (!config)
        return;
    FcConfigSetCurrent(config);
    FcConfigDestroy(config);  // the current configuration holds its own reference
}
