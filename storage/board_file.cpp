// The board in progress, kept between runs: writing it whole and reading it with every rule of
// the board checked.
#include "board_file.h"

#include <QByteArrayList>
#include <QCoreApplication>
#include <QFileInfo>
#include <QHash>
#include <algorithm>
#include <optional>

#include "data_folder.h"
#include "file_lock.h"
#include "model/challenge.h"
#include "model/geometry.h"
#include "model/spikes.h"
#include "text_file.h"

namespace plumbrix {

namespace {

const QByteArray kFirstLine = QByteArrayLiteral("plumbrix board");
constexpr int kVersion = 1;
// With 13 pieces this is 3 + 65 = 68: the selected piece, its slot and the help flag, then five
// numbers a piece. layout_numbers and layout_from must agree on both the count and the order.
constexpr int kLayoutNumbers = 3 + 5 * kPieceCount;
// Angles the game leaves pieces at are whole turns of 60 degrees; a drag round and round adds
// turns, so a few turns either way are taken too.
constexpr int kMaxAngle = 3600;
// Far beyond any scene: a number this large is no place a piece was left at.
constexpr int kMaxCoordinate = 100000;
constexpr int kMaxDateLength = 64;

struct KindWord {
    MoveKind kind;
    const char* word;
};
// One table serves writing and reading, so the two directions cannot drift apart. A new MoveKind
// needs a row here: without one its steps are written as "new", and fill refuses that word with
// any piece but 0.
constexpr KindWord kKindWords[] = {
    {MoveKind::Place, "place"},   {MoveKind::Loose, "loose"},   {MoveKind::ToTray, "tray"},
    {MoveKind::Settle, "settle"}, {MoveKind::Mirror, "mirror"}, {MoveKind::NewGame, "new"},
};

QByteArray kind_word(MoveKind kind) {
    for (const KindWord& k : kKindWords)
        if (k.kind == kind)
            return k.word;
    return "new";
}

std::optional<MoveKind> kind_of(const QByteArray& word) {
    for (const KindWord& k : kKindWords)
        if (word == k.word)
            return k.kind;
    return std::nullopt;
}

// The text doubles as the key by which LayoutTable tells layouts apart. Slot contents and spikes
// are left out because layout_from derives them from the pieces.
QByteArray layout_numbers(const BoardLayout& l) {
    QByteArrayList n;
    n << QByteArray::number(l.selected_piece) << QByteArray::number(l.selected_slot)
      << QByteArray::number(l.helped ? 1 : 0);
    for (int p = 1; p <= kPieceCount; ++p)
        n << QByteArray::number(l.piece_slot_address[p]) << QByteArray::number(l.piece_angle[p])
          << QByteArray::number(l.piece_is_flipped[p] ? 1 : 0)
          << QByteArray::number(l.piece_position[p].x) << QByteArray::number(l.piece_position[p].y);
    return n.join(' ');
}

// Writes the layouts once each, numbered in the order they first come.
class LayoutTable {
  public:
    explicit LayoutTable(QByteArrayList& lines) : lines_(lines) {}
    // Returns the layout's number and, the first time it is seen, appends its line to the shared
    // list. Call it before appending any line that names the number, since the reader looks
    // layouts up as it goes. Where one step ends on the layout the next begins with, both share a
    // number: a chain of 200 such steps needs at most 201 layout lines, not 400.
    int number(const BoardLayout& layout) {
        const QByteArray numbers = layout_numbers(layout);
        const auto known = numbers_.constFind(numbers);
        if (known != numbers_.constEnd())
            return *known;
        // The size before the insertion is the next free number, so numbers run 0, 1, 2 without
        // gaps.
        const int n = int(numbers_.size());
        numbers_.insert(numbers, n);
        lines_ << "layout " + QByteArray::number(n) + ' ' + numbers;
        return n;
    }

