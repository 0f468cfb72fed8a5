// SPDX-License-Identifier: GPL-3.0-or-later
#include "ui/menu/OptionsBox.h"

#include "core/GamePaths.h"
#include "platform/DisplayScale.h"
#include "platform/GameFont.h"
#include "platform/GameLanguage.h"
#include "platform/GameSettings.h"
#include "platform/Twips.h"
#include "ui/common/GameSession.h"

#include <QLabel>

namespace {

// The checked indicator is a green radial dot on the dark background. The hover state only
// recolours the border.
const char* const CheckStyle =
    "QCheckBox { color: #e8fff0; background: transparent; spacing: 12px; }"
    "QCheckBox::indicator { width: 16px; height: 16px; border: 1px solid #3e6aee; background: #030604; }"
    "QCheckBox::indicator:hover { border: 1px solid #33ff66; }"
    "QCheckBox::indicator:checked { background: qradialgradient(cx:0.5, cy:0.5, radius:0.6,"
    " fx:0.5, fy:0.5, stop:0 #7dff9e, stop:0.55 #33ff66, stop:0.6 #030604); }";

const char* const RadioStyle =
    "QRadioButton { color: #e8fff0; background: transparent; spacing: 8px; }"
    "QRadioButton::indicator { width: 14px; height: 14px; border: 1px solid #3e6aee; border-radius: 7px;"
    " background: #030604; }"
    "QRadioButton::indicator:hover { border: 1px solid #33ff66; }"
    "QRadioButton::indicator:checked { background: qradialgradient(cx:0.5, cy:0.5, radius:0.6,"
    " fx:0.5, fy:0.5, stop:0 #7dff9e, stop:0.55 #33ff66, stop:0.6 #030604); }";

// Geometry is given in twips through `TwipRect`. The language row overrides this size and font
// after the call.
QRadioButton* MakeRadio(const QString& caption, int left, int top, QWidget* parent)
{
    auto* radio = new QRadioButton(caption, parent);
    radio->setGeometry(TwipRect(left, top, 2460, 360));
    radio->setFont(GameFont(9.75, true));
    radio->setStyleSheet(RadioStyle);
    radio->setCursor(Qt::PointingHandCursor);
    return radio;
}

QLabel* MakeRowCaption(const QString& caption, int left, int top, int width, QWidget* parent)
{
    auto* label = new QLabel(caption, parent);
    label->setGeometry(TwipRect(left, top, width, 300));
    label->setFont(GameFont(8.25, true));
    label->setStyleSheet("color: #8aa6ff; background: transparent;");
    return label;
}

// Every check box shares the left edge at 840 twips and the width of 5175 twips, and only `top`
// differs.
QCheckBox* MakeCheck(const QString& caption, int top, QWidget* parent)
{
    auto* check = new QCheckBox(caption, parent);
    check->setGeometry(TwipRect(840, top, 5175, 420));
    check->setFont(GameFont(11.25, true));
    check->setStyleSheet(CheckStyle);
    check->setCursor(Qt::PointingHandCursor);
    return check;
}

} // namespace

