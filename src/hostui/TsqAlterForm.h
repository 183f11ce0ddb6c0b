#pragma once
// The confirmation dialog of the installation: the changes under their tables, objects and
// descriptions (procedures and the other lists under their own nodes), each with its statements.
// "Provést" runs the statements one by one, each shown while it runs; Alt+C lets the user leave
// changes out with tick boxes; the backup button opens the host's backups of the database.

#include "hostui/PracovniDialog.h"
#include "install/Installation.h"
#include "install/ZmenySchematu.h"

#include <QString>

#include <exception>
#include <map>

class QLabel;
class QPlainTextEdit;
class QProgressBar;
class QPushButton;
class QTreeWidget;
class QTreeWidgetItem;
class QWidget;

namespace provozmat {

class Host;

class TsqAlterForm : public PracovniDialog {
public:
    // spust runs the statements the dialog keeps; silent: "Provést" presses itself when shown.
    TsqAlterForm(const Host& host, const QString& nadpis, const QString& systemoveJmeno, const QString& verze,
                 const ZmenySchematu& zmeny, SpusteniPrikazu spust, bool tichy, QWidget* parent = nullptr);

    QTreeWidget* strom() const noexcept { return strom_; }
    QLabel* nadpis() const noexcept { return label1_; }
    QPushButton* provest() const noexcept { return provest_; }
    QPushButton* storno() const noexcept { return storno_; }
    QPushButton* zalohovani() const noexcept { return zalohovani_; }
    QPushButton* odznacitVse() const noexcept { return odznacitVse_; }
    QPlainTextEdit* memoSkript() const noexcept { return memoSkript_; }
    QProgressBar* progressBar() const noexcept { return progressBar_; }

    // Alt+C: every change gets a tick box, ticked.
    void zapniZaskrtavani();
    bool zaskrtavani() const noexcept { return zaskrtavani_; }
    // Ctrl+D: clears every tick box.
    void odznacVse();
    // "Ukaž SQL skript": the statements of the current node in a host message.
    void ukazSkript();
    // Opens the host's backups of the current database.
    void zalohuj();
    // The statements that run: all of them, without those of cleared changes.
    Prikazy vybranePrikazy() const;
    // The error of a run that failed while the dialog ran silently.
    std::exception_ptr chyba() const noexcept { return chyba_; }

private:
    void provedZmeny();
    void naplnStrom(const QString& systemoveJmeno);

    const Host& host_;
    const ZmenySchematu& zmeny_;
    SpusteniPrikazu spust_;
    bool tichy_;
    bool zaskrtavani_ = false;
    std::exception_ptr chyba_;
    std::map<QTreeWidgetItem*, const ZmenaSchematu*> zmenyUzlu_;

    QLabel* label1_;
    QTreeWidget* strom_;
    QWidget* panelZalohy_;
    QPushButton* zalohovani_;
    QPushButton* odznacitVse_;
    QPlainTextEdit* memoSkript_;
    QProgressBar* progressBar_;
    QPushButton* storno_;
    QPushButton* provest_;
};

// Shows the changes and runs them when confirmed; true when they ran. Silent: the dialog runs
// them by itself. Without a window system the host asks the question with the changes listed in
// its message box (silent: nobody is asked) and every statement runs.
bool potvrdZmeny(const Host& host, const QString& nadpis, const ZmenySchematu& zmeny,
                 const SpusteniPrikazu& spust, bool tichy);

// The tree's lines as text: one line a node, indented by two blanks a level.
QString textZmen(const QString& systemoveJmeno, const ZmenySchematu& zmeny);

} // namespace provozmat
