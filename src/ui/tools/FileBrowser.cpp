#include "ui/tools/FileBrowser.h"

#include <QMouseEvent>

#include "platform/GameFont.h"
#include "platform/Twips.h"
#include "ui/tools/ToolControls.h"

namespace {

ToolWindowOptions FilesOptions(const ServerRecord& server)
{
    ToolWindowOptions options;
    options.heading = "Files (" + QString::fromStdString(server.ip) + ")";
    options.closeAllTimer = CloseAllTimer::On;
    options.toolMenuClosing = ToolMenuClosing::On;
    return options;
}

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

FileBrowser::FileBrowser(GameSession& session, const ServerRecord& server, QWidget* screen)
    : ToolWindow(session, FilesOptions(server), screen)
{
    setObjectName("FileBrowser");
    m_browser.server = server;
    BuildControls();
    InitSet();
}

FileBrowser::~FileBrowser() = default;

void FileBrowser::BuildControls()
{
    FileSel = Bar(this, "FileSel", TwipRect(420, 660, 2925, 510), "background: white; border: none;");
    FileSel->hide();
    const QString bar = QStringLiteral("background: %1; border: none;").arg(VbColor(0x00008000).name());
    Shape1 = Bar(this, "Shape1", TwipRect(480, 720, 2775, 375), bar);
    Shape2 = Bar(this, "Shape2", TwipRect(480, 1320, 2775, 375), bar);

    auto entry = [this](const QString& caption, int top) {
        auto* label = new ClickLabel(caption, this);
        label->setGeometry(TwipRect(480, top, 2775, 375));
        label->setFont(GameFont(8.25, true));
        label->setAlignment(Qt::AlignCenter);
        SetTextColour(label, 0x00FFFFFF);
        return label;
    };
    f1 = entry("File #1", 720);
    f1->setObjectName("f1");
    f2 = entry("File #2", 1320);
    f2->setObjectName("f2");
    connect(f1, &ClickLabel::clicked, this, [this] { SelFile(1); });
    connect(f2, &ClickLabel::clicked, this, [this] { SelFile(2); });

    auto* frame = new QFrame(this);
    frame->setObjectName("InstructionFrame");
    frame->setGeometry(TwipRect(360, 1860, 3015, 855));
    frame->setStyleSheet("QFrame#InstructionFrame { border: 1px solid #606060; background: transparent; }");
    frame->setAttribute(Qt::WA_TransparentForMouseEvents);
    const char* lines[] = {"Click on the File you want", "Open 'File Ripper' and Copy", "(Upgrades Required)"};
    for (int i = 0; i < 3; ++i) {
        auto* line = new QLabel(lines[i], frame);
        line->setGeometry(TwipRect(30, 60 + 255 * i, 2955, 255));
        line->setAlignment(Qt::AlignCenter);
        line->setFont(GameFont(8.25));
        SetTextColour(line, 0x00C0C0C0);
    }

    ff = new QLabel(this);
    ff->setObjectName("ff");
    ff->setGeometry(TwipRect(120, 2820, 2580, 255));
    ff->setAlignment(Qt::AlignCenter);
    ff->setFont(GameFont(8.25, true));
    SetTextColour(ff, 0x0000FF00);

    for (QWidget* chrome : {static_cast<QWidget*>(m_closeButton), static_cast<QWidget*>(m_closeCross),
                            static_cast<QWidget*>(m_closeHotArea)})
        chrome->raise();
}

void FileBrowser::Show(const FileBrowserView& view)
{
    m_view = view;
    f1->setText(QString::fromStdString(view.f1Caption));
    f2->setText(QString::fromStdString(view.f2Caption));
    f1->setVisible(view.f1Visible);
    Shape1->setVisible(view.f1Visible);
    f2->setVisible(view.f2Visible);
    Shape2->setVisible(view.f2Visible);
    ff->setText(QString::fromStdString(view.status));
}

void FileBrowser::InitSet()
{
    Show(::InitSet(m_browser));
}

void FileBrowser::SelFile(int index)
{
    Show(::SelFile(m_browser, m_state.agent, index));
    if (m_browser.picked == 0) {
        FileSel->hide();
        return;
    }
    const QFrame* bar = m_browser.picked == 1 ? Shape1 : Shape2;
    FileSel->move(bar->pos() - QPoint(TwipsToPixels(60), TwipsToPixels(60)));
    FileSel->show();
}

void FileBrowser::FileSold(const std::string& fileName)
{
    FileBrowserView view = m_view;
    if (!MarkFileSold(m_browser, view, fileName))
        return;
    FileSel->hide();
    // The entries go at once; the status line waits for the next InitSet.
    m_view = view;
    f1->setVisible(view.f1Visible);
    Shape1->setVisible(view.f1Visible);
    f2->setVisible(view.f2Visible);
    Shape2->setVisible(view.f2Visible);
}

void FileBrowser::mousePressEvent(QMouseEvent* event)
{
    // A press on the heading only drags; anywhere else on the window it drops the pick first.
    if (event->button() == Qt::LeftButton && childAt(event->position().toPoint()) != m_heading)
        SelFile(0);
    ToolWindow::mousePressEvent(event);
}

void FileBrowser::focusInEvent(QFocusEvent* event)
{
    ToolWindow::focusInEvent(event);
    InitSet();
}

void FileBrowser::closeEvent(QCloseEvent* event)
{
    m_state.agent.pickedFile.clear();
    ToolWindow::closeEvent(event);
}
