// SPDX-License-Identifier: GPL-3.0-or-later
// Shared pieces of the start-screen and main-menu tests: a game folder of its own (agents in a
// temporary `saved`, pictures and texts from the staged `id`), settings in a temporary folder, a
// recorder for the music and sound commands, and a helper that answers modal message boxes.
#pragma once
#include <QCoreApplication>
#include <QSettings>
#include <QTemporaryDir>
#include <QTimer>
#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include "core/GameState.h"
#include "persist/LineCodec.h"
#include "platform/ModalLoop.h"
#include "platform/sound/SoundOutput.h"
#include "rules/menu/MenuNavigation.h"
#include "support/TextFitCheck.h"
#include "support/UiTestSupport.h"
#include "ui/common/MessageBox.h"
#include "ui/common/PictureButton.h"

namespace menutest {

// A widget of the menu (or any screen) by its object name.
template <typename Widget = QWidget>
Widget* Find(const QWidget* screen, const char* name)
{
    Widget* found = screen->findChild<Widget*>(name);
    Q_ASSERT_X(found, "menutest::Find", name);
    return found;
}

// The menu's button of `item`.
inline PictureButton* ItemButton(const QWidget* menu, MenuItem item)
{
    const char* const names[] = {"newAgentItem", "loadAgentItem", "optionsItem",
                                 "topAgentsItem", "aboutItem", "exitItem"};
    return Find<PictureButton>(menu, names[static_cast<int>(item) - 1]);
}

// Settings go to a temporary folder for the whole test program; call before anything reads them.
inline void IsolateSettings(const QTemporaryDir& dir)
{
    qputenv("XDG_CONFIG_HOME", dir.path().toUtf8());
    QSettings::setPath(QSettings::IniFormat, QSettings::UserScope, dir.path());
}

inline void ClearSettings()
{
    QSettings(QSettings::IniFormat, QSettings::UserScope, "Corvexis", "Corvexis").clear();
}

inline QString StoredSetting(const QString& key)
{
    return QSettings(QSettings::IniFormat, QSettings::UserScope, "Corvexis", "Corvexis")
        .value("Settings/" + key)
        .toString();
}

// A game folder: `saved` in `home`, `id` and support.html from the build's stage (or from `home`
// when `ownAssets`).
inline GamePaths HomePaths(const QTemporaryDir& home, bool ownAssets = false)
{
    const std::filesystem::path root = home.path().toStdString();
    GamePaths paths = ownAssets ? GamePaths::inFolder(root) : uitest::StagedPaths();
    paths.savedDir = root / "saved";
    return paths;
}

// An agent file of scrambled CR LF lines, as the game writes it.
inline void WriteAgentFile(const std::filesystem::path& savedDir, const std::string& fileName,
                           const std::vector<std::string>& plainLines)
{
    std::filesystem::create_directories(savedDir);
    std::ofstream out(savedDir / fileName, std::ios::binary);
    for (const std::string& line : plainLines)
        out << EncodeLine(line) << "\r\n";
}

inline void WriteAgentFile(const std::filesystem::path& savedDir, const std::string& codename, int cash)
{
    WriteAgentFile(savedDir, codename + ".mlk",
                   {"agent:" + codename, "email:" + codename + "@x.net", "owned:0", "location:Here",
                    "score:" + std::to_string(cash), "cpuspeed:100"});
}

// Records every music and sound command of a sound output instead of playing it.
class MediaRecorder {
public:
    explicit MediaRecorder(SoundOutput& sound) : m_sound(sound)
    {
        sound.setSink([this](const std::string& command, std::string*) {
            commands.push_back(command);
            return 0;
        });
    }
    ~MediaRecorder() { m_sound.setSink({}); }
    MediaRecorder(const MediaRecorder&) = delete;
    MediaRecorder& operator=(const MediaRecorder&) = delete;

    bool Sent(const std::string& command) const
    {
        for (const std::string& c : commands)
            if (c == command)
                return true;
        return false;
    }
    bool SentContaining(const std::string& part) const
    {
        for (const std::string& c : commands)
            if (c.find(part) != std::string::npos)
                return true;
        return false;
    }

    std::vector<std::string> commands;

private:
    SoundOutput& m_sound;
};

// Closes every modal message box as soon as its loop runs, keeping its heading and text. Modeless
// boxes are left alone.
class ModalAnswerer : public QObject {
public:
    struct Box {
        QString heading;
        QString text;
        QStringList clipped;  // its texts that do not fit (support/TextFitCheck.h)
    };

    explicit ModalAnswerer(QWidget* screen) : m_screen(screen)
    {
        m_timer.setInterval(0);
        QObject::connect(&m_timer, &QTimer::timeout, this, [this] { Answer(); });
        m_timer.start();
    }

    std::vector<Box> boxes;

private:
    void Answer()
    {
        if (ModalDepth() == 0)
            return;
        // The modal box is the newest one open; older modeless boxes stay.
        const QList<MessageBox*> open = m_screen->findChildren<MessageBox*>();
        for (auto it = open.rbegin(); it != open.rend(); ++it) {
            MessageBox* box = *it;
            if (box->isVisible() && !box->isClosed()) {
                boxes.push_back({box->heading(), box->text(), uitest::TextsThatDoNotFit(box)});
                box->close();
                return;
            }
        }
    }

    QWidget* m_screen;
    QTimer m_timer;
};

} // namespace menutest