  private:
    QByteArrayList& lines_;
    QHash<QByteArray, int> numbers_;
};

// Step lines gather in `own` while the layouts they name go straight into `lines`; only then come
// the opening and the board's own lines. `layouts` must have been built on this same `lines`.
// `given` is null for a board that has no given pieces to write.
void encode_board(QByteArrayList& lines, LayoutTable& layouts, const QByteArray& opening,
                  const SavedBoard& board, const PerPiece<bool>* given) {
    // The layouts a board names come before its opening line, so a board's lines stay together.
    const auto step_line = [&](const char* word, const AppliedMove& step) {
        // Separate statements fix the numbering: inside the one expression below, the two calls
        // could run in either order.
        const int before = layouts.number(step.before);
        const int after = layouts.number(step.after);
        return QByteArray(word) + ' ' + kind_word(step.move.kind) + ' ' +
               QByteArray::number(step.move.piece) + ' ' + QByteArray::number(before) + ' ' +
               QByteArray::number(after);
    };
    QByteArrayList own;
    // Finds the first step to write. With 250 steps it skips 50 and with 120 it skips none; the
    // signed cast matters there, as 120 - 200 in an unsigned type would wrap to a huge offset.
    const auto last = [](const std::vector<AppliedMove>& steps) {
        return steps.begin() + qsizetype(std::max<std::ptrdiff_t>(0, std::ptrdiff_t(steps.size()) -
                                                                         kWrittenUndoSteps));
    };
    // The undone steps kept are the next ones to redo: the last of the list.
    for (auto it = last(board.done); it != board.done.end(); ++it)
        own << step_line("done", *it);
    for (auto it = last(board.undone); it != board.undone.end(); ++it)
        own << step_line("undone", *it);
    // Numbered before the opening is appended, because this call may itself add a layout line.
    const int now = layouts.number(board.layout);
    lines << opening;
    if (given) {
        QByteArray line = "given";
        for (int p = 1; p <= kPieceCount; ++p)
            if ((*given)[p])
                line += ' ' + QByteArray::number(p);
        lines << line;
    }
    // An unsolved board gets no date line at all; fill refuses one with empty text.
    if (!board.date.isEmpty())
        lines << "date " + board.date.toUtf8();
    lines << "clock " + QByteArray::number(board.time_ms) + ' ' + QByteArray::number(board.moves) +
                 ' ' + QByteArray::number(board.hints) + ' ' +
                 (board.clock_stopped ? "stopped" : "running");
    lines << "now " + QByteArray::number(now);
    lines << own;
}

// Callers wrap their literals in QT_TRANSLATE_NOOP with the same context, since the translation
// tools cannot collect a string from the variable passed here.
QString text(const char* source) {
    return QCoreApplication::translate("StorageMessages", source);
}

QString damaged_line(int line) {
    //: Why a kept board cannot be taken up: %1 is the number of the line, counted from 1.
    return QCoreApplication::translate("StorageMessages", "Line %1 is damaged.").arg(line);
}

// Both bounds are inclusive. Text that is no number or overflows an int fails through `ok`; a
// leading plus is refused by hand because toInt accepts it.
std::optional<int> number_in(const QByteArray& field, int low, int high) {
    bool ok = false;
    const int n = field.toInt(&ok);
    if (!ok || n < low || n > high || field.startsWith('+'))
        return std::nullopt;
    return n;
}

// A layout from its 68 numbers, every rule of the board kept; nothing when one is broken.
std::optional<BoardLayout> layout_from(const QByteArrayList& fields, qsizetype first) {
    // For a layout line `first` is 2, past the word and the number, so the line must split into
    // exactly 70 fields. A doubled space makes an empty field and is refused too.
    if (fields.size() - first != kLayoutNumbers)
        return std::nullopt;
    std::array<int, kLayoutNumbers> n{};
    for (int i = 0; i < kLayoutNumbers; ++i) {
        // A coarse bound for every field alike; slots, angles and flags get their narrower checks
        // below.
        const auto v = number_in(fields.at(first + i), -kMaxCoordinate, kMaxCoordinate);
        if (!v)
            return std::nullopt;
        n[size_t(i)] = *v;
    }
    BoardLayout l;
    l.selected_piece = n[0];
    l.selected_slot = n[1];
    // The selected piece must be 0 or a real piece before it is used as an index further down.
    if ((n[2] != 0 && n[2] != 1) || (l.selected_piece != 0 && !is_piece(l.selected_piece)))
        return std::nullopt;
    l.helped = n[2] == 1;
    for (int p = 1; p <= kPieceCount; ++p) {
        // Piece 1 takes n[3] to n[7], piece 13 takes n[63] to n[67].
        const int* piece = &n[size_t(3 + 5 * (p - 1))];
        const int slot = piece[0];
        const int angle = piece[1];
        // The remainder test works for negative angles as well: -120 % 60 is 0, while -90 % 60 is
        // -30 and is refused. The slot is checked here before it indexes the slot arrays.
        if ((slot != 0 && !is_slot(slot)) || angle % 60 != 0 || angle < -kMaxAngle ||
            angle > kMaxAngle || (piece[2] != 0 && piece[2] != 1))
            return std::nullopt;
        l.piece_slot_address[p] = slot;
        l.piece_angle[p] = angle;
        l.piece_is_flipped[p] = piece[2] == 1;
        l.piece_position[p] = {piece[3], piece[4]};
        if (slot == 0)
            continue;
        // A piece in a slot stands at that slot, alone, showing its spikes as it lies.
        if (l.slot_content[slot] != 0 || !(l.piece_position[p] == slot_position(slot)))
            return std::nullopt;
        l.slot_content[slot] = p;
        l.slot_spikes[slot] = oriented_spikes(p, angle, l.piece_is_flipped[p]);
    }
    // The selection is a piece with the slot it lies in.
    const int selected_lies_in = l.selected_piece ? l.piece_slot_address[l.selected_piece] : 0;
    // With nothing selected, or a loose piece selected, the stored slot must be 0. A piece lying
    // in slot 9 with 7 stored as the selected slot is refused.
    if (l.selected_slot != selected_lies_in)
        return std::nullopt;
    return l;
}

// Reads the boards of a file whose first line was read already.
class Reader {
  public:
    // Feeds each line to take() until "end"; whatever follows "end" is not looked at. The game is
    // handed over only once everything has passed, so a refusal never carries half a board. A
    // Reader keeps its state in members and moves the game out, so it serves one file.
    SavedGameRead read(const QByteArrayList& lines) {
        SavedGameRead result;
        result.outcome = SavedGameRead::Outcome::Refused;
        bool ended = false;
        for (qsizetype i = 1; i < lines.size() && !ended; ++i) {
            line_ = int(i) + 1;
            const QByteArrayList fields = lines.at(i).split(' ');
            const QByteArray& word = fields.at(0);
            if (word == "end") {
                ended = true;
            } else if (!take(word, fields)) {
                result.error = damaged_line(line_);
                return result;
            }
        }
        if (!ended) {
            result.error = text(QT_TRANSLATE_NOOP("StorageMessages", "Its last line is missing."));
            return result;
        }
        // A board is otherwise closed by the opening of the next one, and the last has none after
        // it. line_ still stands at the "end" line, which is the line the message then names.
        if (!close_board()) {
            result.error = damaged_line(line_);
            return result;
        }
        // Only the played board is required. Absent waiting or kept boards leave their defaults in
        // the game.
        if (!board_seen_[0]) {
            result.error = text(QT_TRANSLATE_NOOP("StorageMessages", "It holds no board."));
            return result;
        }
        result.outcome = SavedGameRead::Outcome::Read;
        result.game = std::move(game_);
        return result;
    }

