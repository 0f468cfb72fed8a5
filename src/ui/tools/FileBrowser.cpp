// SPDX-License-Identifier: GPL-3.0-or-later
#include "ui/tools/FileBrowser.h"

#include <QCoreApplication>
#include <QMouseEvent>

#include "platform/GameFont.h"
#include "platform/Twips.h"
#include "ui/tools/ToolControls.h"
#include "ui/tools/ToolTexts.h"

namespace {

ToolWindowOptions FilesOptions(const ServerRecord& server)
{
    ToolWindowOptions options;
    options.heading = QCoreApplication::translate("FileBrowser", "Files (%1)").arg(QString::fromStdString(server.ip));
    options.closeAllTimer = CloseAllTimer::On;
    options.toolMenuClosing = ToolMenuClosing::On;
    return options;
}

// Styles by object-name selector so the rule hits only this frame. It ignores the mouse, so a
// click on it goes on to the window underneath.
QFrame* Bar(QWidget* parent, const char* name, const QRect& place, const QString& style)
{
    auto* bar = new QFrame(parent);
    bar->setObjectName(name);
    bar->setGeometry(place);
    bar->setStyleSheet(QStringLiteral("QFrame#%1 { %2 }").arg(name, style));
    bar->setAttribute(Qt::WA_TransparentForMouseEvents);
    return bar;
}

} // namespace

// OpenFileBrowser runs before buildControls and layOut, so the state that layOut reads is already
// set up for this server when the window is first drawn.
FileBrowser::FileBrowser(GameSession& session, const ServerRecord& server, QWidget* screen)
    : ToolWindow(session, FilesOptions(server), screen)
{
    setObjectName("FileBrowser");
    OpenFileBrowser(m_state.fileBrowser, server);
    buildControls();
    layOut();
}

FileBrowser::~FileBrowser() = default;

void FileBrowser::buildControls()
{
    // Built before the bars so that, as a sibling created earlier, it stacks behind them and shows
    // as a border around the picked bar. It stays hidden until something is picked.
    m_pickHighlight = Bar(this, "pickHighlight", TwipRect(420, 660, 2925, 510), "background: white; border: none;");
    m_pickHighlight->hide();
    const QString bar = QStringLiteral("background: %1; border: none;").arg(BgrColour(0x00008000).name());
    m_firstBar = Bar(this, "firstBar", TwipRect(480, 720, 2775, 375), bar);
    m_secondBar = Bar(this, "secondBar", TwipRect(480, 1320, 2775, 375), bar);

    // Each label has the same rectangle as its bar and is created after it, so the label sits on
    // top and gets the clicks.
    auto entry = [this](const char* name, const QString& caption, int top) {
        auto* label = new ClickLabel(caption, this);
        label->setObjectName(name);
        label->setGeometry(TwipRect(480, top, 2775, 375));
        label->setFont(GameFont(8.25, true));
        label->setAlignment(Qt::AlignCenter);
        SetTextColour(label, 0x00FFFFFF);
        return label;
    };
    m_firstEntry = entry("firstEntry", tr("File #1"), 720);
    m_secondEntry = entry("secondEntry", tr("File #2"), 1320);
    // Both entries go through pickFile, so a click updates the state and then notifies every open
    // file tool.
    connect(m_firstEntry, &ClickLabel::clicked, this, [this] { pickFile(FileEntry::First); });
    connect(m_secondEntry, &ClickLabel::clicked, this, [this] { pickFile(FileEntry::Second); });

    // The frame and its lines ignore the mouse, so a press on them reaches mousePressEvent and
    // drops the pick.
    auto* frame = new QFrame(this);
    frame->setObjectName("instructionFrame");
    frame->setGeometry(TwipRect(360, 1860, 3015, 855));
    frame->setStyleSheet("QFrame#instructionFrame { border: 1px solid #606060; background: transparent; }");
    frame->setAttribute(Qt::WA_TransparentForMouseEvents);
    const QString lines[] = {tr("Click on the File you want"), tr("Open 'File Ripper' and Copy"),
                             tr("(Upgrades Required)")};
    // The three lines stack 255 twips apart from a top of 60: tops 60, 315 and 570.
    for (int i = 0; i < 3; ++i) {
        auto* line = new QLabel(lines[i], frame);
        line->setGeometry(TwipRect(30, 60 + 255 * i, 2955, 255));
        line->setAlignment(Qt::AlignCenter);
        line->setFont(GameFont(8.25));
        SetTextColour(line, 0x00C0C0C0);
    }

    m_statusLabel = new QLabel(this);
    m_statusLabel->setObjectName("statusLabel");
    m_statusLabel->setGeometry(TwipRect(120, 2820, 2580, 255));
    m_statusLabel->setAlignment(Qt::AlignCenter);
    m_statusLabel->setFont(GameFont(8.25, true));
    SetTextColour(m_statusLabel, 0x0000FF00);

    // The close controls come from ToolWindow and would be covered by the controls created here,
    // so they are raised last.
    for (QWidget* chrome : {static_cast<QWidget*>(m_closeButton), static_cast<QWidget*>(m_closeCross),
                            static_cast<QWidget*>(m_closeHotArea)})
        chrome->raise();
}

