// The board as the player sees and handles it: the piece controls, the collision rings, the
// keyboard cursor and the corner guides, shown from the game's board state, and what the player
// does with them told as moves.
#pragma once

#include <QKeySequence>
#include <QList>
#include <QObject>
#include <QPoint>
#include <QPointF>
#include <QPointer>
#include <optional>
#include <vector>

#include "model/board_check.h"
#include "model/board_state.h"
#include "model/move.h"
#include "model/move_history.h"
#include "model/places.h"
#include "ui/animation_timer.h"
#include "ui/piece_motion.h"

class QEvent;
class QCursor;
class QWidget;

namespace plumbrix::ui {

class BoardGround;
class CornerGuideView;
class ErrorCircleView;
class KeyboardCursor;
class PieceView;
class SceneArea;

// A key the board answers itself (the window's commands have their own keys on its actions).
// The board's key handling reads this table, and the window's list of keys shows it.
struct BoardKey {
    enum class Does { MoveCursor, PickUpOrPutDown, PutBack, TurnClockwise, TurnBack, Mirror };
    Does does;
    // Shift counts where a key names it (Shift+R turns back); elsewhere the key alone decides.
    QList<QKeySequence> keys;
    QString text; // what it does, for the player
};
// The texts in the language installed at the call.
QList<BoardKey> board_keys();
// What the board does with `key` and `modifiers`, or nothing: Ctrl, Alt and Meta are never the
// board's.
std::optional<BoardKey::Does> board_key_for(int key, Qt::KeyboardModifiers modifiers);

// How the board shows a move it reports.
enum class MoveMotion {
    Glide,   // every piece that moved glides from where its control stands to its place
    Carried, // the hand carried the piece: one let go over a slot glides into it, a released turn
             // settles, the others jump
    InHand,  // a piece held from the keyboard was turned or mirrored: shown as Carried, and the
             // board is checked only once the piece is put down
};

// Owns its controls, which live in the scene area (they reach over the whole scene: a piece is
// dragged anywhere, the tray lies right of the board). It never changes the board state: a press
// asks for the selection, a drop, a settled turn or a key asks for a move, and the game answers
// with show_step. Glides and turns run on their own timers; when the last one ends the board has
// settled, and the game checks it. Implemented by subject: board_view.cpp (controls, showing,
// mouse), board_view_animations.cpp, board_view_keyboard.cpp.
class BoardView : public QObject {
    Q_OBJECT

  public:
    // The ground, the 13 pieces in their tray places, the corner guides (hidden) and the first
    // ring, made in `scene` above the controls it holds now. `state` is the game's board, read
    // only, and must outlive the view.
    BoardView(SceneArea* scene, const BoardState& state, QObject* parent = nullptr);
    ~BoardView() override;

    // --- the controls ------------------------------------------------------------------------
    PieceView* piece(int p) const { return pieces_[p]; } // Precondition: is_piece(p)
    BoardGround* ground() const { return ground_; }
    CornerGuideView* guides() const { return guides_; }
    KeyboardCursor* cursor() const { return cursor_; } // null until make_cursor
    // One ring per collision the last board check found; the first always exists.
    const std::vector<ErrorCircleView*>& rings() const { return rings_; }
    // The keyboard cursor, hidden, above the pieces. Made last, so it lies above them all.
    void make_cursor();

    // --- what the game tells it --------------------------------------------------------------
    // The pieces take no press, no drag and no key while locked (a slideshow, a name being
    // typed); in a slideshow the board area reached by Tab shows no cursor either.
    void set_locked(bool locked, bool in_slideshow) {
        locked_ = locked;
        in_slideshow_ = in_slideshow;
    }
    // A challenge's given pieces: they cannot be picked up and show a padlock and the arrow.
    void set_given(const PerPiece<bool>& given);
    // Pieces a hint outlined; each is raised, its outline reaches over its neighbours.
    void set_marked(std::vector<int> pieces);
    const std::vector<int>& marked() const { return marked_; }
    // Controls a dropped piece must not cover: it goes back to the tray instead.
    void set_keep_clear(QList<const QWidget*> controls) { keep_clear_ = std::move(controls); }
    // Controls that stay above every piece and ring whatever is raised.
    void set_top_controls(QList<QWidget*> controls) { top_controls_ = std::move(controls); }

    // The controls follow a step the game took: with `glide_all` (undo, redo, hints) every piece
    // that moved glides; else a dropped piece `mouse_glide` (0: none) glides into its slot from
    // where it was let go, others jump, and with `turn_selected` the selected piece turns from
    // the angle it shows. Returns whether an animation started; when none did, the board has
    // settled already and `settled` does not follow.
    bool show_step(const StepResult& step, bool glide_all, bool turn_selected, int mouse_glide);
    // Every control at its place in the state at once, no animation, none marked or ringed.
    void show_board();
    // Controls of pieces `pieces` to their places at once (pieces 12 and 13 exchanged).
    void show_pieces(const std::vector<int>& pieces);
    // One ring on each corner point where spikes meet; the first on `contact`'s, the one the
    // check reports.
    void show_collisions(const SpikeContact& contact);
    void hide_collision_rings();
    void redraw_selected_piece();
    void redraw_all_pieces();
    void set_piece_cursors(); // the hand for the scale shown, the arrow on given pieces
    // Raises `control` above the others, but below the top controls.
    void bring_to_front(QWidget* control);

