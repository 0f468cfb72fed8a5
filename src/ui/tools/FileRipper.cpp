// SPDX-License-Identifier: GPL-3.0-or-later
#include "ui/tools/FileRipper.h"

#include <QCoreApplication>

#include "platform/GameFont.h"
#include "platform/Twips.h"
#include "rules/tools/FileTools.h"
#include "ui/tools/ToolControls.h"

namespace {

// Both ToolWindow switches are turned on for the ripper. Only the heading differs from the
// browser's options.
ToolWindowOptions RipperOptions()
{
    ToolWindowOptions options;
    options.heading = QCoreApplication::translate("FileRipper", "File Ripper");
    options.closeAllTimer = CloseAllTimer::On;
    options.toolMenuClosing = ToolMenuClosing::On;
    return options;
}

// Notices start hidden. Only redraw shows them, and only while the file is stored.
QLabel* Notice(QWidget* parent, const char* name, const QString& text, const QRect& place)
{
    auto* label = new QLabel(text, parent);
    label->setObjectName(name);
    label->setGeometry(place);
    label->setWordWrap(true);
    label->setAlignment(Qt::AlignCenter);
    label->setFont(GameFont(7.5));
    SetTextColour(label, 0x00FFFFFF);
    label->hide();
    return label;
}

} // namespace

FileRipper::FileRipper(GameSession& session, QWidget* screen) : ToolWindow(session, RipperOptions(), screen)
{
    setObjectName("FileRipper");
    buildControls();
    // Calls fileToolsChanged rather than redraw, so a ripper opened after a pick takes that file
    // at once and tells the other tools.
    fileToolsChanged();
}

FileRipper::~FileRipper() = default;

void FileRipper::buildControls()
{
    m_fileLabel = new QLabel(tr("No File Selected"), this);
    m_fileLabel->setObjectName("fileLabel");
    m_fileLabel->setGeometry(TwipRect(360, 600, 3015, 255));
    m_fileLabel->setAlignment(Qt::AlignCenter);
    m_fileLabel->setFont(GameFont(8.25, true));
    SetTextColour(m_fileLabel, 0x0000FF00);

    m_copyButton = new PictureButton(tr("COPY FILE"), this);
    m_copyButton->setObjectName("copyButton");
    m_copyButton->setGeometry(TwipRect(1200, 1020, 1350, 375));
    m_copyButton->hide();
    connect(m_copyButton, &PictureButton::clicked, this, &FileRipper::storeFile);

    m_storedNotice = Notice(this, "storedNotice",
                            tr("This file is now temporarily stored in the memory of File Ripper. You can now "
                               "sell this file at the Black Market."),
                            TwipRect(240, 1500, 3285, 615));
    m_disconnectNotice = Notice(this, "disconnectNotice",
                                tr("Now that file is stored by File Ripper, it is safe to Disconnect from the "
                                   "server where this file is stored, without losing the file."),
                                TwipRect(240, 2160, 3285, 735));

    for (QWidget* chrome : {static_cast<QWidget*>(m_closeButton), static_cast<QWidget*>(m_closeCross),
                            static_cast<QWidget*>(m_closeHotArea)})
        chrome->raise();
}

void FileRipper::redraw()
{
    const RipperView view = ShowRipper(m_state);
    m_fileLabel->setText(view.display == RipperDisplay::Empty ? tr("No File Selected")
                                                            : QString::fromStdString(view.file));
    // The copy button shows for any display other than Empty, the stored one included.
    m_copyButton->setVisible(view.display != RipperDisplay::Empty);
    const bool stored = view.display == RipperDisplay::Stored;
    m_storedNotice->setVisible(stored);
    m_disconnectNotice->setVisible(stored);
}

void FileRipper::fileToolsChanged()
{
    // Only a call that took a file sends a notice. The broadcast reaches this ripper again, and
    // when that call takes nothing it just redraws, so the round of notices stops there.
    const bool took = TakePickedFile(m_state);
    redraw();
    if (took)
        FileToolsChanged(m_session);
}

void FileRipper::storeFile()
{
    // After the state changes, every file tool redraws, this ripper included, through its own
    // fileToolsChanged.
    StoreHeldFile(m_state);
    FileToolsChanged(m_session);
}