  private:
    // One line; false when it is damaged.
    bool take(const QByteArray& word, const QByteArrayList& fields) {
        // A number may be defined once only, though gaps and any order are accepted. Layout lines
        // may stand between a board's lines without closing it.
        if (word == "layout") {
            const auto n = fields.size() > 1 ? number_in(fields.at(1), 0, 1 << 20) : std::nullopt;
            if (!n || layouts_.contains(*n))
                return false;
            const auto layout = layout_from(fields, 2);
            if (!layout)
                return false;
            layouts_.insert(*n, *layout);
            return true;
        }
        if (word == "play" || word == "waiting" || word == "kept")
            return open(word, fields);
        // These lines belong to the board opened last, so one that comes before any opening is
        // damaged.
        if (word == "given" || word == "date" || word == "clock" || word == "now" ||
            word == "done" || word == "undone")
            return board_ && fill(word, fields);
        return true; // a line of a later version
    }

    // "play free", "play challenge N", "waiting free", "kept challenge N": each once.
    bool open(const QByteArray& word, const QByteArrayList& fields) {
        const bool free = fields.size() == 2 && fields.at(1) == "free";
        const bool challenge = fields.size() == 3 && fields.at(1) == "challenge";
        const auto number = challenge ? number_in(fields.at(2), 1, kChallengeCount) : std::nullopt;
        // Must run before anything below changes board_, which_, now_seen_ or the challenge, since
        // close_board judges the previous board by them.
        if (!close_board())
            return false;
        int which = 0;
        // "play free" leaves `number` empty and gives challenge 0; "play challenge 0" fails
        // because the range starts at 1. A repeated opening overwrites the number here, but is
        // refused below and the game is then dropped.
        if (word == "play" && (free || number)) {
            game_.challenge = number.value_or(0);
            board_ = &game_.board;
        } else if (word == "waiting" && free) {
            which = 1;
            board_ = &game_.free_game;
        } else if (word == "kept" && number) {
            which = 2;
            game_.kept_challenge = *number;
            board_ = &game_.kept;
        } else {
            return false;
        }
        if (board_seen_[which])
            return false;
        board_seen_[which] = true;
        which_ = which;
        now_seen_ = false;
        return true;
    }

