// Replaying saved solutions: the record loader, the slideshow, the keyboard, and the repair.
#include <QCoreApplication>
#include <QFile>
#include <QKeyEvent>
#include <QThread>

#include "app/puzzle_game_form.h"
#include "model/record_loader.h"
#include "storage/data_folder.h"
#include "storage/repair.h"
#include "storage/solution_record.h"
#include "storage/text_file.h"

namespace plumbrix {

namespace {

const QString kPictureOwner = QStringLiteral("Selvandra"); // compared case-sensitively
const QColor kLabelBackground(133, 106, 86);
const QString kFixedFileName = QStringLiteral("fixed.txt");

} // namespace

void PuzzleGameForm::load_solution_record(const QStringList& record_fields) {
    place_solution(state, solution_from_fields(record_fields));
    for (int p = 1; p <= kPieceCount; ++p)
        Piece[p]->move(state.piece_position[p].x, state.piece_position[p].y);
    solution_date = record_date(record_fields);
    ErrorCircleImage->hide();
    for (int p = 1; p <= kPieceCount; ++p)
        check_board(p, state.piece_slot_address[p]);
    // A piece whose control stays where it was still shows the record's angle and mirror.
    redraw_all_pieces();
}

void PuzzleGameForm::ShowSavedSolutionsButtonClick() {
    state.selected_piece = 0;
    OutputLabel->set_background(kLabelBackground);
    DateLabel->set_background(kLabelBackground);
    const int entry = PlayerSelectComboBox->currentIndex();

    if (!state.slideshow_running) {
        if (entry < kDefaultPlayerEntry)
            return;
        OutputLabel->setText(entry == kDefaultPlayerEntry
                                 ? QStringLiteral("Player\u2019s solutions")
                                 : PlayerSelectComboBox->itemText(entry) +
                                       QStringLiteral("\u2019s solutions"));
        DebugLabel->clear();
        ErrorCircleImage->hide();
        state.selected_piece = 0;
        reset_game();
        OutputImage->raise();
        OutputLabel->raise();
        DateLabel->clear();
        show_slideshow_look(false);
        // The title is painted once, then the game holds still for the title pause.
        QCoreApplication::processEvents();
        repaint();
        QThread::msleep(static_cast<unsigned long>(title_pause_ms));
    }

    slideshow_index = -1;
    state.slideshow_running = !state.slideshow_running;
    if (!state.slideshow_running) {
        ShowSolutionsTimer.stop();
        PlayerSelectComboBox->show();
        FlipButton->show();
        NewGameButton->show();
        ShowSavedSolutionsButton->setText(QStringLiteral("Show saved solutions"));
        OutputImage->hide();
        OutputLabel->hide();
        DateLabel->hide();
        return;
    }

    select_solutions_file(entry);
    report_if_solutions_file_missing();
    ShowSolutionsTimer.start();
    show_slideshow_look(true);
}

void PuzzleGameForm::show_slideshow_look(bool with_date) {
    PlayerSelectComboBox->hide();
    FlipButton->hide();
    NewGameButton->hide();
    ShowSavedSolutionsButton->setText(QStringLiteral("Stop slideshow"));
    const int entry = PlayerSelectComboBox->currentIndex();
    if (entry >= 3 && PlayerSelectComboBox->itemText(entry) == kPictureOwner)
        OutputImage->show();
    OutputLabel->show();
    DateLabel->setVisible(with_date);
}

void PuzzleGameForm::ShowSolutionsTimerTimer() {
    show_solution_step(+1);
}

void PuzzleGameForm::show_solution_step(int direction) {
    const ReadLinesResult file =
        QFile::exists(solutions_file_path) ? read_lines(solutions_file_path) : ReadLinesResult{};
    if (!file.ok) {
        ShowSavedSolutionsButtonClick(); // ends the running slideshow
        show_message(QStringLiteral("Error: puzzle saved solutions file not found.\r\n") +
                     solutions_file_path);
        return;
    }
    solution_lines = file.lines;
    const int count = static_cast<int>(solution_lines.size());
    if (count == 0) {
        ShowSavedSolutionsButtonClick();
        return;
    }
    if (direction == 1) {
        if (++slideshow_index >= count)
            slideshow_index = 0;
    } else if (direction == -1) {
        if (--slideshow_index < 0)
            slideshow_index = count - 1;
    }
    // The file may have become shorter since the last step: show its last record then.
    if (slideshow_index >= count)
        slideshow_index = count - 1;

    load_solution_record(record_fields(solution_lines[slideshow_index]));
    OutputLabel->setText(QString::number(slideshow_index + 1) + QStringLiteral(" from ") +
                         QString::number(count) +
                         QStringLiteral(" (total 1641 variants of solution exists)"));
    DateLabel->setText(solution_date);
}

void PuzzleGameForm::NewGameButtonClick() {
    DebugLabel->clear();
    ErrorCircleImage->hide();
    if (ShowSolutionsTimer.isActive())
        ShowSavedSolutionsButtonClick();
    state.selected_piece = 0;
    reset_game();
}

void PuzzleGameForm::FixButtonClick() {
    if (QFile::exists(solutions_file_path))
        copy_file_atomically(default_files_folder + solutions_file_name, solutions_file_path);
    solution_lines.clear();
    repair_lines.clear();
    const ReadLinesResult file = read_lines(solutions_file_path);
    if (!file.ok) {
        show_message(QStringLiteral("Error: file not found:\r\n") + solutions_file_path);
        return;
    }
    solution_lines = file.lines;
    const RepairResult repaired = plumbrix::repair_lines(solution_lines);
    for (const QString& duplicate : repaired.duplicates)
        show_message_centered(duplicate, MessageKind::Information);
    if (!repaired.ok) {
        show_message(repaired.error);
        return;
    }
    repair_lines = repaired.codes;
    QString error;
    if (!write_lines(kFixedFileName, repair_lines, &error)) {
        show_message(QStringLiteral("Unable to write ") + kFixedFileName + QStringLiteral(":\r\n") +
                     error);
        return;
    }
    show_message(QStringLiteral("Saved solutions fixed."));
}

bool PuzzleGameForm::FormKeyDown(int key) {
    if (key == Qt::Key_D) {
        DebugLabel->setVisible(!DebugLabel->isVisible());
        return true;
    }
    if (CollectionKeyDown(key))
        return true;
    if (!state.slideshow_running)
        return false;
    switch (key) {
    case Qt::Key_Escape:
        ShowSolutionsTimer.stop();
        return true;
    case Qt::Key_Space:
        if (ShowSolutionsTimer.isActive())
            ShowSolutionsTimer.stop();
        else
            ShowSolutionsTimer.start();
        return true;
    case Qt::Key_Left:
    case Qt::Key_PageUp:
        show_solution_step(-1);
        return true;
    case Qt::Key_Right:
    case Qt::Key_PageDown:
        show_solution_step(+1);
        return true;
    default:
        return false;
    }
}

} // namespace plumbrix
