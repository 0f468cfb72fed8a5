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
    setBackground(LoadPicture(paths.assetFile("i-01.imz")).scaled(TwipRect(0, 0, 7500, 4500).size()));

    m_heading = WhiteLabel("Damaged Save", this, "heading");
    m_heading->setGeometry(TwipRect(200, 120, 7100, 375));
    m_heading->setFont(GameFont(14.25));

    QString text = "Loading skipped or changed parts of this agent's files:\n\n" + summary;
    text.replace("\r\n", "\n");
    text += canRestore ? "\n\nLoad what could be read, or restore the previous save?"
                       : "\n\nThere is no previous save to restore. Load what could be read?";
    m_text = WhiteLabel(text, this, "text");
    m_text->setGeometry(TwipRect(300, 720, 6900, 2900));
    m_text->setFont(GameFont(8.25, true));

    m_loadAnywayButton = new PictureButton("Load anyway", this);
    m_loadAnywayButton->setObjectName("loadAnywayButton");
    m_loadAnywayButton->setGeometry(TwipRect(200, 3750, 1800, 525));
    connect(m_loadAnywayButton, &PictureButton::clicked, this, [this] { choose(DamagedSaveChoice::LoadAnyway); });

    m_restoreButton = new PictureButton("Restore the previous save", this);
    m_restoreButton->setObjectName("restoreButton");
    m_restoreButton->setGeometry(TwipRect(2150, 3750, 3900, 525));
    m_restoreButton->setVisible(canRestore);
    connect(m_restoreButton, &PictureButton::clicked, this, [this] { choose(DamagedSaveChoice::RestorePrevious); });

    m_cancelButton = new PictureButton("Cancel", this);
    m_cancelButton->setObjectName("cancelButton");
    m_cancelButton->setGeometry(TwipRect(6200, 3750, 1100, 525));
    connect(m_cancelButton, &PictureButton::clicked, this, [this] { choose(DamagedSaveChoice::Cancel); });

    centreOnScreen();
}

QString DamagedSaveBox::text() const
{
    return m_text->text();
}

bool DamagedSaveBox::offersRestore() const
{
    return !m_restoreButton->isHidden();
}

void DamagedSaveBox::choose(DamagedSaveChoice choice)
{
    emit chosen(choice);
    close();
}

bool DamagedSaveBox::keyPreview(QKeyEvent* event)
{
    if (event->key() != Qt::Key_Escape)
        return false;
    choose(DamagedSaveChoice::Cancel);
    return true;
}

DamagedSaveChoice AskAboutDamagedSave(GameSession& session, const QString& summary, bool canRestore)
{
    // The box deletes itself when closed; its choice arrives before that.
    DamagedSaveChoice choice = DamagedSaveChoice::Cancel;
    auto* box = new DamagedSaveBox(session.paths(), summary, canRestore, session.screen());
    QObject::connect(box, &DamagedSaveBox::chosen, [&choice](DamagedSaveChoice made) { choice = made; });
    RunModal(box);
    return choice;
}
