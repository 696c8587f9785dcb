// A game that solves challenge 1 and then waits in its first message box for ever: the stress
// test kills it there, as a crash or the end of a session would, and reads what was recorded.
#include <QApplication>
#include <QThread>
#include <cstdio>

#include "app/messages.h"
#include "app/puzzle_game_form.h"
#include "game_fixture.h"
#include "model/challenge.h"

using namespace plumbrix;

namespace {

// Tells the test which message is showing, then never returns, as a box nobody dismisses.
class WaitingMessageSink : public MessageSink {
  public:
    void show_message_centered(const QString& text, MessageKind, QWidget*) override {
        wait_showing(text);
    }
    void show_message(const QString& text) override { wait_showing(text); }
    bool confirm(const QString& text, const QString&, QWidget*) override { wait_showing(text); }

  private:
    [[noreturn]] static void wait_showing(const QString& text) {
        std::printf("showing: %s\n", qPrintable(QString(text).replace(u'\n', u' ')));
        std::fflush(stdout);
        for (;;)
            QThread::sleep(1);
    }
};

} // namespace

int main(int argc, char* argv[]) {
    QApplication app(argc, argv);
    WaitingMessageSink messages;
    PuzzleGameForm form(&messages);
    form.slideshow().set_title_pause(0);
    form.show();
    form.start_challenge(1);
    const Challenge c = challenge_series().challenge(1);
    for (int p = 1; p <= kPieceCount; ++p)
        if (!c.is_given(p))
            testing::lay_piece(form, p, c.solution.slot[p], c.solution.angle[p],
                               c.solution.flipped[p]);
    std::printf("no message\n");
    return 1;
}