OptionsBox::OptionsBox(GameSession& session, QWidget* parent)
    : MenuPictureBox(parent), m_session(session)
{
    setObjectName("optionsBox");
    // The four rows start 780 twips apart: 1560, 2340, 3120 and 3900.
    m_musicCheck = MakeCheck(tr("Enable Background Music"), 1560, this);
    m_musicCheck->setObjectName("musicCheck");
    m_soundCheck = MakeCheck(tr("Enable Background Sounds"), 2340, this);
    m_soundCheck->setObjectName("soundCheck");
    m_saveOnExitCheck = MakeCheck(tr("Save Game on Exit"), 3120, this);
    m_saveOnExitCheck->setObjectName("saveOnExitCheck");
    m_debriefCheck = MakeCheck(tr("Debrief after each Job"), 3900, this);
    m_debriefCheck->setObjectName("debriefCheck");

    // clicked() comes from the player only; setting the boxes from the store writes nothing.
    connect(m_musicCheck, &QCheckBox::clicked, this, [this](bool on) {
        // The key is written before the music changes, so a music call that reads the setting sees
        // the new value.
        m_session.settings().setOn(SettingKey::PlayMusic, m_musicCheck->isChecked());
        if (on)
            m_session.sound().playMenuMusic(m_session.paths());
        else
            m_session.sound().stopMusic();
    });
    // These three only store their key; the click itself changes nothing else.
    connect(m_soundCheck, &QCheckBox::clicked, this,
            [this] { m_session.settings().setOn(SettingKey::PlaySound, m_soundCheck->isChecked()); });
    connect(m_saveOnExitCheck, &QCheckBox::clicked, this,
            [this] { m_session.settings().setOn(SettingKey::SaveOnExit, m_saveOnExitCheck->isChecked()); });
    connect(m_debriefCheck, &QCheckBox::clicked, this,
            [this] { m_session.settings().setOn(SettingKey::Debrief, m_debriefCheck->isChecked()); });

    // Both display options sit on one row at top 4680. They belong to no button group, so sibling
    // auto-exclusivity keeps one checked, while the language buttons answer to their own group.
    m_fitScreenOption = MakeRadio(tr("Fit screen"), 840, 4680, this);
    m_fitScreenOption->setObjectName("fitScreenOption");
    m_actualSizeOption = MakeRadio(tr("Actual size"), 3360, 4680, this);
    m_actualSizeOption->setObjectName("actualSizeOption");
    for (QRadioButton* option : {m_fitScreenOption, m_actualSizeOption})
        connect(option, &QRadioButton::clicked, this, [this] {
            // Clicking the option already stored returns here, so `onDisplayChanged`, which
            // restarts in the new size, runs only on a real change.
            if (m_fitScreenOption->isChecked() == FitScreenChosen(m_session.settings()))
                return;
            // The choice is saved before the callback, so its receiver already reads the new size.
            ChooseFitScreen(m_session.settings(), m_fitScreenOption->isChecked());
            if (onDisplayChanged)
                onDisplayChanged();
        });

    // The language row sits in the strip between the box's heading and its first frame. The
    // languages are named in their own language, so a player finds his whatever is shown now.
    MakeRowCaption(tr("LANGUAGE"), 720, 1110, 1500, this)->setObjectName("languageCaption");
    m_languageOptions = new QButtonGroup(this);
    // Each entry gives a choice, its caption, its left edge in twips and its object name. Only
    // "System" is translated.
    const struct {
        LanguageChoice choice;
        QString caption;
        int left;
        const char* name;
    } languages[] = {
        {LanguageChoice::System, tr("System"), 2220, "systemLanguageOption"},
        {LanguageChoice::English, QStringLiteral("English"), 3540, "englishOption"},
        {LanguageChoice::German, QStringLiteral("Deutsch"), 4860, "deutschOption"},
    };
    for (const auto& language : languages) {
        QRadioButton* option = MakeRadio(language.caption, language.left, 1080, this);
        // These override `MakeRadio`'s size and font so that three options fit the strip at top
        // 1080.
        option->setGeometry(TwipRect(language.left, 1080, 1290, 330));
        option->setFont(GameFont(8.25, true));
        option->setObjectName(language.name);
        // The button id is the enum's value. `idClicked` casts it back, and `readSettings` finds
        // the button by the same cast.
        m_languageOptions->addButton(option, static_cast<int>(language.choice));
    }
    connect(m_languageOptions, &QButtonGroup::idClicked, this, [this](int id) {
        const auto choice = static_cast<LanguageChoice>(id);
        // As with the display size, picking the current language writes nothing and calls nothing.
        if (choice == ChosenLanguage(m_session.settings()))
            return;
        ChooseLanguage(m_session.settings(), choice);
        if (onLanguageChanged)
            onLanguageChanged();
    });
}

void OptionsBox::loadPictures(const GamePaths& paths)
{
    // The picture is read only when the box is first painted or its picture is asked for.
    setPictureFile(paths.assetFile("a-03.imz"));
}

void OptionsBox::readSettings()
{
    m_musicCheck->setChecked(m_session.settings().isOn(SettingKey::PlayMusic));
    m_soundCheck->setChecked(m_session.settings().isOn(SettingKey::PlaySound));
    m_saveOnExitCheck->setChecked(m_session.settings().isOn(SettingKey::SaveOnExit));
    m_debriefCheck->setChecked(m_session.settings().isOn(SettingKey::Debrief));
    (FitScreenChosen(m_session.settings()) ? m_fitScreenOption : m_actualSizeOption)->setChecked(true);
    m_languageOptions->button(static_cast<int>(ChosenLanguage(m_session.settings())))->setChecked(true);
}

void OptionsBox::writeSettings() const
{
    // Only the four check keys are written here, because display size and language were saved when
    // clicked.
    m_session.settings().setOn(SettingKey::SaveOnExit, m_saveOnExitCheck->isChecked());
    m_session.settings().setOn(SettingKey::PlaySound, m_soundCheck->isChecked());
    m_session.settings().setOn(SettingKey::PlayMusic, m_musicCheck->isChecked());
    m_session.settings().setOn(SettingKey::Debrief, m_debriefCheck->isChecked());
}