// Names and visibility come from the view. The highlight comes from the pick held in the state.
void FileBrowser::drawEntries(const FileBrowserView& view)
{
    m_firstEntry->setText(QString::fromStdString(view.firstName));
    m_secondEntry->setText(QString::fromStdString(view.secondName));
    m_firstEntry->setVisible(view.firstShown);
    m_firstBar->setVisible(view.firstShown);
    m_secondEntry->setVisible(view.secondShown);
    m_secondBar->setVisible(view.secondShown);

    const FileEntry picked = m_state.fileBrowser.picked;
    if (picked == FileEntry::None) {
        m_pickHighlight->hide();
        return;
    }
    // Any pick other than None or First is drawn on the second bar. The highlight is placed 60
    // twips up and left of that bar.
    const QFrame* bar = picked == FileEntry::First ? m_firstBar : m_secondBar;
    m_pickHighlight->move(bar->pos() - QPoint(TwipsToPixels(60), TwipsToPixels(60)));
    m_pickHighlight->show();
}

void FileBrowser::drawView(const FileBrowserView& view)
{
    drawEntries(view);
    m_statusLabel->setText(FileBrowserStatusText(view.status));
}

// Builds a fresh view from the state and draws it in full, status line included.
void FileBrowser::layOut()
{
    drawView(LayOutFileBrowser(m_state.fileBrowser));
}

// PickFile changes the state and returns the view drawn here. The broadcast then also reaches this
// window, but its fileToolsChanged redraws only the entries.
void FileBrowser::pickFile(FileEntry entry)
{
    drawView(PickFile(m_state, entry));
    FileToolsChanged(m_session);
}

// Only the entries are redrawn, so the status text set by the last pick or layout stays.
void FileBrowser::fileToolsChanged()
{
    drawEntries(LayOutFileBrowser(m_state.fileBrowser));
}

void FileBrowser::mousePressEvent(QMouseEvent* event)
{
    // A press on the heading only drags; anywhere else on the window it drops the pick first.
    if (event->button() == Qt::LeftButton && childAt(event->position().toPoint()) != m_heading)
        pickFile(FileEntry::None);
    // The base class gets every press, including those that just dropped the pick.
    ToolWindow::mousePressEvent(event);
}

void FileBrowser::focusInEvent(QFocusEvent* event)
{
    ToolWindow::focusInEvent(event);
    // Each activation lays the window out again from the state.
    layOut();
}

void FileBrowser::closeEvent(QCloseEvent* event)
{
    // The pick is cleared before the base close. Other views are told only afterwards, so they
    // redraw with no pick held.
    PickFile(m_state, FileEntry::None);
    ToolWindow::closeEvent(event);
    FileToolsChanged(m_session);
}
