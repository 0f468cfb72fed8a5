// SPDX-License-Identifier: GPL-3.0-or-later
// The game's picture button: shows a picture (with an optional picture under the mouse) or, for the
// buttons that are part of a window's own design (CLOSE, UPGRADE, LOOKUP, SELL FILE ...), a caption
// drawn in the game's style. While the mouse button is held on it, it sits 20 twips right of and
// below its rest position and returns there on release. Emits clicked() on a release over it.
// It takes the focus by Tab (never by a click, so a click leaves the focus where the window keeps
// it), is pressed by Space or Enter while focused, draws a focus ring, and is a button to assistive
// technology named by its caption, or by setAccessibleName() when it shows a picture.
//
// HotSpot is its invisible sibling: a transparent click area with no look of its own (the corner
// hot spots of tool windows, the close hot areas). It stays out of the Tab order (each repeats a
// visible control or a key) but is named for assistive technology.
#pragma once
#include <QAbstractButton>
#include <QFont>
#include <QPixmap>
#include <QPoint>
#include <QString>

class PictureButton : public QAbstractButton {
    Q_OBJECT

public:
    explicit PictureButton(QWidget* parent = nullptr);
    PictureButton(const QString& caption, QWidget* parent);

    void setPicture(const QPixmap& picture);
    void setHoverPicture(const QPixmap& picture);
    void setCaption(const QString& caption);
    QString caption() const { return m_caption; }
    const QPixmap& picture() const { return m_picture; }

    // The 20-twip shift while pressed; on for every button unless a window says otherwise.
    void setPressedOffset(bool on) { m_pressedOffset = on; }

    bool isHovered() const { return m_hovered; }

    // The caption look, also used where a window shows a button picture that is not itself a button.
    enum class Look { Normal, Hover, Pressed };
    static QPixmap renderCaption(const QSize& size, const QString& caption, Look look);
    // The font a caption is drawn in on a button of `size`.
    static QFont captionFont(const QSize& size);

protected:
    void paintEvent(QPaintEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;
    void focusInEvent(QFocusEvent* event) override;
    void focusOutEvent(QFocusEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;
    void enterEvent(QEnterEvent* event) override;
    void leaveEvent(QEvent* event) override;
    void hideEvent(QHideEvent* event) override;

private:
    void returnToRest();

    QPixmap m_picture;
    QPixmap m_hoverPicture;
    QString m_caption;
    bool m_pressedOffset = true;
    bool m_hovered = false;
    bool m_shifted = false;
    QPoint m_rest;
};

class HotSpot : public QAbstractButton {
    Q_OBJECT

public:
    explicit HotSpot(QWidget* parent = nullptr);
    HotSpot(const QString& name, QWidget* parent);

protected:
    void paintEvent(QPaintEvent* event) override;
};
