// A game that moves one piece to and fro for ever, each move shown to its end and then left a
// while: the stress test kills it at any moment and reads the board it kept.
#include <QApplication>
#include <QRandomGenerator>
#include <QTest>
#include <cstdio>

#include "app/messages.h"
#include "app/puzzle_game_form.h"
#include "game_fixture.h"

using namespace plumbrix;

namespace {

// A message would stop the moves: it is printed, and the test fails on it.
class PrintingMessageSink : public MessageSink {
  public:
    void show_message_centered(const QString& text, MessageKind, QWidget*) override {
        show_message(text);
    }
    void show_message(const QString& text) override {
        std::printf("message: %s\n", qPrintable(QString(text).replace(u'\n', u' ')));
        std::fflush(stdout);
    }
    bool confirm(const QString& text, const QString&, QWidget*) override {
        show_message(text);
        return false;
    }
};

} // namespace

int main(int argc, char* argv[]) {
    QApplication app(argc, argv);
    PrintingMessageSink messages;
    PuzzleGameForm form(&messages);
    form.show();
    // "start M": the moves of the board taken up; "shown M" after each move, once its glide ended.
    std::printf("start %d\n", form.session().tally().moves);
    std::fflush(stdout);
    for (;;) {
        const int slot = form.session().state().piece_slot_address[1] == 1 ? 2 : 1;
        testing::lay_piece(form, 1, slot, 0, false);
        std::printf("shown %d\n", form.session().tally().moves);
        std::fflush(stdout);
        QTest::qWait(QRandomGenerator::global()->bounded(400));
    }
}
