// The player selector: its entries, and its keyboard and wheel rules.
#pragma once

#include <QComboBox>
#include <QStringList>

namespace plumbrix::ui {

// The player selector: "Add new player", "Delete player", then one entry a player, the default
// player first; the one place that knows which entry stands for what. Its choice changes only
// through its open list: opened by the mouse, or from the keyboard (Space, F4, Alt+Down) once Tab
// has given it the focus. Other keys and the mouse wheel leave a closed selector as it is, and a
// click does not take the keyboard focus.
class PlayerSelector : public QComboBox {
  public:
    // What an entry stands for.
    struct Choice {
        enum class Kind { None, AddPlayer, DeletePlayer, Player };
        Kind kind = Kind::None;
        int player = -1; // for a player: where it stands in the players shown, 0 the default one
    };

    // The entries: "Add new player", "Delete player", then the players in the players file's
    // numbering (the default player "Player" first).
    static constexpr int kAddPlayerEntry = 0;
    static constexpr int kDeletePlayerEntry = 1;
    static constexpr int kDefaultPlayerEntry = 2;

    explicit PlayerSelector(QWidget* parent = nullptr);

    // Shows `players` (the default player first) after the two commands and chooses player
    // `selected`. Precondition: 0 <= selected < players.size(). The entries are made again only
    // when the players shown differ; choosing from here does not count as the player's choice.
    void show_players(const QStringList& players, int selected);
    Choice choice_at(int entry) const;
    Choice current_choice() const { return choice_at(currentIndex()); }

    void showPopup() override; // with its look, given at the first opening

  protected:
    void keyPressEvent(QKeyEvent* event) override;
    void wheelEvent(QWheelEvent* event) override;
    void focusInEvent(QFocusEvent* event) override;

  private:
    bool focus_by_tab_ = false;
};

} // namespace plumbrix::ui
