// The quick list on the control center's play area: its heading (`io`), the list box (`DataList`),
// the add box and buttons (`tAdd`, `iadd`, `Label17`), the delete button (`idel`), the hint
// (`Label16`) and the last cracked password under it (`Label18`). It shows the quick list of the
// game state; the adding and deleting rules are the quick list's (rules/control/QuickList.h).
#pragma once
#include <QString>
#include <string>
#include <vector>

class ControlLabel;
class QLabel;
class QLineEdit;
class QListWidget;
class QWidget;

class QuickListBox {
public:
    // `list` is the game state's quick list, which the box shows and its buttons change.
    QuickListBox(QWidget* playArea, std::vector<std::string>& list);

    // Shows the list as it is now. Additions only append rows, so a long list is not rebuilt for
    // every address; a changed row and everything after it are drawn again.
    void ShowList();
    void ShowPassword(const std::string& password);

    // The list with its heading and buttons; hiding also closes the add box.
    void Show();
    void Hide();

    // The quick list's operations, each shown at once: add an entry; the add button (the first
    // press opens the add box, the next adds what was typed, marked " ?"); delete the selected
    // entry, selecting the one that takes its place; strip the marks of the logged-in entries.
    void Add(const std::string& text);
    void AddTyped();
    void DeleteSelected();
    void kIlLdUpEdAtA();

    QLabel* io = nullptr;
    QListWidget* DataList = nullptr;
    QLineEdit* tAdd = nullptr;
    ControlLabel* iadd = nullptr;
    ControlLabel* Label17 = nullptr;
    ControlLabel* idel = nullptr;
    QLabel* Label16 = nullptr;
    QLabel* Label18 = nullptr;  // the most recently cracked password

private:
    std::vector<std::string>& m_list;
};