    // --- animations --------------------------------------------------------------------------
    bool gliding() const { return glide_timer_.enabled(); }
    bool turning() const { return turn_timer_.enabled(); }
    bool animating() const { return gliding() || turning(); }
    // A running glide or turn ends at once where it was going: the board settles.
    void finish_animations();
    // A running glide or turn stops where it stands, without settling (the state moved on).
    void stop_animations();
    // One frame of each running animation, as their timers give it.
    void tick();

    // --- the mouse ---------------------------------------------------------------------------
    // The piece a press on piece p's control at `local` acts on: p where its shape is drawn,
    // else the piece visibly beneath that point; 0 when the board (or another control) is
    // there.
    int piece_under(int p, QPoint local) const;
    bool press_held() const { return pressed_piece_ != 0; }
    // The dragging and turning working values, for reading; set_rim_angle puts an exact angle
    // where a rim drag would leave one.
    const PieceMotion& motion() const { return motion_; }
    void set_rim_angle(double degrees) { motion_.free_angle = degrees; }

    // --- the keyboard ------------------------------------------------------------------------
    // The keys reach the board through the scene area: those it has itself and those its
    // controls leave: those of board_keys(); true when the key did something.
    // `board_focus`: the scene area has the keys (arrows and Enter belong to a focused button).
    bool key_pressed(int key, Qt::KeyboardModifiers modifiers, bool board_focus);
    Place cursor_place() const { return cursor_place_; }
    int held_piece() const { return held_piece_; } // picked up from the keyboard, 0 = none
    void mirror(int p);                            // as F does: a held piece stays held
    // Given piece p stays where it lies: a short shake shows it, given_refused tells why.
    void refuse_given(int p);
    bool shaking() const { return shake_timer_.enabled(); }
    void hide_cursor(); // the slideshow's arrows step the records
    // The cursor's name says where it is and what lies there, for screen readers.
    void describe_cursor();

  signals:
    void piece_selected(int p); // a press, or a piece picked up from the keyboard, selects it
    // The player made a move (a piece put back where it lay is one that changes nothing): play
    // it, and show it as `motion` says.
    void move_made(const Move& move, plumbrix::ui::MoveMotion motion);
    void pieces_in_motion(); // a glide or turn starts or lands: the board changed
    void settled();          // the last animation ended: the board stands as the state says
    void labels_hidden();    // a drop: the congratulation goes
    // A challenge's given piece was pressed, turned, mirrored or picked up: it stays, and shakes.
    void given_refused(int p);

  protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

  private:
    QPointF scene_at(QPointF global) const;
    QRect scene_rect_of(const QWidget* control) const;
    void move_control(QWidget* control, QPoint scene_top_left);
    QCursor hand_cursor(bool closed) const;
    void raise_top_controls();
    bool is_given(int p) const { return is_piece(p) && given_[p]; }
    int open_slot(int s) const; // s unless a given piece lies there: 0 then
    bool drop_would_be_lost(QPoint left_top) const;
    void compute_grab_point(int n, QPointF global);

    void press(int n, QPointF global);
    void drag(int n, QPointF global, Qt::MouseButtons buttons, Qt::KeyboardModifiers modifiers);
    void release(int n);
    void start_glides(const std::vector<int>& pieces);
    void glide_started();
    void glide_tick();
    void finish_glide();
    void turn_started();
    void turn_tick();
    void finish_turn();
    void shake_tick();

    void show_cursor_at(Place place);
    void hold_piece(int p);
    void put_down_held_piece();
    void put_back_held_piece();
    void turn_by_key(int p, int sixths); // +1: 60 degrees clockwise on screen, -1: back
    int piece_at(Place place) const;
    int key_target_piece() const; // the held piece, else the one under the cursor or selected
    void follow_cursor();         // the held piece's control hangs over the cursor's place
    void end_hold();              // the held piece is let go where its control stands
    bool watch_hold(QObject* watched, QEvent* event);

    SceneArea* scene_;
    const BoardState& state_;
    BoardGround* ground_ = nullptr;
    CornerGuideView* guides_ = nullptr;
    PieceView* pieces_[kPieceCount + 1] = {};
    std::vector<ErrorCircleView*> rings_;
    KeyboardCursor* cursor_ = nullptr;
    QList<const QWidget*> keep_clear_;
    QList<QWidget*> top_controls_;

    bool locked_ = false;
    bool in_slideshow_ = false;
    PerPiece<bool> given_{};
    std::vector<int> marked_;
    int pressed_piece_ = 0; // the piece the press being held acts on, 0 = none
    PieceMotion motion_;
    AnimationTimer glide_timer_{30};
    AnimationTimer turn_timer_{30};
    AnimationTimer shake_timer_{30};
    int shaking_piece_ = 0;
    int shake_frame_ = 0;

    Place cursor_place_{};
    int held_piece_ = 0;
    QPoint held_at_;            // where the held piece's control hangs
    bool keeping_hold_ = false; // the held piece's own move or turn is being shown
};

} // namespace plumbrix::ui