    bool fill(const QByteArray& word, const QByteArrayList& fields) {
        if (word == "given") {
            // Given pieces belong to a played challenge alone. Whether they lie in slots is left
            // to close_board, as the layout may come on a later line.
            if (which_ != 0 || game_.challenge == 0)
                return false;
            for (qsizetype i = 1; i < fields.size(); ++i) {
                const auto p = number_in(fields.at(i), 1, kPieceCount);
                if (!p)
                    return false;
                game_.given[*p] = true;
            }
            return true;
        }
        if (word == "date") {
            // The line was split at spaces, so a date such as "18 Dec 2026" is joined again from
            // its fields.
            const QString date = QString::fromUtf8(lines_rest(fields));
            if (date.isEmpty() || date.size() > kMaxDateLength)
                return false;
            // fromUtf8 puts the replacement character where bytes are not valid UTF-8, so testing
            // for it refuses broken text along with control characters.
            for (const QChar c : date)
                if (c.category() == QChar::Other_Control || c == QChar::ReplacementCharacter)
                    return false;
            board_->date = date;
            return true;
        }
        // "clock 192000 24 0 stopped" is 3:12 played, 24 moves and no hints, the clock standing.
        // The time is 64 bits wide, so it is parsed apart from number_in and repeats its refusal
        // of a plus sign.
        if (word == "clock") {
            if (fields.size() != 5)
                return false;
            bool ok = false;
            const qint64 ms = fields.at(1).toLongLong(&ok);
            const auto moves = number_in(fields.at(2), 0, 999999999);
            const auto hints = number_in(fields.at(3), 0, 999999999);
            const bool stopped = fields.at(4) == "stopped";
            if (!ok || ms < 0 || fields.at(1).startsWith('+') || !moves || !hints ||
                (!stopped && fields.at(4) != "running"))
                return false;
            board_->time_ms = ms;
            board_->moves = *moves;
            board_->hints = *hints;
            board_->clock_stopped = stopped;
            return true;
        }
        if (word == "now") {
            const auto layout = fields.size() == 2 ? named_layout(fields.at(1)) : std::nullopt;
            if (!layout)
                return false;
            board_->layout = *layout;
            now_seen_ = true;
            return true;
        }
        // "done KIND PIECE BEFORE AFTER" or "undone ..."
        if (fields.size() != 5)
            return false;
        const auto kind = kind_of(fields.at(1));
        const auto piece = number_in(fields.at(2), 0, kPieceCount);
        const auto before = named_layout(fields.at(3));
        const auto after = named_layout(fields.at(4));
        // A new game moves no piece and every other kind names one: "new 0" passes, "new 3" and
        // "place 0" do not.
        if (!kind || !piece || !before || !after || (*kind == MoveKind::NewGame) != (*piece == 0))
            return false;
        Move move;
        move.kind = *kind;
        move.piece = *piece;
        (word == "done" ? board_->done : board_->undone).push_back({move, *before, *after});
        return true;
    }

    // The board read so far is whole: it has its layout, and a challenge's given pieces lie in
    // slots on it and on every board its steps lead to.
    bool close_board() {
        // True when nothing is open yet, which lets the first opening through; read() catches a
        // file that never opens a played board.
        if (!board_)
            return true;
        if (!now_seen_)
            return false;
        // The waiting and kept boards carry no given pieces, so only a played challenge is
        // checked.
        if (which_ == 0 && game_.challenge != 0) {
            const auto givens_lie = [this](const BoardLayout& l) {
                for (int p = 1; p <= kPieceCount; ++p)
                    if (game_.given[p] && l.piece_slot_address[p] == 0)
                        return false;
                return true;
            };
            if (!givens_lie(board_->layout))
                return false;
            // Undone steps count as well, since redo would bring their layouts onto the board.
            for (const auto* steps : {&board_->done, &board_->undone})
                for (const AppliedMove& step : *steps)
                    if (!givens_lie(step.before) || !givens_lie(step.after))
                        return false;
        }
        return true;
    }

