// SPDX-License-Identifier: GPL-3.0-or-later
// The tool, server and shop windows in German over a running control center: the German shows,
// and every text fits the control that shows it. A text fits when it is no wider than the part of
// its label, button or box the player sees (clipped by the controls around it), in the control's
// own font; word-wrapped texts must fit the label's height instead, and texts the code elides are
// left alone. The texts a status line shows later are checked against that line too. ctest runs
// this once at actual size and once at a fit-screen factor.
#include <QLineEdit>
#include <QListWidget>
#include <QStyle>
#include <QTest>
#include <QTranslator>

#include "ToolTestGame.h"
#include "platform/GameFont.h"
#include "ui/economy/DarkMarket.h"
#include "ui/economy/HardwareShop.h"
#include "ui/economy/SoftwareShop.h"
#include "ui/servers/ChatWindow.h"
#include "ui/servers/PostViewer.h"
#include "ui/servers/ServerBrowser.h"
#include "ui/servers/ServerTexts.h"
#include "ui/tools/AdvancedLookup.h"
#include "ui/tools/AutoProxy.h"
#include "ui/tools/BasicLookup.h"
#include "ui/tools/ConnectionWindow.h"
#include "ui/tools/FileBrowser.h"
#include "ui/tools/FileRipper.h"
#include "ui/tools/MaskViewer.h"
#include "ui/tools/PasswordCracker.h"

using tooltest::Child;
using tooltest::Game;

