// The controls beside the board: the buttons, the labels, the player selector and the name box,
// placed in the scene, and which of them show in each state of the game.
#pragma once

#include <QLineEdit>
#include <QPushButton>
#include <QSlider>

#include "ui/board_controls.h"
#include "ui/player_selector.h"
#include "ui/styled_controls.h"

namespace plumbrix::ui {

class SceneArea;
class StatusAnnouncer;

// The box a player's name is typed into. Esc leaves it (cancelled()), whatever else the window
// does with Esc.
class NameBox : public QLineEdit {
    Q_OBJECT

  public:
    using QLineEdit::QLineEdit;

  signals:
    void cancelled();

  protected:
    bool event(QEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;
};

// Made once, in their stacking order: a control made later lies above one made earlier. The
// controls keep the names the game's design gives them; the window wires them to its commands.
class SidePanel {
  public:
    // Every control placed in `scene`, above what it holds now, in its look for play.
    explicit SidePanel(SceneArea* scene);

    // Which controls show: the play buttons in play, the name box while a name is typed, the
    // slideshow button's caption in a slideshow (which hides the selector).
    void follow(bool playing, bool typing_name, bool in_slideshow);

    QSlider* PieceRotationTrackBar = nullptr;
    QPushButton* FixButton = nullptr;
    CircleImage* OutputImage = nullptr;
    RoundedLabel* OutputLabel = nullptr;
    DiagnosticLabel* DebugLabel = nullptr;
    RoundedLabel* DateLabel = nullptr;
    GradientButton* FlipButton = nullptr;
    GradientButton* NewGameButton = nullptr;
    GradientButton* ShowSavedSolutionsButton = nullptr;
    GradientButton* UndoButton = nullptr;
    GradientButton* RedoButton = nullptr;
    GradientButton* HintButton = nullptr;
    RoundedLabel* ProgressLabel = nullptr; // the selected player's share of all solutions
    PlayerSelector* PlayerSelectComboBox = nullptr;
    GradientButton* AddDeletePlayerButton = nullptr;
    GradientButton* CancelNameButton = nullptr; // leaves the name box, as Esc does
    NameBox* PlayerNameEdit = nullptr;
    GradientButton* CollectionButton = nullptr;
    GradientButton* ChallengesButton = nullptr;
    GradientButton* LeaveChallengeButton = nullptr; // shown while a challenge runs
    GradientButton* NextChallengeButton = nullptr;  // shown beside a solved challenge's date
    RoundedLabel* ChallengeLabel = nullptr;         // "Challenge 42 · level 1", same
    GradientButton* HelpButton = nullptr;
    StatusAnnouncer* BoardStatus = nullptr; // the board check's result, for screen readers

    // The selector, the name box, its buttons, the repair button and the angle bar stay above
    // everything, pieces included.
    QList<QWidget*> top_controls() const;
    // Every control a dropped piece must not cover.
    QList<const QWidget*> controls_to_keep_clear() const;
};

} // namespace plumbrix::ui
