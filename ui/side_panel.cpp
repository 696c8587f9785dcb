// The controls beside the board, made and placed in the scene, and shown as the game's state asks.
#include "ui/side_panel.h"

#include <QCoreApplication>
#include <QKeyEvent>

#include "ui/board_guides.h"
#include "ui/scene_scale.h"

namespace plumbrix::ui {

bool NameBox::event(QEvent* event) {
    // Esc is the box's own while it has the keys, even where the window has a shortcut on it.
    if (event->type() == QEvent::ShortcutOverride &&
        static_cast<QKeyEvent*>(event)->key() == Qt::Key_Escape &&
        static_cast<QKeyEvent*>(event)->modifiers() == Qt::NoModifier) {
        event->accept();
        return true;
    }
    return QLineEdit::event(event);
}

void NameBox::keyPressEvent(QKeyEvent* event) {
    if (event->key() == Qt::Key_Escape && event->modifiers() == Qt::NoModifier) {
        emit cancelled();
        return;
    }
    QLineEdit::keyPressEvent(event);
    // The box keeps every key it is given: none goes on to the board behind it (Enter, which
    // adds the name, would pick up the piece under the keyboard cursor once the box is gone).
    event->accept();
}

SidePanel::SidePanel(SceneArea* scene) {
    // The captions are in the player's language; a long one is drawn smaller to fit its button.
    // Every control is placed by its rect in the scene; the scene area shows it at its scale.
    const auto place = [scene](auto* widget, int left, int top, int width, int height) {
        scene->place(widget, QRect(left, top, width, height));
        return widget;
    };
    const QColor brown(133, 106, 86); // the buttons' brown

    PieceRotationTrackBar = place(new QSlider(Qt::Horizontal, scene), 1080, 272, 348, 35);
    PieceRotationTrackBar->setRange(0, 360);
    PieceRotationTrackBar->setTickInterval(60);
    PieceRotationTrackBar->setTickPosition(QSlider::TicksBelow);

    FixButton =
        place(new QPushButton(QCoreApplication::translate("SidePanel", "Fix saved file"), scene),
              1096, 156, 130, 44);
    OutputImage = place(new CircleImage(scene), 776, 96, 300, 300);
    OutputLabel = place(new RoundedLabel(50, scene), 8, 504, 1424, 94);
    DebugLabel = place(new DiagnosticLabel(scene), 16, 8, 63, 15);
    DateLabel = place(new RoundedLabel(30, scene), 8, 616, 424, 64);
    FlipButton = place(new GradientButton(QCoreApplication::translate("SidePanel", "Flip"), scene),
                       768, 224, 132, 44);
    NewGameButton =
        place(new GradientButton(QCoreApplication::translate("SidePanel", "New game"), scene), 928,
              224, 132, 44);
    ShowSavedSolutionsButton = place(
        new GradientButton(QCoreApplication::translate("SidePanel", "Show saved solutions"), scene),
        1096, 224, 224, 44);
    // Undo and redo stand below Flip and New game, Hint right of the collection button below the
    // slideshow button, in the free room above the tray; the progress line lies below them.
    UndoButton = place(new GradientButton(QCoreApplication::translate("SidePanel", "Undo"), scene),
                       768, 320, 132, 44);
    RedoButton = place(new GradientButton(QCoreApplication::translate("SidePanel", "Redo"), scene),
                       928, 320, 132, 44);
    HintButton = place(new GradientButton(QCoreApplication::translate("SidePanel", "Hint"), scene),
                       1340, 320, 84, 44);
    ProgressLabel = place(new RoundedLabel(18, scene), 768, 388, 656, 40);
    ProgressLabel->set_background(brown);
    PlayerSelectComboBox = new PlayerSelector(scene);
    style_player_selector(PlayerSelectComboBox); // its font first: placing scales it
    place(PlayerSelectComboBox, 704, 8, 720, 49);
    AddDeletePlayerButton =
        place(new GradientButton(QCoreApplication::translate("SidePanel", "Add player"), scene),
              1292, 70, 132, 44);
    CancelNameButton =
        place(new GradientButton(QCoreApplication::translate("SidePanel", "Cancel"), scene), 1148,
              70, 132, 44);
    PlayerNameEdit = place(new NameBox(scene), 704, 80, 432, 23);
    // Under "Show saved solutions", where no other control ever stands.
    CollectionButton =
        place(new GradientButton(QCoreApplication::translate("SidePanel", "Collection"), scene),
              1096, 320, 224, 44);
    // The row between the name box and Flip is free right of the board: the fix button that
    // shares it stays hidden.
    ChallengesButton =
        place(new GradientButton(QCoreApplication::translate("SidePanel", "Challenges"), scene),
              768, 156, 132, 44);
    LeaveChallengeButton = place(
        new GradientButton(QCoreApplication::translate("SidePanel", "Leave challenge"), scene), 928,
        156, 152, 44);
    ChallengeLabel = place(new RoundedLabel(18, scene), 1096, 158, 328, 40);
    // On the row of the solved board's date, right of the tray's places, which are empty then;
    // it goes as soon as a piece leaves the board, so a dropped piece need not keep clear of it.
    NextChallengeButton =
        place(new GradientButton(QCoreApplication::translate("SidePanel", "Next challenge"), scene),
              1220, 624, 204, 48);
    ChallengeLabel->set_background(brown);
    ChallengeLabel->setAccessibleName(QCoreApplication::translate("SidePanel", "Challenge"));
    // Small, at the right edge of the button row, clear of the controls around it.
    HelpButton = place(new GradientButton(QStringLiteral("?"), scene), 1380, 224, 44, 44);
    BoardStatus = place(new StatusAnnouncer(scene), 0, 0, 1, 1);

    for (QWidget* w :
         {static_cast<QWidget*>(FlipButton), static_cast<QWidget*>(NewGameButton),
          static_cast<QWidget*>(ShowSavedSolutionsButton),
          static_cast<QWidget*>(AddDeletePlayerButton), static_cast<QWidget*>(CancelNameButton),
          static_cast<QWidget*>(UndoButton), static_cast<QWidget*>(RedoButton),
          static_cast<QWidget*>(HintButton), static_cast<QWidget*>(CollectionButton),
          static_cast<QWidget*>(ChallengesButton), static_cast<QWidget*>(LeaveChallengeButton),
          static_cast<QWidget*>(NextChallengeButton), static_cast<QWidget*>(HelpButton)})
        w->setFocusPolicy(Qt::NoFocus);
    // A click on the name box's button leaves the keys in the name box, for a name it refuses.
    AddDeletePlayerButton->setFocusProxy(PlayerNameEdit);
    LeaveChallengeButton->hide();
    NextChallengeButton->hide();
    ChallengeLabel->hide();
}

void SidePanel::follow(bool playing, bool typing_name, bool in_slideshow) {
    for (QWidget* w : {static_cast<QWidget*>(FlipButton), static_cast<QWidget*>(NewGameButton),
                       static_cast<QWidget*>(UndoButton), static_cast<QWidget*>(RedoButton),
                       static_cast<QWidget*>(HintButton)})
        w->setVisible(playing);
    PlayerSelectComboBox->setVisible(!in_slideshow);
    ShowSavedSolutionsButton->setVisible(!typing_name);
    ShowSavedSolutionsButton->setText(
        in_slideshow ? QCoreApplication::translate("SidePanel", "Stop slideshow")
                     : QCoreApplication::translate("SidePanel", "Show saved solutions"));
    PlayerNameEdit->setVisible(typing_name);
    AddDeletePlayerButton->setVisible(typing_name);
    CancelNameButton->setVisible(typing_name);
    // A collection and challenges belong to a player: they go while a name is typed.
    CollectionButton->setVisible(!typing_name);
    ChallengesButton->setVisible(!typing_name);
}

QList<QWidget*> SidePanel::top_controls() const {
    return {PieceRotationTrackBar, FixButton,       PlayerSelectComboBox, PlayerNameEdit,
            AddDeletePlayerButton, CancelNameButton};
}

QList<const QWidget*> SidePanel::controls_to_keep_clear() const {
    return {PlayerSelectComboBox,
            AddDeletePlayerButton,
            CancelNameButton,
            PlayerNameEdit,
            FixButton,
            FlipButton,
            NewGameButton,
            ShowSavedSolutionsButton,
            UndoButton,
            RedoButton,
            HintButton,
            HelpButton,
            CollectionButton,
            ChallengesButton,
            LeaveChallengeButton,
            ChallengeLabel};
}

} // namespace plumbrix::ui