namespace {

// Looks the text up through the translators installed in initTestCase. With no entry for it,
// QCoreApplication::translate returns the English text unchanged.
QString German(const char* context, const char* english)
{
    return QCoreApplication::translate(context, english);
}

// The width of `widget` the player sees: its own, cut by every parent up to its window.
int SeenWidth(const QWidget* widget)
{
    // Starts from the widget's own rectangle. Each step moves it into the parent's coordinates and
    // cuts it by the parent's rectangle. For example, a label 200 wide at x = 150 in a parent 300
    // wide is left with 150 seen pixels.
    QRect seen = widget->rect();
    // The walk stops at the window, or at a widget that has no parent.
    for (const QWidget* inner = widget; inner && !inner->isWindow() && inner->parentWidget(); inner = inner->parentWidget()) {
        seen.translate(inner->pos());
        seen &= inner->parentWidget()->rect();
    }
    return seen.width();
}

// The button on top of `text`'s ends where `widget` draws it with `alignment`; null when none
// covers it, or when the widget itself lies under another panel.
const QWidget* Covering(const QWidget* window, const QWidget* widget, const QString& text, Qt::Alignment alignment)
{
    const QFontMetrics metrics(widget->font(), widget);
    // The rectangle where the text is drawn inside the contents rectangle with that alignment. A
    // text wider than the rectangle spills past one or both of its sides.
    const QRect drawn = QStyle::alignedRect(Qt::LeftToRight, alignment,
                                            QSize(metrics.horizontalAdvance(text), metrics.height()),
                                            widget->contentsRect());
    // The topmost child of the window under a point given in `widget`'s coordinates.
    const auto onTop = [&](QPoint point) { return window->childAt(widget->mapTo(window, point)); };
    const auto mine = [widget](const QWidget* top) { return top == widget || widget->isAncestorOf(top); };
    // If even the widget's centre is covered by something that is not the widget or one of its
    // children, the widget lies under another panel.
    if (!mine(onTop(widget->rect().center())))
        return nullptr;  // hidden under a panel: the player does not see it
    // Each end is probed one pixel inside the drawn text, at its vertical middle.
    for (const QPoint end : {QPoint(drawn.left() + 1, drawn.center().y()), QPoint(drawn.right() - 1, drawn.center().y())}) {
        const QWidget* top = onTop(end);
        // A covering widget counts only if it is a PictureButton or a direct child of one, and
        // only if it is not part of the widget itself.
        if (top && !mine(top) && (qobject_cast<const PictureButton*>(top) || qobject_cast<const PictureButton*>(top->parentWidget())))
            return top;
    }
    return nullptr;
}

// What does not fit in `window` as it shows now, one line each ("statusLabel: 'text' 230 > 200").
QStringList Overflows(const QWidget* window)
{
    QStringList found;
    // Adds a line only when the text needs more pixels than it has. Equal widths count as a fit.
    const auto report = [&found](const QWidget* widget, const QString& text, int need, int room) {
        if (need > room)
            found << QStringLiteral("%1 '%2' %3 > %4").arg(widget->objectName(), text).arg(need).arg(room);
    };
    for (const QLabel* label : window->findChildren<QLabel*>()) {
        const QString text = label->text();
        // Hidden, empty and rich-text labels are skipped. A rich text's width is not its plain
        // text measured in one font.
        if (!label->isVisibleTo(window) || text.isEmpty() || label->textFormat() == Qt::RichText)
            continue;
        if (text.endsWith(QChar(0x2026)) && !label->toolTip().isEmpty())
            continue;  // elided by the code, the whole text in its tooltip
        if (label->wordWrap()) {
            // A wrapped label may grow downwards, so the height the text needs at the label's
            // contents width is checked against the contents height.
            report(label, text, label->heightForWidth(label->contentsRect().width()), label->contentsRect().height());
            continue;
        }
        // A single-line label is measured in its own font and checked against the width the player
        // actually sees. Then both ends are checked for a button lying over the text.
        report(label, text, QFontMetrics(label->font(), label).horizontalAdvance(text), SeenWidth(label));
        if (const QWidget* button = Covering(window, label, text, label->alignment()))
            found << QStringLiteral("%1 '%2' runs under %3").arg(label->objectName(), text, button->objectName());
    }
    for (const PictureButton* button : window->findChildren<PictureButton*>()) {
        // Buttons with a picture, and buttons with no caption, draw no caption text to measure.
        if (!button->isVisibleTo(window) || button->caption().isEmpty() || !button->picture().isNull())
            continue;
        // The caption is drawn as PictureButton::renderCaption draws it, inside the button's frame.
        QFont font = GameFont(button->height() >= 30 ? 9.75 : 8.25, true);
        font.setLetterSpacing(QFont::AbsoluteSpacing, 1.0);
        // The room is the smaller of the width the player sees and the button's width less 2
        // pixels for the frame.
        report(button, button->caption(), QFontMetrics(font, button).horizontalAdvance(button->caption()),
               std::min(SeenWidth(button), button->width() - 2));
    }
    for (const QLineEdit* box : window->findChildren<QLineEdit*>()) {
        // A line edit's text must fit 4 pixels inside its seen width.
        if (box->isVisibleTo(window) && !box->text().isEmpty())
            report(box, box->text(), QFontMetrics(box->font(), box).horizontalAdvance(box->text()),
                   SeenWidth(box) - 4);
    }
    return found;
}

// Each of `texts` fits `label` as the label would show it.
QStringList LineOverflows(const QLabel* label, const QStringList& texts)
{
    // Measures texts the label will show later, in its current font and against its current seen
    // width. Unlike Overflows, it takes no account of wrapping, elision or covering buttons.
    QStringList found;
    for (const QString& text : texts) {
        const int need = QFontMetrics(label->font(), label).horizontalAdvance(text);
        if (need > SeenWidth(label))
            found << QStringLiteral("%1 '%2' %3 > %4").arg(label->objectName(), text).arg(need).arg(SeenWidth(label));
    }
    return found;
}

// A picture of the window for the eye, when CORVEXIS_GERMAN_SHOTS names a folder.
void Keep(QWidget* window, const QString& name)
{
    // Nothing is saved unless the variable is set.
    const QString folder = qEnvironmentVariable("CORVEXIS_GERMAN_SHOTS");
    if (folder.isEmpty())
        return;
    const QString scale = qEnvironmentVariable("QT_SCALE_FACTOR", "1");
    // The scale factor is part of the file name, so the run at actual size and the run at the
    // fit-screen factor do not overwrite each other's pictures.
    window->grab().save(QStringLiteral("%1/%2-%3.png").arg(folder, name, scale));
}

// QVERIFY2 returns from the test function that uses it, so the check has to expand inside each
// test slot rather than in a helper. The do/while(false) makes the macro a single statement.
#define CHECK_FITS(window)                                                                                  \
    do {                                                                                                    \
        const QStringList overflows = Overflows(window);                                                    \
        QVERIFY2(overflows.isEmpty(), qPrintable(overflows.join("; ")));                                    \
    } while (false)

} // namespace

