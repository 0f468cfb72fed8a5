#include "ui/menu/DamagedSaveBox.h"

#include <QKeyEvent>

#include "core/GamePaths.h"
#include "platform/GameFont.h"
#include "platform/ModalLoop.h"
#include "platform/PictureLoader.h"
#include "platform/Twips.h"
#include "ui/common/GameSession.h"
#include "ui/common/PictureButton.h"

namespace {

QLabel* WhiteLabel(const QString& text, QWidget* parent, const char* name)
{
    auto* label = new QLabel(text, parent);
    label->setObjectName(name);
    label->setTextFormat(Qt::PlainText);
    label->setAlignment(Qt::AlignHCenter | Qt::AlignTop);
    label->setWordWrap(true);
    label->setStyleSheet("color: white; background: transparent;");
    return label;
}

} // namespace

DamagedSaveBox::DamagedSaveBox(const GamePaths& paths, const QString& summary, bool canRestore, QWidget* screen)
    : FloatingWindow(screen, 7500, 4500)
{
    setObjectName("DamagedSaveBox");
    SetBackground(LoadPicture(paths.AssetFile("i-01.imz")).scaled(TwipRect(0, 0, 7500, 4500).size()));

    lblHead = WhiteLabel("Damaged Save", this, "lblHead");
    lblHead->setGeometry(TwipRect(200, 120, 7100, 375));
    lblHead->setFont(GameFont(14.25));

    QString text = "Loading skipped or changed parts of this agent's files:\n\n" + summary;
    text.replace("\r\n", "\n");
    text += canRestore ? "\n\nLoad what could be read, or restore the previous save?"
                       : "\n\nThere is no previous save to restore. Load what could be read?";
    lblText = WhiteLabel(text, this, "lblText");
    lblText->setGeometry(TwipRect(300, 720, 6900, 2900));
    lblText->setFont(GameFont(8.25, true));

    cmdLoadAnyway = new PictureButton("Load anyway", this);
    cmdLoadAnyway->setObjectName("cmdLoadAnyway");
    cmdLoadAnyway->setGeometry(TwipRect(200, 3750, 1800, 525));
    connect(cmdLoadAnyway, &PictureButton::clicked, this, [this] { Choose(DamagedSaveChoice::LoadAnyway); });

    cmdRestore = new PictureButton("Restore the previous save", this);
    cmdRestore->setObjectName("cmdRestore");
    cmdRestore->setGeometry(TwipRect(2150, 3750, 3900, 525));
    cmdRestore->setVisible(canRestore);
    connect(cmdRestore, &PictureButton::clicked, this, [this] { Choose(DamagedSaveChoice::RestorePrevious); });

    cmdCancel = new PictureButton("Cancel", this);
    cmdCancel->setObjectName("cmdCancel");
    cmdCancel->setGeometry(TwipRect(6200, 3750, 1100, 525));
    connect(cmdCancel, &PictureButton::clicked, this, [this] { Choose(DamagedSaveChoice::Cancel); });

    CentreOnScreen();
}

void DamagedSaveBox::Choose(DamagedSaveChoice choice)
{
    emit chosen(choice);
    close();
}

bool DamagedSaveBox::KeyPreview(QKeyEvent* event)
{
    if (event->key() != Qt::Key_Escape)
        return false;
    Choose(DamagedSaveChoice::Cancel);
    return true;
}

DamagedSaveChoice AskAboutDamagedSave(GameSession& session, const QString& summary, bool canRestore)
{
    // The box deletes itself when closed; its choice arrives before that.
    DamagedSaveChoice choice = DamagedSaveChoice::Cancel;
    auto* box = new DamagedSaveBox(session.Paths(), summary, canRestore, session.Screen());
    QObject::connect(box, &DamagedSaveBox::chosen, [&choice](DamagedSaveChoice made) { choice = made; });
    RunModal(box);
    return choice;
}
