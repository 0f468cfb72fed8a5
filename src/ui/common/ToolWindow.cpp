// SPDX-License-Identifier: GPL-3.0-or-later
#include "ui/common/ToolWindow.h"

#include <QApplication>
#include <QKeyEvent>
#include <QPainter>
#include <QPointer>
#include <QStyle>
#include <algorithm>

#include "platform/GameFont.h"
#include "platform/PictureLoader.h"
#include "platform/Twips.h"
#include "ui/common/GameSession.h"
#include "ui/common/SharedPicture.h"

namespace {

// The delay between a close-all request and the tick that checks the flag; the header's 100 ms
// figure is this value.
constexpr int CloseAllIntervalMs = 100;

// The close cross: a small X drawn in the chrome's blue, brighter under the mouse.
QPixmap CrossPicture(const QSize& size, const QColor& colour)
{
    QPixmap pixmap = CanvasPixmap(size);
    // A transparent start, so only the two strokes cover whatever lies under the button.
    pixmap.fill(Qt::transparent);
    QPainter painter(&pixmap);
    painter.setRenderHint(QPainter::Antialiasing);
    painter.setPen(QPen(colour, 1.6, Qt::SolidLine, Qt::RoundCap));
    // The inset keeps the 1.6-pixel round-capped strokes inside the pixmap: a 10 x 10 cross runs
    // from 1.5 to 8.5 on each axis.
    const QRectF box = QRectF(QPoint(), size).adjusted(1.5, 1.5, -1.5, -1.5);
    painter.drawLine(box.topLeft(), box.bottomRight());
    painter.drawLine(box.topRight(), box.bottomLeft());
    return pixmap;
}

// One mark per corner hot spot; paintEvent pairs each spot with its mark.
enum class CornerGlyph { Cascade, TopRight, BottomLeft, BottomRight };

// The small marks under the invisible corner hot spots: two stacked frames for the cascade, an
// arrow into the corner each snap goes to.
void DrawCornerGlyph(QPainter& painter, const QRect& place, CornerGlyph glyph)
{
    // The mark sits 3.5 pixels inside its hot spot on every side: a 15-pixel spot gives an 8-pixel
    // box.
    const QRectF box = QRectF(place).adjusted(3.5, 3.5, -3.5, -3.5);
    painter.setPen(QPen(QColor(110, 150, 240, 200), 1.2, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
    painter.setBrush(Qt::NoBrush);
    if (glyph == CornerGlyph::Cascade) {
        // Each frame is two thirds of the box, and the second is offset a third down and right: in
        // a 9-pixel box, 6 x 6 frames at 0 and at 3.
        const double step = box.width() / 3.0;
        painter.drawRect(QRectF(box.left(), box.top(), box.width() - step, box.height() - step));
        painter.drawRect(QRectF(box.left() + step, box.top() + step, box.width() - step, box.height() - step));
        return;
    }
    QPointF corner;
    QPointF from;
    // Cascade has already returned, so the default case is only BottomRight.
    switch (glyph) {
    case CornerGlyph::TopRight: corner = box.topRight(); from = box.bottomLeft(); break;
    case CornerGlyph::BottomLeft: corner = box.bottomLeft(); from = box.topRight(); break;
    default: corner = box.bottomRight(); from = box.topLeft(); break;
    }
    painter.drawLine(from, corner);
    // Both arms leave the corner back towards `from`, each 55% of the box width. For TopRight,
    // `from` lies left and below, so dx is negative and dy positive: the arms run left and down.
    const double arm = box.width() * 0.55;
    const double dx = from.x() < corner.x() ? -arm : arm;
    const double dy = from.y() < corner.y() ? -arm : arm;
    painter.drawLine(corner, corner + QPointF(dx, 0));
    painter.drawLine(corner, corner + QPointF(0, dy));
}

} // namespace

ToolWindow::ToolWindow(GameSession& session, const ToolWindowOptions& options, QWidget* screen)
    : FloatingWindow(screen ? screen : session.screen(), options.widthTwips, options.heightTwips),
      m_session(session),
      m_state(session.state()),
      m_keys(options.keys),
      m_closeAll(options.closeAllTimer),
      m_cascade(options.cascade ? options.cascade : &session.cascade())
{
    setLayer(FloatingLayer::Tool);
    // Ready before registering: a window opened while the close-all flag is set starts it at once.
    m_closeAllTimer.setInterval(CloseAllIntervalMs);
    m_closeAllTimer.setSingleShot(true);
    connect(&m_closeAllTimer, &QTimer::timeout, this, &ToolWindow::closeAllTick);
    session.addToolWindow(this);
    // An empty name means no background. SharedPicture lets windows with the same picture at the
    // same scale share one decoded copy, kept while this window lives.
    if (!options.background.empty())
        setBackground(SharedPicture(this, m_state.paths.assetFile(options.background)));
    // The chrome comes before placement; the tool's own controls come after, in the derived
    // constructor, which is why showEvent reorders Tab.
    buildChrome(options.heading);
    setClosesToolMenus(options.toolMenuClosing == ToolMenuClosing::On);
    connect(this, &FloatingWindow::toolMenusToClose, this, [this] { m_session.closeToolMenus(); });

    // Placement runs last, once the window has its final size, since both paths start from the
    // window's geometry.
    if (options.placement == ToolPlacement::Cascade)
        cascadeHere();
    else
        centreOnScreen();
}

ToolWindow::~ToolWindow() = default;

void ToolWindow::buildChrome(const QString& heading)
{
    // Places for a 3765 x 3465 window, kept at the same distance from the right and bottom edges
    // for other sizes; tools whose layout differs move them.
    const int w = PixelsToTwips(width());
    const int h = PixelsToTwips(height());

    m_heading = new QLabel(heading, this);
    m_heading->setObjectName("heading");
    // The heading box starts at the same x as the top-right snap spot and covers it; paintEvent
    // hides that mark only where the heading's text falls.
    m_heading->setGeometry(TwipRect(360, 120, w - 1110, 255));
    m_heading->setFont(GameFont(9.75, true));
    m_heading->setStyleSheet("color: white; background: transparent;");
    m_heading->setAlignment(Qt::AlignCenter);

    m_closeHotArea = new HotSpot(tr("Close"), this);
    m_closeHotArea->setObjectName("closeHotArea");
    // At 495 twips from w - 405, the hot area reaches 90 twips past the right edge, where the
    // window clips it. It encloses the cross at (w - 285, 160).
    m_closeHotArea->setGeometry(TwipRect(w - 405, 0, 495, 495));
    connect(m_closeHotArea, &HotSpot::clicked, this, &QWidget::close);

    m_closeCross = new PictureButton(this);
    m_closeCross->setObjectName("closeCross");
    m_closeCross->setGeometry(TwipRect(w - 285, 160, 135, 150));
    // Both pictures are drawn at the button's pixel size: blue at rest, green under the mouse.
    m_closeCross->setPicture(CrossPicture(m_closeCross->size(), QColor(140, 170, 240)));
    m_closeCross->setHoverPicture(CrossPicture(m_closeCross->size(), QColor(128, 255, 128)));
    m_closeCross->setPressedOffset(false);
    // The keyboard has CLOSE and Esc; a screen reader still meets the cross.
    m_closeCross->setAccessibleName(tr("Close"));
    // With no focus, Tab never stops on the cross.
    m_closeCross->setFocusPolicy(Qt::NoFocus);
    m_closeCross->setToolTip(tr("Close this window"));
    m_closeHotArea->setToolTip(m_closeCross->toolTip());
    connect(m_closeCross, &PictureButton::clicked, this, &QWidget::close);

    m_closeButton = new PictureButton(tr("CLOSE"), this);
    m_closeButton->setObjectName("closeButton");
    // The CLOSE button ends 180 twips from the right edge (w - 1005 + 825) and 165 from the bottom
    // (h - 465 + 300).
    m_closeButton->setGeometry(TwipRect(w - 1005, h - 465, 825, 300));
    connect(m_closeButton, &PictureButton::clicked, this, &QWidget::close);

    m_cascadeSpot = new HotSpot(tr("Cascade"), this);
    m_cascadeSpot->setObjectName("cascadeSpot");
    // The cascade spot takes the top-left corner, left of where the heading box begins.
    m_cascadeSpot->setGeometry(TwipRect(120, 120, 225, 225));
    m_cascadeSpot->setToolTip(tr("Cascade: move this window to the next place in the pile"));
    connect(m_cascadeSpot, &HotSpot::clicked, this, &ToolWindow::cascadeHere);

    m_snapTopRight = new HotSpot(tr("Move to the top right"), this);
    m_snapTopRight->setObjectName("snapTopRight");
    m_snapTopRight->setGeometry(TwipRect(360, 120, 225, 225));
    m_snapTopRight->setToolTip(tr("Move this window to the top right of the work area"));
    connect(m_snapTopRight, &HotSpot::clicked, this, &ToolWindow::snapToTopRight);

    m_snapBottomLeft = new HotSpot(tr("Move to the bottom left"), this);
    m_snapBottomLeft->setObjectName("snapBottomLeft");
    // Both bottom spots end 160 twips above the bottom edge (h - 385 + 225).
    m_snapBottomLeft->setGeometry(TwipRect(120, h - 385, 225, 225));
    m_snapBottomLeft->setToolTip(tr("Move this window to the bottom left of the work area"));
    connect(m_snapBottomLeft, &HotSpot::clicked, this, &ToolWindow::snapToBottomLeft);

    m_snapBottomRight = new HotSpot(tr("Move to the bottom right"), this);
    m_snapBottomRight->setObjectName("snapBottomRight");
    m_snapBottomRight->setGeometry(TwipRect(360, h - 385, 225, 225));
    m_snapBottomRight->setToolTip(tr("Move this window to the bottom right of the work area"));
    connect(m_snapBottomRight, &HotSpot::clicked, this, &ToolWindow::snapToBottomRight);
}

TwipPoint ToolWindow::workAreaOriginTwips() const
{
    // The origin is asked for the window's parent, the screen it floats on.
    return m_session.workAreaOrigin(parentWidget());
}

void ToolWindow::showEvent(QShowEvent* event)
{
    // The chrome is built before the tool's own controls, so Tab would meet CLOSE first: it goes
    // to the end of the window's round, after everything the tool added.
    QWidget* last = nullptr;
    // The walk follows the focus chain from this window until it wraps back to it. isAncestorOf
    // keeps only this window's descendants, so `last` ends as the last one the chain reaches.
    for (QWidget* next = nextInFocusChain(); next && next != this; next = next->nextInFocusChain())
        if (isAncestorOf(next))
            last = next;
    // Once CLOSE is already last, later shows change nothing. setTabOrder puts CLOSE right after
    // `last`.
    if (last && last != m_closeButton)
        QWidget::setTabOrder(last, m_closeButton);
    FloatingWindow::showEvent(event);
}

void ToolWindow::closeAllTick()
{
    // closeAllTick is public and may also be called directly; stopping first makes closeAllPending
    // false from here on.
    m_closeAllTimer.stop();
    // The flag is read at the tick, not at the request: a flag cleared within the 100 ms leaves
    // the window open.
    if (m_state.closeAllTools)
        close();
}

void ToolWindow::closeAllRequested()
{
    // Windows built with CloseAllTimer::Off ignore the request.
    if (m_closeAll == CloseAllTimer::On && !m_closeAllTimer.isActive())
        m_closeAllTimer.start();
}

void ToolWindow::cascadeHere()
{
    // Passes the cascade state chosen in the constructor, the session's unless the options gave
    // one.
    moveToTwips(CascadeWindow(*m_cascade, geometryTwips(), workAreaOriginTwips()));
}

void ToolWindow::snapToTopRight()
{
    // Each snap computes only a new position from the current geometry and the work area's origin;
    // the size stays.
    moveToTwips(SnapTopRight(geometryTwips(), workAreaOriginTwips()));
}

void ToolWindow::snapToBottomRight()
{
    moveToTwips(SnapBottomRight(geometryTwips(), workAreaOriginTwips()));
}

void ToolWindow::snapToBottomLeft()
{
    moveToTwips(SnapBottomLeft(geometryTwips(), workAreaOriginTwips()));
}

void ToolWindow::paintEvent(QPaintEvent* event)
{
    // The base class paints the background first; the marks and the cross frame go over it.
    FloatingWindow::paintEvent(event);
    QPainter painter(this);
    painter.setRenderHint(QPainter::Antialiasing);
    const std::pair<HotSpot*, CornerGlyph> spots[] = {{m_cascadeSpot, CornerGlyph::Cascade},
                                                      {m_snapTopRight, CornerGlyph::TopRight},
                                                      {m_snapBottomLeft, CornerGlyph::BottomLeft},
                                                      {m_snapBottomRight, CornerGlyph::BottomRight}};
    // Where the heading's text actually lies: a mark never sits under a left-aligned heading.
    QRect headingText;
    // Without visible heading text, headingText stays a null rectangle, which intersects nothing,
    // so all four marks are drawn.
    if (m_heading && m_heading->isVisible() && !m_heading->text().isEmpty()) {
        const QRect area = m_heading->geometry();
        // The rectangle the text really takes inside the label: a short centred heading leaves the
        // box's left end, over the top-right snap spot, clear.
        headingText = QStyle::alignedRect(Qt::LeftToRight, m_heading->alignment(),
                                          m_heading->fontMetrics().size(0, m_heading->text()), area);
    }
    for (const auto& [spot, glyph] : spots)
        if (spot && spot->isVisible() && !spot->geometry().intersects(headingText))
            DrawCornerGlyph(painter, spot->geometry(), glyph);
    // A small frame around the close cross.
    if (m_closeCross && m_closeCross->isVisible()) {
        // Without antialiasing, the one-pixel outline lands on whole pixels instead of blurring
        // across two.
        painter.setRenderHint(QPainter::Antialiasing, false);
        painter.setPen(QColor(64, 120, 204, 200));
        painter.setBrush(Qt::NoBrush);
        // The outline of a QRect is drawn one pixel past its right and bottom edges, so -4 and +3
        // leave an even gap around the cross.
        painter.drawRect(m_closeCross->geometry().adjusted(-4, -4, 3, 3));
    }
}

bool ToolWindow::keyPreview(QKeyEvent* event)
{
    // Only Esc, and only with EscCloses; true is returned only after closing, and every other key
    // gives false.
    if (m_keys == ToolKeys::EscCloses && event->key() == Qt::Key_Escape) {
        close();
        return true;
    }
    return false;
}

void ToolWindow::dragFinished()
{
    const WindowRect place = geometryTwips();
    const TwipPoint origin = workAreaOriginTwips();
    // After a drag, only the left and top are clamped against the work area, computed from the
    // same geometry; the size is kept.
    moveToTwips({ClampWindowLeft(place, origin), ClampWindowTop(place, origin)});
}