// The translator is a member, so it outlives every test while it stays installed.
class GermanToolWindowsTest : public QObject {
    Q_OBJECT

    QTranslator m_german;

private slots:
    void initTestCase()
    {
#ifdef CORVEXIS_TOOLS_GERMAN_QM
        // The path is set when the build defines it. A failed load reports that path.
        QVERIFY2(m_german.load(QStringLiteral(CORVEXIS_TOOLS_GERMAN_QM)), CORVEXIS_TOOLS_GERMAN_QM);
        QCoreApplication::installTranslator(&m_german);
        // The default locale is set to German so that texts formatted through QLocale follow
        // German rules too.
        QLocale::setDefault(QLocale(QLocale::German, QLocale::Germany));
#else
        // When initTestCase fails, none of the test functions run, so the whole run fails here.
        QFAIL("the German of the tools was not built: lrelease (qt6-l10n-tools) is missing");
#endif
    }

    void passwordCracker()
    {
        Game game;
        auto* cracker = new PasswordCracker(game.session, game.control);
        // The heading and the placeholder are already German before the window is shown.
        QCOMPARE(Child<QLabel>(cracker, "heading")->text(), QString("Passwort-Knacker"));
        QCOMPARE(Child<QLineEdit>(cracker, "targetBox")->text(), QString("Ziel eingeben"));
        cracker->show();
        CHECK_FITS(cracker);
        // Each status the line can show later. The trace count of 999 gives the message a
        // three-digit number.
        const QStringList lines = {German("PasswordCracker", "Password Cracked"),
                                   German("PasswordCracker", "Crack Failed"),
                                   German("PasswordCracker", "Crack Cancelled"),
                                   German("PasswordCracker", "You are being traced... (%1)").arg(999)};
        QVERIFY2(LineOverflows(Child<QLabel>(cracker, "statusLabel"), lines).isEmpty(),
                 qPrintable(LineOverflows(Child<QLabel>(cracker, "statusLabel"), lines).join("; ")));

        // Focusing the box clears the German placeholder as it clears the English one.
        cracker->activateWindow();
        Child<QLineEdit>(cracker, "targetBox")->setFocus(Qt::OtherFocusReason);
        QTRY_VERIFY(Child<QLineEdit>(cracker, "targetBox")->text().isEmpty());

        Child<QLineEdit>(cracker, "targetBox")->setText("10.1.1.1");
        // Starting and then cancelling a crack puts the cancelled status on the line, which is
        // checked in German and for fit.
        cracker->startCrack();
        cracker->cancelCrack();
        QCOMPARE(Child<QLabel>(cracker, "statusLabel")->text(), QString("Knacken abgebrochen"));
        CHECK_FITS(cracker);
        Keep(cracker, "cracker");
    }

