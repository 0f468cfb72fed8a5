#include "ui/tools/FileRipper.h"

#include "platform/GameFont.h"
#include "platform/Twips.h"
#include "ui/tools/ToolControls.h"

namespace {

constexpr int CheckIntervalMs = 300;

ToolWindowOptions RipperOptions()
{
    ToolWindowOptions options;
    options.heading = "File Ripper";
    options.closeAllTimer = CloseAllTimer::On;
    options.toolMenuClosing = ToolMenuClosing::On;
    return options;
}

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
    BuildControls();
    Timer2.setInterval(CheckIntervalMs);
    connect(&Timer2, &QTimer::timeout, this, &FileRipper::Timer2_Timer);
    Timer2.start();
    ChEcKFiLe();
}

FileRipper::~FileRipper() = default;

void FileRipper::BuildControls()
{
    theFile = new QLabel("No File Selected", this);
    theFile->setObjectName("theFile");
    theFile->setGeometry(TwipRect(360, 600, 3015, 255));
    theFile->setAlignment(Qt::AlignCenter);
    theFile->setFont(GameFont(8.25, true));
    SetTextColour(theFile, 0x0000FF00);

    i7 = new PictureButton("COPY FILE", this);
    i7->setObjectName("i7");
    i7->setGeometry(TwipRect(1200, 1020, 1350, 375));
    i7->hide();
    connect(i7, &PictureButton::clicked, this, &FileRipper::CopyFile_Click);

    Label1 = Notice(this, "Label1",
                    "This file is now temporarily stored in the memory of File Ripper. You can now sell "
                    "this file at the Black Market.",
                    TwipRect(240, 1500, 3285, 615));
    Label3 = Notice(this, "Label3",
                    "Now that file is stored by File Ripper, it is safe to Disconnect from the server where "
                    "this file is stored, without losing the file.",
                    TwipRect(240, 2160, 3285, 735));

    for (QWidget* chrome : {static_cast<QWidget*>(m_closeButton), static_cast<QWidget*>(m_closeCross),
                            static_cast<QWidget*>(m_closeHotArea)})
        chrome->raise();
}

void FileRipper::Show()
{
    theFile->setText(QString::fromStdString(m_ripper.theFile));
    i7->setVisible(m_ripper.display != RipperDisplay::Empty);
    const bool stored = m_ripper.display == RipperDisplay::Stored;
    Label1->setVisible(stored);
    Label3->setVisible(stored);
}

void FileRipper::ChEcKFiLe()
{
    ::ChEcKFiLe(m_ripper, m_state.agent);
    Show();
}

void FileRipper::CopyFile_Click()
{
    CopyFile(m_ripper, m_state.agent);
    Show();
}

void FileRipper::Timer2_Timer()
{
    ChEcKFiLe();
}
