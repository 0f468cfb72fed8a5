// The post viewer: a small read-only window showing one titled text. The server browser opens one
// for every post; other windows show their titled texts in it (the welcome post, the trace-tracker
// help, about texts, descriptions, game files). A double click on an address in the text adds it
// to the quick list marked " *".
//
// Every text gets a window of its own; a viewer keeps the texts it was shown with.
#pragma once
#include <QString>
#include <QTimer>

#include "rules/servers/PostViewerRules.h"
#include "ui/common/ToolWindow.h"

class PostTextBox;
class QWidget;

class PostViewer : public ToolWindow {
    Q_OBJECT

public:
    // `screen` null: the session's screen.
    explicit PostViewer(GameSession& session, QWidget* screen = nullptr);

    // Whether a "%" in the text is a line break (posts and the game's own texts) or a percent sign
    // that stays (texts that already have their line breaks as CR LF, such as a stolen file).
    enum class PercentSigns { BreakLines, Keep };

    // Opens a new viewer showing `heading` and `text` and returns it.
    static PostViewer* ShowText(GameSession& session, const QString& heading, const QString& text,
                               QWidget* screen = nullptr, PercentSigns percent = PercentSigns::BreakLines);

    // Set before the window is shown; read once, when it first appears.
    QString MyHead;
    QString MyMain;
    PercentSigns Percent = PercentSigns::BreakLines;

    // The double click's work once the word is selected: a message for an empty selection,
    // nothing for a word without an address, else the address with " *" into the quick list.
    void PickAddress(const QString& selection);
    // The help button.
    void Image7_Click();

    // Scrolls one step for each arrow held; runs from an arrow's press until no arrow is held.
    void Timer2_Timer();

    PostTextBox* Label1 = nullptr;
    PictureButton* iup = nullptr;
    PictureButton* idown = nullptr;
    QWidget* Shape1 = nullptr;
    PictureButton* Image7 = nullptr;
    QTimer Timer2;

protected:
    void showEvent(QShowEvent* event) override;

private:
    void ShowTexts();
    void ScrollBody(ScrollDirection direction);
    void ArrowHeld(bool& held, bool now);

    bool m_shown = false;
    bool m_upHeld = false;
    bool m_downHeld = false;
};