    void connectionWindow()
    {
        Game game;
        auto* connection = new ConnectionWindow(game.session, game.control);
        connection->show();
        CHECK_FITS(connection);
        // The window is checked at every stage it reaches: connected, a wrong password, the menu
        // after the right one, and the balance and transfer view.
        tooltest::ConnectTo(connection, "10.1.1.1");
        QCOMPARE(Child<QLabel>(connection, "statusLabel")->text(), QString("Verbunden mit 10.1.1.1"));
        CHECK_FITS(connection);
        Child<QLineEdit>(connection, "passwordBox")->setText("wrong");
        connection->tryPassword();
        CHECK_FITS(connection);
        Keep(connection, "connection-password");
        Child<QLineEdit>(connection, "passwordBox")->setText("abcdefgh");
        connection->tryPassword();
        CHECK_FITS(connection);
        Keep(connection, "connection-menu");
        connection->showBalance();
        connection->openTransfer();
        CHECK_FITS(connection);
        Keep(connection, "connection-money");

        // The widest forms of the status texts: the longest dotted address and a three-digit trace
        // count.
        const QStringList lines = {
            German("ConnectionWindow", "Server Not Responding (Offline or Shut Down)"),
            German("ConnectionWindow", "Unable to Connect - Unknown Target"),
            German("ConnectionWindow", "Connected to %1").arg("255.255.255.255"),
            German("ConnectionWindow", "Transfer Complete"),
            German("ConnectionWindow", "Server has been shut down and is no longer accessible."),
            German("ConnectionWindow", "You are being traced... (%1)").arg(999),
        };
        const QLabel* status = Child<QLabel>(connection, "statusLabel");
        QVERIFY2(LineOverflows(status, lines).isEmpty(), qPrintable(LineOverflows(status, lines).join("; ")));
        // The balance line shows "Transferring..." in the balance's own font.
        const QLabel* balance = Child<QLabel>(connection, "balanceLabel");
        // 2147483647 is the largest 32-bit int, so it gives the longest balance the line can show.
        const QStringList sums = {German("ConnectionWindow", "Transferring..."), "$2147483647"};
        QVERIFY2(LineOverflows(balance, sums).isEmpty(), qPrintable(LineOverflows(balance, sums).join("; ")));
    }

    void fileBrowserAndRipper()
    {
        Game game;
        auto* connection = new ConnectionWindow(game.session, game.control);
        connection->show();
        tooltest::LogIn(connection, "10.1.1.1", "abcdefgh");
        connection->openFiles();
        auto* browser = game.session.openToolWindow<FileBrowser>();
        QVERIFY(browser);
        QCOMPARE(Child<QLabel>(browser, "statusLabel")->text(), QString("2 Dateien"));
        CHECK_FITS(browser);
        const QStringList lines = {
            German("FileBrowser", "No Files"), German("FileBrowser", "1 File (File Already Ripped)"),
            German("FileBrowser", "2 Files (One Already Ripped)"), German("FileBrowser", "2 Files (Both Files Ripped)"),
            German("FileBrowser", "File #1 Selected"), German("FileBrowser", "File #2 Selected")};
        const QLabel* status = Child<QLabel>(browser, "statusLabel");
        QVERIFY2(LineOverflows(status, lines).isEmpty(), qPrintable(LineOverflows(status, lines).join("; ")));
        Keep(browser, "files");

        // The ripper is opened through the session directly rather than through the tools menu.
        game.session.openTool(ToolEntry::FileRipper, game.control);
        auto* ripper = game.session.openToolWindow<FileRipper>();
        QVERIFY(ripper);
        QCOMPARE(Child<QLabel>(ripper, "fileLabel")->text(), QString("Keine Datei gewählt"));
        CHECK_FITS(ripper);
        // The pick is set in the state directly, and fileToolsChanged makes the ripper take it.
        // Storing it then shows the notices, which are checked for fit as well.
        game.state.agent.pickedFile = "plans.txt";
        ripper->fileToolsChanged();
        ripper->storeFile();
        QVERIFY(Child<QLabel>(ripper, "storedNotice")->isVisible());
        CHECK_FITS(ripper);
        Keep(ripper, "ripper");
    }

    void lookups()
    {
        Game game;
        game.state.tools.ipLookup = true;
        for (const bool advanced : {false, true}) {
            // The cast gives both branches of the conditional the same type, so either lookup can
            // go through one ToolWindow pointer.
            ToolWindow* lookup = advanced ? static_cast<ToolWindow*>(new AdvancedLookup(game.session, game.control))
                                          : new BasicLookup(game.session, game.control);
            lookup->show();
            CHECK_FITS(lookup);
            Child<QLineEdit>(lookup, "targetBox")->setText("red.fox.com");
            Child<PictureButton>(lookup, "lookupButton")->click();
            // The result box must be showing before the second fit check, so the lookup result is
            // measured too.
            QVERIFY(Child<QFrame>(lookup, "resultBox")->isVisible());
            CHECK_FITS(lookup);
            Keep(lookup, advanced ? "lookup-advanced" : "lookup-basic");
            lookup->close();
        }
    }