    std::optional<BoardLayout> named_layout(const QByteArray& field) const {
        const auto n = number_in(field, 0, 1 << 20);
        if (!n || !layouts_.contains(*n))
            return std::nullopt;
        return layouts_.value(*n);
    }

    // The line after its first word and the space after it.
    static QByteArray lines_rest(const QByteArrayList& fields) { return fields.mid(1).join(' '); }

    SavedGame game_;
    QHash<int, BoardLayout> layouts_;
    // Points into game_, so a Reader must not be copied or moved once a board is open.
    SavedBoard* board_ = nullptr;
    int which_ = 0;
    // Indexed as which_ is: 0 the played board, 1 the waiting free game, 2 the kept challenge.
    bool board_seen_[3] = {false, false, false};
    bool now_seen_ = false;
    int line_ = 0;
};

} // namespace

// The parts are joined without a separator, so data_folder must end with a slash.
QString board_file_path(const QString& data_folder, const QString& solutions_file_name) {
    return data_folder + QStringLiteral("boards/") + solutions_file_name;
}

// One LayoutTable serves all the boards, so a layout they share is written once. In the free game
// the played board is itself the free game, so no waiting board is written.
QByteArray encode_saved_game(const SavedGame& game) {
    QByteArrayList lines;
    lines << kFirstLine + ' ' + QByteArray::number(kVersion);
    LayoutTable layouts(lines);
    const QByteArray play = game.challenge == 0
                                ? QByteArray("play free")
                                : "play challenge " + QByteArray::number(game.challenge);
    encode_board(lines, layouts, play, game.board, game.challenge != 0 ? &game.given : nullptr);
    if (game.challenge != 0)
        encode_board(lines, layouts, "waiting free", game.free_game, nullptr);
    if (game.kept_challenge != 0)
        encode_board(lines, layouts, "kept challenge " + QByteArray::number(game.kept_challenge),
                     game.kept, nullptr);
    lines << "end";
    return join_byte_lines(lines);
}

SavedGameRead decode_saved_game(const QByteArray& bytes) {
    SavedGameRead result;
    result.outcome = SavedGameRead::Outcome::Refused;
    QByteArrayList lines;
    if (!split_lines(bytes, &lines, &result.error))
        return result;
    const QByteArrayList first = lines.isEmpty() ? QByteArrayList() : lines.at(0).split(' ');
    // The size test comes first and keeps at() within range, also for an empty file.
    if (first.size() != 3 || first.at(0) + ' ' + first.at(1) != kFirstLine) {
        result.error =
            text(QT_TRANSLATE_NOOP("StorageMessages", "It is not a board file of this game."));
        return result;
    }
    if (first.at(2) != QByteArray::number(kVersion)) {
        const auto version = number_in(first.at(2), 1, 1 << 30);
        result.error =
            version ? text(QT_TRANSLATE_NOOP("StorageMessages",
                                             "It was written by a later version of the game."))
                    : damaged_line(1);
        return result;
    }
    return Reader().read(lines);
}

SavedGameRead read_saved_game(const QString& path) {
    SavedGameRead result;
    // exists() follows links, so a link whose target is gone looks absent. The second test sends
    // it on to be read instead of reporting that nothing was left.
    if (const QFileInfo info(path); !info.exists() && !info.isSymLink())
        return result; // Missing
    QByteArray bytes;
    if (!read_file_bytes(path, &bytes, &result.error)) {
        result.outcome = SavedGameRead::Outcome::Refused;
        return result;
    }
    return decode_saved_game(bytes);
}

// Each step returns early with its reason in `error`, and the board file itself is written only by
// the last call, once the folder exists and the lock is held.
bool write_saved_game(const QString& path, const SavedGame& game, QString* error) {
    if (!ensure_folder(QFileInfo(path).absolutePath(), error))
        return false;
    // Another copy of the game playing as the same player writes the same file: one board or the
    // other is kept whole.
    DataFileLock lock(path);
    if (!lock.lock(error))
        return false;
    return write_bytes_atomically(path, encode_saved_game(game), error);
}

} // namespace plumbrix
