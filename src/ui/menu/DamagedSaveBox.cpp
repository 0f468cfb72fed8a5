// SPDX-License-Identifier: GPL-3.0-or-later
#include "ui/menu/DamagedSaveBox.h"

#include <QKeyEvent>
#include <QScrollArea>

#include "core/GamePaths.h"
#include "platform/GameFont.h"
#include "platform/ModalLoop.h"
#include "platform/PictureLoader.h"
#include "platform/Twips.h"
#include "ui/common/GameSession.h"
#include "ui/common/PictureButton.h"

namespace {

// Twice the message box's picture (3765 x 2955 twips), so it is drawn at its own proportions.
constexpr int BoxWidth = 7530;
// BoxHeight, with BoxWidth, sizes both the window and its scaled background, so the two must keep
// the picture's ratio.
constexpr int BoxHeight = 5910;
// The buttons stand above the picture's rule at 72 % of its height.
constexpr int ButtonTop = 3600;
// All three buttons share ButtonTop and this height; the text area ends 120 twips above ButtonTop.
constexpr int ButtonHeight = 525;

// Plain text keeps a summary that holds '<' or '&' from being read as rich text; labels wrap, and
// sit centred and at the top.
QLabel* WhiteLabel(const QString& text, QWidget* parent, const char* name)
{
    auto* label = new QLabel(text, parent);
    label->setObjectName(name);
    label->setTextFormat(Qt::PlainText);
    label->setAlignment(Qt::AlignHCenter | Qt::AlignTop);
    label->setWordWrap(true);
    label->setStyleSheet("color: white; background: transparent;");
    return label;
}

} // namespace

DamagedSaveBox::DamagedSaveBox(const GamePaths& paths, const QString& summary, bool canRestore, QWidget* screen)
    : FloatingWindow(screen, BoxWidth, BoxHeight)
{
    setObjectName("DamagedSaveBox");
    // The message boxes' picture at twice its size, its proportions kept: the heading in its top
    // band, the text and the buttons above the rule near its foot, its footer line left clear.
    setBackground(LoadPicture(paths.assetFile("i-01.imz")).scaled(TwipRect(0, 0, BoxWidth, BoxHeight).size()));

    m_heading = WhiteLabel(tr("Damaged Save"), this, "heading");
    m_heading->setGeometry(TwipRect(200, 300, BoxWidth - 400, 540));
    m_heading->setFont(GameFont(14.25));

    // The summary fills %1 after translation, so a translation places the report wherever its
    // wording needs.
    QString text = (canRestore ? tr("Loading skipped or changed parts of this agent's files:\n\n%1\n\n"
                                    "Load what could be read, or restore the previous save?")
                               : tr("Loading skipped or changed parts of this agent's files:\n\n%1\n\n"
                                    "There is no previous save to restore. Load what could be read?"))
                       .arg(summary);
    // Breaks written as CR LF become single newlines, so the label shows one line break for each.
    text.replace("\r\n", "\n");
    // However much a report says, it stays above the buttons: a long one scrolls.
    auto* textArea = new QScrollArea(this);
    textArea->setObjectName("textArea");
    // The area runs from 1320 twips down to 120 above the buttons: 3600 - 1320 - 120 = 2160 twips
    // high, inset 300 on each side.
    textArea->setGeometry(TwipRect(300, 1320, BoxWidth - 600, ButtonTop - 1320 - 120));
    textArea->setFrameShape(QFrame::NoFrame);
    // A resizable widget makes the label take the area's width, so word wrap follows it and a
    // taller text brings up the vertical scroll bar.
    textArea->setWidgetResizable(true);
    textArea->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    textArea->setStyleSheet("QScrollArea, QScrollArea > QWidget > QWidget { background: transparent; }"
                            "QScrollBar:vertical { background: #050a07; width: 8px; }"
                            "QScrollBar::handle:vertical { background: #3e6aee; min-height: 20px; }"
                            "QScrollBar::add-line, QScrollBar::sub-line { height: 0; }");
    m_text = WhiteLabel(text, textArea, "text");
    m_text->setFont(GameFont(8.25, true));
    textArea->setWidget(m_text);

    m_loadAnywayButton = new PictureButton(tr("Load anyway"), this);
    m_loadAnywayButton->setObjectName("loadAnywayButton");
    m_loadAnywayButton->setGeometry(TwipRect(215, ButtonTop, 1800, ButtonHeight));
    connect(m_loadAnywayButton, &PictureButton::clicked, this, [this] { choose(DamagedSaveChoice::LoadAnyway); });

    m_restoreButton = new PictureButton(tr("Restore the previous save"), this);
    m_restoreButton->setObjectName("restoreButton");
    m_restoreButton->setGeometry(TwipRect(2165, ButtonTop, 3900, ButtonHeight));
    // Without a previous save the restore button stays hidden, and offersRestore() reports false.
    m_restoreButton->setVisible(canRestore);
    connect(m_restoreButton, &PictureButton::clicked, this, [this] { choose(DamagedSaveChoice::RestorePrevious); });

    m_cancelButton = new PictureButton(tr("Cancel"), this);
    m_cancelButton->setObjectName("cancelButton");
    m_cancelButton->setGeometry(TwipRect(6215, ButtonTop, 1100, ButtonHeight));
    connect(m_cancelButton, &PictureButton::clicked, this, [this] { choose(DamagedSaveChoice::Cancel); });

    centreOnScreen();
}

QString DamagedSaveBox::text() const
{
    return m_text->text();
}

bool DamagedSaveBox::offersRestore() const
{
    // isHidden() rather than isVisible() gives the answer before the box is shown, when every
    // child counts as not visible.
    return !m_restoreButton->isHidden();
}

void DamagedSaveBox::choose(DamagedSaveChoice choice)
{
    // The choice is sent before close(), so a receiver gets it while the box still exists.
    emit chosen(choice);
    close();
}

bool DamagedSaveBox::keyPreview(QKeyEvent* event)
{
    // Only Escape is handled; it means Cancel, and any other key goes on by returning false.
    if (event->key() != Qt::Key_Escape)
        return false;
    choose(DamagedSaveChoice::Cancel);
    return true;
}

DamagedSaveChoice AskAboutDamagedSave(GameSession& session, const QString& summary, bool canRestore)
{
    // The box deletes itself when closed; its choice arrives before that.
    DamagedSaveChoice choice = DamagedSaveChoice::Cancel;
    auto* box = new DamagedSaveBox(session.paths(), summary, canRestore, session.screen());
    // The lambda writes into the local choice by reference, which relies on RunModal returning
    // only after the box has closed and sent its choice.
    QObject::connect(box, &DamagedSaveBox::chosen, [&choice](DamagedSaveChoice made) { choice = made; });
    RunModal(box);
    return choice;
}