    void postViewerAndServers()
    {
        Game game;
        PostViewer* viewer = PostViewer::showText(game.session, "Day 1 (3 AM) news", "Nothing new.", game.control);
        CHECK_FITS(viewer);
        Keep(viewer, "post");
        for (const ServerMode mode : {ServerMode::Hacker, ServerMode::News, ServerMode::Chat}) {
            ServerBrowser* browser = OpenInfoServer(game.session, mode, game.control);
            // fillTick is run by hand so that the server's content is in place before it is
            // measured.
            browser->fillTick();
            CHECK_FITS(browser);
            Keep(browser, QStringLiteral("server-%1").arg(static_cast<int>(mode)));
            browser->close();
        }
        QCOMPARE(ServerHeadingOf(game, ServerMode::Chat), QString("Chat-Server"));
    }

    void chat()
    {
        Game game;
        auto* chat = new ChatWindow(game.session, "the plague", game.control);
        chat->show();
        // QTRY_COMPARE waits, because the check allows for the heading's text arriving after the
        // window is shown.
        QTRY_COMPARE(Child<QLabel>(chat, "heading")->text(), QString("Chat - the plague"));
        CHECK_FITS(chat);
        Keep(chat, "chat");
    }

    void darkMarketAndShops()
    {
        Game game;
        game.state.tools.darkMarket = true;
        game.state.agent.heldFile = "plans.txt";
        // A held file that is already stored lets the market show its sell price.
        game.state.ripper.stored = true;
        auto* market = new DarkMarket(game.session, game.control);
        market->show();
        QVERIFY(Child<QLabel>(market, "priceLabel")->text().startsWith("Verkaufspreis: $"));
        CHECK_FITS(market);
        Keep(market, "market-sell");
        Child<PictureButton>(market, "publicTab")->click();
        CHECK_FITS(market);
        Keep(market, "market-public");

        auto* software = new SoftwareShop(game.session, game.control);
        software->show();
        auto* tools = Child<QListWidget>(software, "toolList");
        // Every row is selected in turn, because the detail labels change with the row.
        for (int row = 0; row < tools->count(); ++row) {
            tools->setCurrentRow(row);
            CHECK_FITS(software);
        }
        // Row n stays item n whatever the German names: the last row is the IP lookup at its price.
        QCOMPARE(Child<QLabel>(software, "toolName")->text(), QString("IP-Suche"));
        QCOMPARE(Child<QLabel>(software, "toolPrice")->text(), QString("8000"));
        Keep(software, "software");

        auto* hardware = new HardwareShop(game.session, game.control);
        hardware->show();
        auto* cpus = Child<QListWidget>(hardware, "cpuList");
        QVERIFY(cpus->count() > 0);
        QVERIFY2(cpus->item(0)->text().contains(" MHz - $"), qPrintable(cpus->item(0)->text()));
        cpus->setCurrentRow(0);
        // The upgrade button is shown by hand so that its caption is measured too, since Overflows
        // skips hidden buttons.
        Child<PictureButton>(hardware, "upgradeButton")->show();
        CHECK_FITS(hardware);
        Keep(hardware, "hardware");
        // The purchase reads the rules' entry, not the German row.
        const int speed = cpus->item(0)->text().section(' ', 0, 0).toInt();
        Child<PictureButton>(hardware, "upgradeButton")->click();
        QCOMPARE(game.state.agent.cpuSpeed, speed);
        // The confirmation must appear in German.
        QVERIFY(Game::TakeMessage("Neue CPU eingebaut", "Die neue Hardware steckt jetzt in deinem System."));
    }

    void maskViewerAndProxy()
    {
        Game game;
        auto* mask = new MaskViewer(game.session, game.control);
        mask->show();
        CHECK_FITS(mask);
        auto* proxy = new AutoProxy(game.session, game.control);
        proxy->show();
        CHECK_FITS(proxy);
        Keep(proxy, "proxy");
    }

