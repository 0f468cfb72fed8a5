// SPDX-License-Identifier: GPL-3.0-or-later
#include "ui/common/MessageBox.h"

#include <QCloseEvent>
#include <QEventLoop>
#include <QKeyEvent>
#include <QPointer>
#include <vector>

#include "core/GamePaths.h"
#include "platform/GameFont.h"
#include "platform/ModalLoop.h"
#include "platform/Twips.h"
#include "ui/common/GameSession.h"
#include "ui/common/PictureButton.h"
#include "ui/common/SharedPicture.h"

namespace {

// The text with a break chance (a zero-width space) every 20 characters of a word too long for a
// line, such as a long codename or a folder path: the box wraps it instead of cutting it off.
QString BreakableText(const QString& text)
{
    constexpr int Run = 20;
    QString out;
    out.reserve(text.size() + text.size() / Run);
    int run = 0;
    for (const QChar c : text) {
        run = c.isSpace() || c == QChar(0x200B) ? 0 : run + 1;
        if (run > Run && !c.isLowSurrogate()) {
            out += QChar(0x200B);
            run = 1;
        }
        out += c;
    }
    return out;
}

// The modal boxes open now. One modal box at a time: a second waits until the first is closed.
std::vector<QPointer<MessageBox>>& ModalBoxes()
{
    static std::vector<QPointer<MessageBox>> boxes;
    return boxes;
}

MessageBox* OpenModalBox()
{
    for (const QPointer<MessageBox>& box : ModalBoxes())
        if (box && !box->isClosed())
            return box;
    return nullptr;
}

void WaitForModalBoxes()
{
    while (MessageBox* open = OpenModalBox()) {
        QEventLoop loop;
        QObject::connect(open, &FloatingWindow::closed, &loop, &QEventLoop::quit);
        QObject::connect(open, &QObject::destroyed, &loop, &QEventLoop::quit);
        loop.exec(QEventLoop::DialogExec);
    }
}

} // namespace

MessageBox::MessageBox(const GamePaths& paths, const QString& heading, const QString& text, QWidget* screen)
    : FloatingWindow(screen, 3765, 2955)
{
    setObjectName("MessageBox");
    // Each daily charge leaves a box open, so boxes pile up while the player is away: they share one
    // decoded picture.
    setBackground(SharedPicture(this, paths.assetFile("i-01.imz")));
    setClosesToolMenus(true);

    m_heading = new QLabel(heading, this);
    m_heading->setObjectName("heading");
    m_heading->setGeometry(TwipRect(200, 120, 3375, 375));
    m_heading->setFont(GameFont(14.25));
    m_heading->setAlignment(Qt::AlignHCenter | Qt::AlignTop);
    m_heading->setStyleSheet("color: white; background: transparent;");

    QString shown = BreakableText(text);
    shown.replace("\r\n", "\n");
    m_text = new QLabel(shown, this);
    m_text->setObjectName("text");
    m_text->setGeometry(TwipRect(360, 720, 3015, 2055));
    m_text->setFont(GameFont(8.25, true));
    m_text->setAlignment(Qt::AlignHCenter | Qt::AlignTop);
    m_text->setWordWrap(true);
    m_text->setTextFormat(Qt::PlainText);
    m_text->setStyleSheet("color: white; background: transparent;");
    m_heading->setTextFormat(Qt::PlainText);

    m_okButton = new PictureButton(tr("OK"), this);
    m_okButton->setObjectName("okButton");
    m_okButton->setGeometry(TwipRect(2760, 2220, 855, 585));
    connect(m_okButton, &PictureButton::clicked, this, &QWidget::close);

    centreOnScreen();
}

QString MessageBox::heading() const
{
    return m_heading->text();
}

QString MessageBox::text() const
{
    return m_text->text();
}

bool MessageBox::keyPreview(QKeyEvent* event)
{
    switch (event->key()) {
    case Qt::Key_Escape:
    case Qt::Key_Return:
    case Qt::Key_Enter:
    case Qt::Key_Space:
        close();
        return true;
    default:
        return false;
    }
}

MessageBox* ShowMessage(GameSession& session, const QString& heading, const QString& text, MessageMode mode)
{
    if (mode == MessageMode::Modal)
        WaitForModalBoxes();
    auto* box = new MessageBox(session.paths(), heading, text, session.screen());
    // Closing a box switches the control center's clock back on; a mouse move over it closes the
    // control center's tool menus. The session outlives every box.
    QObject::connect(box, &FloatingWindow::closed, [&session] { session.messageBoxClosed(); });
    QObject::connect(box, &FloatingWindow::toolMenusToClose, [&session] { session.closeToolMenus(); });
    if (mode == MessageMode::Modal) {
        ModalBoxes().emplace_back(box);
        RunModal(box);
        std::erase_if(ModalBoxes(), [](const QPointer<MessageBox>& open) { return !open || open->isClosed(); });
        return nullptr;
    }
    box->show();
    box->takeKeyboard();
    return box;
}
