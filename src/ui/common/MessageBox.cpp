#include "ui/common/MessageBox.h"

#include <QCloseEvent>
#include <QKeyEvent>

#include "core/GamePaths.h"
#include "platform/GameFont.h"
#include "platform/ModalLoop.h"
#include "platform/PictureLoader.h"
#include "platform/Twips.h"
#include "ui/common/GameSession.h"
#include "ui/common/PictureButton.h"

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

} // namespace

MessageBox::MessageBox(const GamePaths& paths, const QString& heading, const QString& text, QWidget* screen)
    : FloatingWindow(screen, 3765, 2955)
{
    setObjectName("MessageBox");
    SetBackground(LoadPicture(paths.AssetFile("i-01.imz")));
    SetClosesToolMenus(true);

    lblHead = new QLabel(heading, this);
    lblHead->setObjectName("lblHead");
    lblHead->setGeometry(TwipRect(200, 120, 3375, 375));
    lblHead->setFont(GameFont(14.25));
    lblHead->setAlignment(Qt::AlignHCenter | Qt::AlignTop);
    lblHead->setStyleSheet("color: white; background: transparent;");

    QString shown = BreakableText(text);
    shown.replace("\r\n", "\n");
    lblText = new QLabel(shown, this);
    lblText->setObjectName("lblText");
    lblText->setGeometry(TwipRect(360, 720, 3015, 2055));
    lblText->setFont(GameFont(8.25, true));
    lblText->setAlignment(Qt::AlignHCenter | Qt::AlignTop);
    lblText->setWordWrap(true);
    lblText->setTextFormat(Qt::PlainText);
    lblText->setStyleSheet("color: white; background: transparent;");
    lblHead->setTextFormat(Qt::PlainText);

    Command1 = new PictureButton("OK", this);
    Command1->setObjectName("Command1");
    Command1->setGeometry(TwipRect(2760, 2220, 855, 585));
    connect(Command1, &PictureButton::clicked, this, &QWidget::close);

    CentreOnScreen();
}

bool MessageBox::KeyPreview(QKeyEvent* event)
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

MessageBox* SayMessage(GameSession& session, const QString& heading, const QString& text, int mode)
{
    auto* box = new MessageBox(session.Paths(), heading, text, session.Screen());
    // Closing a box switches the control center's clock back on; a mouse move over it closes the
    // control center's tool menus. The session outlives every box.
    QObject::connect(box, &FloatingWindow::closed, [&session] { session.MessageBoxClosed(); });
    QObject::connect(box, &FloatingWindow::toolMenusToClose, [&session] { session.CloseToolMenus(); });
    if (mode == ModalMessage) {
        RunModal(box);
        return nullptr;
    }
    box->show();
    return box;
}