    // The boxes these windows open: the heading on one line, the text above the OK button (or no
    // lower than the English text reaches).
    void messageBoxes()
    {
        Game game;
        // English source texts with their translation contexts. Each one is shown once translated
        // and measured once in English.
        const struct {
            const char* context;
            const char* heading;
            const char* text;
        } messages[] = {
            {"ConnectionWindow", "Already Connected",
             "You are already connected to a computer on the password cracker. Please wait until that operation is "
             "complete."},
            {"ConnectionWindow", "Unable to Connect", "Check you are using the correct IP Address or hostname"},
            {"ConnectionWindow", "Invalid Account",
             "The Bank Code you entered (%1) is not recognized by our system. You can check your Bank Code at the "
             "bottom of the screen."},
            {"ConnectionWindow", "Account Empty", "There is no money here to transfer."},
            {"PasswordCracker", "Already Connected",
             "You are already connected to a computer. Please wait until that operation is complete."},
            {"PasswordCracker", "No Password", "This server (%1) is not password protected."},
            {"DarkMarket", "Sale Rejected", "Your account can not hold any more money."},
            {"DarkMarket", "Sale Failed",
             "The sale of %1 could not be written down:\r\n%2\r\n\r\nThe file was not sold and you still hold it. Free "
             "some disk space or make the saved folder writable, then sell it again."},
            {"HardwareShop", "Purchase Rejected", "There is nothing good about downgrading your system."},
            {"HardwareShop", "Faster CPU Installed", "The new hardware has been installed in your system."},
            {"SoftwareShop", "Purchase Rejected", "You already have this upgrade."},
            {"SoftwareShop", "Software Installed", "It is now on the tools menu."},
            {"PostViewer", "Add IP", "Double Click on an IP Address to add it to your data list."},
        };
        // The placeholders are filled with long samples, so each message is measured near its
        // widest.
        const auto filled = [](QString text) {
            return text.replace("%1", "255.255.255.255").replace("%2", "No space left on device");
        };
        // The text's height in a box of its own.
        const auto height = [&game](const QString& heading, const QString& text) {
            // Modeless, so the box opens without blocking. The body's height is taken at its own
            // width, then the box is closed.
            MessageBox* box = ShowMessage(game.session, heading, text, MessageMode::Modeless);
            const QLabel* body = Child<QLabel>(box, "text");
            const int height = body->heightForWidth(body->width());
            box->close();
            return height;
        };
        struct Shown {
            QString heading;
            QString text;
            int englishHeight;
        };
        std::vector<Shown> shown;
        for (const auto& message : messages)
            shown.push_back({German(message.context, message.heading), filled(German(message.context, message.text)),
                             height(message.heading, filled(message.text))});
        for (const ServerMode mode : {ServerMode::Hacker, ServerMode::News, ServerMode::Chat})
            shown.push_back({ServerInformation(mode, 12)->heading, ServerInformation(mode, 12)->text, 0});
        for (const auto& [heading, text, englishHeight] : shown) {
            MessageBox* box = ShowMessage(game.session, heading, text, MessageMode::Modeless);
            QVERIFY(box);
            CHECK_FITS(box);
            const QLabel* body = Child<QLabel>(box, "text");
            // The room is the larger of the gap between the body's top and the OK button, and the
            // English height.
            const int room = std::max(Child<PictureButton>(box, "okButton")->y() - body->y(), englishHeight);
            QVERIFY2(body->heightForWidth(body->width()) <= room,
                     qPrintable(QStringLiteral("%1: %2 > %3").arg(heading).arg(body->heightForWidth(body->width())).arg(room)));
            // Only the sale-failed box is saved as a picture, and only when the pictures folder
            // variable is set.
            if (qEnvironmentVariableIsSet("CORVEXIS_GERMAN_SHOTS") && heading == German("DarkMarket", "Sale Failed"))
                Keep(box, "message-sale-failed");
            box->close();
        }
    }

private:
    // Opens the information server for `mode`, fills it and returns its heading. The browser is
    // left open.
    static QString ServerHeadingOf(Game& game, ServerMode mode)
    {
        ServerBrowser* browser = OpenInfoServer(game.session, mode, game.control);
        browser->fillTick();
        return Child<QLabel>(browser, "heading")->text();
    }
};

// QTEST_MAIN builds main() for this class. The moc include is needed because a Q_OBJECT class is
// declared in this .cpp file.
QTEST_MAIN(GermanToolWindowsTest)
#include "GermanToolWindowsTest.moc"
